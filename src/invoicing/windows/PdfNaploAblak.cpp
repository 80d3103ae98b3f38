/*
 * A dialog over the PDF log that lists the rows from PdfNaplo in a read-only, single-row grid. The
 * user can step through the rows, search them, see the stored paths of the current PDF, and open
 * it with an external viewer whose path can be saved. frissites loads the rows, restores the
 * current row and keeps the two path fields in step through currentRowChanged. kereses,
 * megtekintes and mentes pass the work to PdfNaplo. The program starter and the fallback opener
 * are function members that can be replaced before viewing.
 */
#include "invoicing/windows/PdfNaploAblak.h"

#include "platform/db/TableModel.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace invoicing::windows {

using platform::db::TableModel;

PdfNaploAblak::PdfNaploAblak(platform::db::Connection& db, kozos::Beallitasok& b, QWidget* parent)
    : QDialog(parent), m_naplo(db, b), m_alapMegnyito([](const QString& ut) {
          // The default fallback opens a non-empty path with the desktop's handler for local
          // files. It returns false for an empty path or a failed open.
          return !ut.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(ut));
      })
{
    setObjectName(QStringLiteral("pdf_naplo"));
    setWindowTitle(QStringLiteral("Eddig elkészített PDF dokumentumok"));
    resize(1000, 620);
    auto* l = new QVBoxLayout(this);

    auto* keres = new QHBoxLayout;
    keres->addWidget(new QLabel(QStringLiteral("Számla keresése"), this));
    m_betuk = new QLineEdit(this);
    m_betuk->setObjectName(QStringLiteral("betuk"));
    keres->addWidget(m_betuk, 1);
    auto* keresd = new QPushButton(QStringLiteral("Keresd"), this);
    // With autoDefault off, pressing Enter in the search field runs kereses through returnPressed
    // and does not also press a dialog button.
    keresd->setAutoDefault(false);
    keres->addWidget(keresd);
    l->addLayout(keres);
    connect(keresd, &QPushButton::clicked, this, &PdfNaploAblak::kereses);
    connect(m_betuk, &QLineEdit::returnPressed, this, &PdfNaploAblak::kereses);

    m_modell = new TableModel(this);
    const auto szam = [](const QVariant& v) {
        return platform::formatNumber(platform::asNumber(v), 2, true);
    };
    const auto datum = [](const QVariant& v) { return platform::dateText(v.toDate()); };
    const Qt::Alignment balra = Qt::AlignLeft | Qt::AlignVCenter;
    m_modell->setColumns({
        {QStringLiteral("kod"), QStringLiteral("Azonosító"), balra, {}},
        {QStringLiteral("kategoria"), QStringLiteral("Kategória"), balra, {}},
        // the log's own field names head the columns that have no caption of their own
        {QStringLiteral("datum"), QStringLiteral("datum"), balra, datum},
        {QStringLiteral("fizmod"), QStringLiteral("fizmod"), balra, {}},
        {QStringLiteral("brutto_ertek"), QStringLiteral("brutto_ertek"),
         Qt::AlignRight | Qt::AlignVCenter, szam},
        {QStringLiteral("avkod"), QStringLiteral("avkod"), balra, {}},
        {QStringLiteral("avnev"), QStringLiteral("avnev"), balra, {}},
        {QStringLiteral("avcim"), QStringLiteral("avcim"), balra, {}},
    });
    m_racs = new QTableView(this);
    m_racs->setObjectName(QStringLiteral("DBGrid1"));
    m_racs->setModel(m_modell);
    m_racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_racs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_racs, 1);

    // first, previous, next, last, refresh
    auto* nav = new QHBoxLayout;
    // Builds one navigation button. hova maps the current row and the row count to a target, which
    // is clamped to 0..n-1. So "<" on row 0 stays on row 0, and ">" on the last row stays there.
    // With no rows a click does nothing.
    const auto lepes = [this, nav](const QString& felirat, const QString& sugo, auto hova) {
        auto* g = new QToolButton(this);
        g->setText(felirat);
        g->setToolTip(sugo);
        nav->addWidget(g);
        connect(g, &QToolButton::clicked, this, [this, hova] {
            const int n = m_modell->rowCount();
            if (n == 0)
                return;
            const int sor = std::clamp(hova(aktualisSor(), n), 0, n - 1);
            m_racs->setCurrentIndex(m_modell->index(sor, 0));
        });
    };
    lepes(QStringLiteral("|<"), QStringLiteral("Első"), [](int, int) { return 0; });
    lepes(QStringLiteral("<"), QStringLiteral("Előző"), [](int s, int) { return s - 1; });
    lepes(QStringLiteral(">"), QStringLiteral("Következő"), [](int s, int) { return s + 1; });
    lepes(QStringLiteral(">|"), QStringLiteral("Utolsó"), [](int, int n) { return n - 1; });
    auto* frissit = new QToolButton(this);
    frissit->setText(QStringLiteral("Frissítés"));
    nav->addWidget(frissit);
    nav->addStretch(1);
    connect(frissit, &QToolButton::clicked, this, &PdfNaploAblak::frissites);
    l->addLayout(nav);

    auto* urlap = new QFormLayout;
    m_teljesUt = new QLineEdit(this);
    m_teljesUt->setReadOnly(true);
    m_nev = new QLineEdit(this);
    m_nev->setReadOnly(true);
    urlap->addRow(
        QStringLiteral("Eltárolt PDF teljes elérési útvonala  ( ezen a számitógépen )"), m_teljesUt);
    urlap->addRow(QString(), m_nev);

    auto* megj = new QHBoxLayout;
    m_megjelenito = new QLineEdit(b.pdf_megjelenito, this);
    m_megjelenito->setObjectName(QStringLiteral("Filepdf"));
    megj->addWidget(m_megjelenito, 1);
    auto* tallozas = new QToolButton(this);
    tallozas->setText(QStringLiteral("..."));
    megj->addWidget(tallozas);
    connect(tallozas, &QToolButton::clicked, this, [this] {
        const QString ut = QFileDialog::getOpenFileName(this, QStringLiteral("PDF olvasó"),
                                                        m_megjelenito->text());
        if (!ut.isEmpty())
            m_megjelenito->setText(ut);
    });
    urlap->addRow(QStringLiteral("Külső képmegjelenitő elérési útvonala  ( ezen a számitógépen )"),
                  megj);
    l->addLayout(urlap);

    auto* gombok = new QHBoxLayout;
    auto* ment = new QPushButton(QStringLiteral("Elmentés"), this);
    auto* nez = new QPushButton(QStringLiteral("Megtekintés (külső)"), this);
    auto* kilep = new QPushButton(QStringLiteral("Kilépés"), this);
    for (QPushButton* g : {ment, nez, kilep}) {
        g->setAutoDefault(false);
        gombok->addWidget(g);
    }
    gombok->insertStretch(2, 1);
    l->addLayout(gombok);
    connect(ment, &QPushButton::clicked, this, &PdfNaploAblak::mentes);
    connect(nez, &QPushButton::clicked, this, &PdfNaploAblak::megtekintes);
    connect(kilep, &QPushButton::clicked, this, &QDialog::reject);

    // Loads the rows before the first show, which also makes the connection that keeps the path
    // fields in step.
    frissites();
    m_racs->setFocus();
}

void PdfNaploAblak::megnyitas(platform::db::Connection& db, kozos::Beallitasok& b, QWidget* parent)
{
    // exec blocks until the dialog closes; the dialog lives on the stack and is freed on return.
    PdfNaploAblak ablak(db, b, parent);
    ablak.exec();
}

int PdfNaploAblak::aktualisSor() const
{
    const QModelIndex i = m_racs->currentIndex();
    // No current index counts as row 0, so navigation, search and the path fields all start from
    // the first row.
    return i.isValid() ? i.row() : 0;
}

void PdfNaploAblak::frissites()
{
    // The row is read before setResult replaces the rows, so a refresh keeps the user near the
    // same place. If the list shrank, it is clamped: row 7 of a new five-row list becomes row 4.
    const int sor = aktualisSor();
    m_modell->setResult(m_naplo.sorok());
    // each column as wide as its caption and the longest entry, so that entries differing
    // only at their end ("…BSZ.pdf", "…DEV.pdf") read apart
    m_racs->resizeColumnsToContents();
    // UniqueConnection keeps repeated refreshes from connecting reszletek more than once to the
    // same selection model.
    connect(m_racs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PdfNaploAblak::reszletek, Qt::UniqueConnection);
    if (m_modell->rowCount() > 0)
        m_racs->setCurrentIndex(m_modell->index(std::min(sor, m_modell->rowCount() - 1), 0));
    // Also called directly: setting the same row again, or having no rows at all, emits no
    // currentRowChanged, yet the fields must still be refreshed.
    reszletek();
}

void PdfNaploAblak::reszletek()
{
    // With no rows both fields are cleared. Otherwise pdf_nev_t fills the full-path field and
    // pdf_nev the one below it.
    const bool van = m_modell->rowCount() > 0;
    m_teljesUt->setText(van ? m_modell->value(aktualisSor(), QStringLiteral("pdf_nev_t")).toString()
                            : QString());
    m_nev->setText(van ? m_modell->value(aktualisSor(), QStringLiteral("pdf_nev")).toString()
                       : QString());
}

void PdfNaploAblak::kereses()
{
    // PdfNaplo::kereses receives the loaded result, the typed text and the start row, and returns
    // the row to select. The grid is moved only when it has rows.
    const int sor = PdfNaplo::kereses(m_modell->result(), m_betuk->text(), aktualisSor());
    if (m_modell->rowCount() > 0)
        m_racs->setCurrentIndex(m_modell->index(sor, 0));
    m_racs->setFocus();
}

void PdfNaploAblak::megtekintes()
{
    // An empty path is passed when nothing is listed. The starter and the fallback opener go along
    // with it, so PdfNaplo decides how to open the file.
    const QString ut = m_modell->rowCount() > 0
                           ? m_modell->value(aktualisSor(), QStringLiteral("pdf_nev_t")).toString()
                           : QString();
    m_naplo.megtekintes(ut, m_indito, m_alapMegnyito);
}

void PdfNaploAblak::mentes()
{
    m_naplo.megjelenitoMentes(m_megjelenito->text());
    // Setting the field to its own text clears its modified flag and undo history once the path is
    // saved.
    m_megjelenito->setText(m_megjelenito->text());
}

} // namespace invoicing::windows
