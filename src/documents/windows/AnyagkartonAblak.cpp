/*
 * Shows one material's stock card in a dialog. The constructor has m_karton build the card for the
 * given item number and shows its code, name and unit read-only. It fills a table model with the
 * card's lines and shows the inward, outward and computed balance quantities. The grid shows the
 * model through a ColumnFilterModel driven by a ColumnFilterBar, and the funnel button clears
 * both. megnyitas is the entry point: it asks a catalogue chooser for an item and opens the modal
 * dialog only for an accepted, not cancelled choice. The print button previews
 * AnyagkartonNyomtatvany built from the same m_karton.
 */
#include "documents/windows/AnyagkartonAblak.h"

#include "documents/AnyagkartonNyomtatvany.h"
#include "platform/db/TableModel.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/ColumnFilterModel.h"
#include "platform/ui/FunnelIcon.h"
#include "platform/ui/ReportPreview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace documents::windows {

namespace {

// Every value field in the dialog is display-only.
QLineEdit* mezo(const QString& szoveg, QWidget* szulo)
{
    auto* m = new QLineEdit(szoveg, szulo);
    m->setReadOnly(true);
    return m;
}

// A null value shows as an empty cell rather than 0; other values go through formatNumber with
// precision -1.
QString szam(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(v.toDouble(), -1);
}

// Prices show with two decimals, or empty when null.
QString ar(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(v.toDouble(), 2, true);
}

} // namespace

AnyagkartonAblak::AnyagkartonAblak(platform::db::Connection& db,
                                   const kozos::Beallitasok& beallitasok,
                                   const QString& cikkszam, QWidget* parent)
    : QDialog(parent), m_b(beallitasok), m_karton(db)
{
    setWindowTitle(QStringLiteral("Anyagkarton"));
    // The fields, the grid's model and the totals below all read from the card, so it is built
    // first.
    m_karton.keszit(cikkszam);

    auto* fo = new QVBoxLayout(this);
    auto* cikk = new QHBoxLayout;
    cikk->addWidget(new QLabel(QStringLiteral("Cikkszám"), this));
    cikk->addWidget(mezo(m_karton.cikkKod(), this));
    cikk->addWidget(new QLabel(QStringLiteral("Megnevezése"), this));
    cikk->addWidget(mezo(m_karton.cikkNev(), this), 1);
    cikk->addWidget(new QLabel(QStringLiteral("Megység"), this));
    cikk->addWidget(mezo(m_karton.megyseg(), this));
    fo->addLayout(cikk);

    m_modell = new platform::db::TableModel(this);
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    // Each entry gives the result field, the column title, the alignment and an optional
    // formatter; the date column formats through dateText.
    m_modell->setColumns({
        {QStringLiteral("ssz"), QStringLiteral("Ssz."), jobb, szam},
        {QStringLiteral("kod"), QStringLiteral("Bizszám"), Qt::AlignLeft | Qt::AlignVCenter, {}},
        {QStringLiteral("mozgnem"), QStringLiteral("+/-"), Qt::AlignCenter, {}},
        {QStringLiteral("allomany"), QStringLiteral("Bizonylat tipusa"),
         Qt::AlignLeft | Qt::AlignVCenter, {}},
        {QStringLiteral("datum"), QStringLiteral("Kiáll.dat."), Qt::AlignLeft | Qt::AlignVCenter,
         [](const QVariant& v) { return platform::dateText(v.toDate()); }},
        {QStringLiteral("avkod"), QStringLiteral("Ügyfél"), Qt::AlignLeft | Qt::AlignVCenter, {}},
        {QStringLiteral("avnev"), QStringLiteral("ügyfélnév"), Qt::AlignLeft | Qt::AlignVCenter,
         {}},
        {QStringLiteral("be_keszlet"), QStringLiteral("Bev.me"), jobb, szam},
        {QStringLiteral("beszar"), QStringLiteral("Besz.eár"), jobb, ar},
        {QStringLiteral("ki_keszlet"), QStringLiteral("Kia.me."), jobb, szam},
        {QStringLiteral("eladar"), QStringLiteral("Eladási ár"), jobb, ar},
        {QStringLiteral("keszletbol"), QStringLiteral("R"), Qt::AlignCenter, {}},
    });
    // The model gets its rows before racsPanel, which reads columnsShown and sizes the grid's
    // columns to their contents.
    m_modell->setResult(m_karton.eredmeny());
    fo->addWidget(racsPanel(), 1);

    auto* also = new QHBoxLayout;
    m_bevetel = mezo(platform::formatNumber(m_karton.bevetel(), -1), this);
    m_kiadas = mezo(platform::formatNumber(m_karton.kiadas(), -1), this);
    m_egyenleg = mezo(platform::formatNumber(m_karton.egyenleg(), -1), this);
    also->addWidget(new QLabel(QStringLiteral("Bev.me"), this));
    also->addWidget(m_bevetel);
    also->addWidget(new QLabel(QStringLiteral("Kiad.me"), this));
    also->addWidget(m_kiadas);
    also->addWidget(new QLabel(QStringLiteral("Számított egyenleg"), this));
    also->addWidget(m_egyenleg);
    also->addStretch(1);
    auto* nyomtat = new QPushButton(QStringLiteral("Karton nyomtatása"), this);
    auto* kilep = new QPushButton(QStringLiteral("Kilépés"), this);
    // Enter in a filter field filters; it presses neither button.
    nyomtat->setAutoDefault(false);
    kilep->setAutoDefault(false);
    also->addWidget(nyomtat);
    also->addWidget(kilep);
    fo->addLayout(also);

    connect(nyomtat, &QPushButton::clicked, this, &AnyagkartonAblak::nyomtatas);
    connect(kilep, &QPushButton::clicked, this, &QDialog::accept);
    // m_racs exists only after racsPanel; with no card lines nothing is selected.
    if (m_modell->rowCount() > 0)
        m_racs->selectRow(0);
    resize(1000, 600);
}

// The grid under its filter bar, with the filter button in the corner before the bar.
QWidget* AnyagkartonAblak::racsPanel()
{
    auto* panel = new QWidget(this);
    auto* l = new QGridLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    // The grid shows the proxy, so filtered-out rows disappear from view while the model keeps
    // them.
    m_szuro = new platform::ui::ColumnFilterModel(this);
    m_szuro->setSourceModel(m_modell);
    m_racs = new QTableView(panel);
    m_racs->setModel(m_szuro);
    m_racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_racs->verticalHeader()->hide();
    m_racs->resizeColumnsToContents();
    QStringList feliratok;
    QStringList mezok;
    // Titles and fields are collected in shown-column order, so each filter field matches the grid
    // column it filters.
    for (const platform::db::TableModel::Column& o : m_modell->columnsShown()) {
        feliratok << o.title;
        mezok << o.field;
    }
    m_szurok = new platform::ui::ColumnFilterBar(m_racs, feliratok, mezok, panel);
    // Each edited filter goes straight to the proxy; there is no apply step.
    connect(m_szurok, &platform::ui::ColumnFilterBar::filterEdited, m_szuro,
            &platform::ui::ColumnFilterModel::setColumnFilter);
    m_szuroGomb = new QToolButton(panel);
    // Icon and button take the bar's height so the corner cell lines up with the filter row.
    m_szuroGomb->setIcon(platform::ui::funnelIcon(m_szurok->height()));
    m_szuroGomb->setToolTip(QStringLiteral("Szűrők törlése"));
    m_szuroGomb->setFixedSize(m_szurok->height(), m_szurok->height());
    connect(m_szuroGomb, &QToolButton::clicked, this, &AnyagkartonAblak::szurokTorlese);
    l->addWidget(m_szuroGomb, 0, 0);
    l->addWidget(m_szurok, 0, 1);
    l->addWidget(m_racs, 1, 1);
    l->setRowStretch(1, 1);
    return panel;
}

void AnyagkartonAblak::szurokTorlese()
{
    // Both the bar's texts and the proxy's filters are cleared, so the shown filter texts never
    // disagree with the active filtering.
    m_szurok->clearAll();
    m_szuro->clearColumnFilters();
}

QString AnyagkartonAblak::valasztottKod(const std::optional<masterdata::KatalogusValasz>& valasz)
{
    // No answer, one not accepted, or one whose betuk equals kMegszakitva all give an empty code,
    // which megnyitas treats as "open nothing".
    if (!valasz || !valasz->valasz.elfogadva
        || valasz->valasz.betuk == QLatin1String(masterdata::Valasz::kMegszakitva))
        return {};
    // the chosen row's code, not a search text left in the box: the card matches exactly
    return valasz->valasz.kod;
}

void AnyagkartonAblak::megnyitas(platform::db::Connection& db,
                                 const kozos::Beallitasok& beallitasok,
                                 const KatalogusValaszto& valaszto, QWidget* parent)
{
    const QString kod = valasztottKod(valaszto());
    if (kod.isEmpty())
        return;
    // The dialog lives on the stack; exec blocks until Kilépés or closing, then it is destroyed.
    AnyagkartonAblak ablak(db, beallitasok, kod, parent);
    ablak.exec();
}

void AnyagkartonAblak::nyomtatas()
{
    // The preview opens at the elonezet_nagyitas zoom from the settings, with this dialog as its
    // parent.
    platform::ui::ReportPreview::preview(AnyagkartonNyomtatvany(m_b, m_karton).keszit(),
                                         m_b.elonezet_nagyitas, this);
}

} // namespace documents::windows
