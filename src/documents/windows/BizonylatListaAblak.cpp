/*
 * Builds the list window of one document kind: an upper tab with the header grid, its filter bar
 * and an optional read-only text box, a lower tab with the current document's items, a row of
 * search and paging buttons, and a row of operation buttons picked by the kind's traits. The
 * header grid reads the cursor's rows through FejModell, which shows a computed total in the
 * "mindosszesen" column. The items sit in a TableModel behind a ColumnFilterModel. The constructor
 * builds both grids before it saves their header states and before kapcsolas wires the signals.
 * megnyitas and valasztas both move to the last header and run the window modally.
 */
#include "documents/windows/BizonylatListaAblak.h"

#include "documents/windows/BizonylatOszlopok.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/KeresoKeret.h"
#include "kozos/windows/RacsBetumeret.h"
#include "masterdata/RegisterModell.h"
#include "platform/db/TableModel.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/ColumnFilterModel.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/GridMenu.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

namespace documents::windows {

namespace {

// The header rows with the total payable as the kind shows it (a work sheet paid in cash
// cash-rounded), from the row's own net, VAT and payment mode.
class FejModell : public masterdata::RegisterModell {
public:
    FejModell(masterdata::Kurzor& kurzor, const BizonylatFajta& fajta,
              QList<masterdata::RacsOszlop> mezok, QObject* parent)
        : RegisterModell(kurzor, std::move(mezok), parent), m_fajta(fajta)
    {
        // Maps each column's field name to its column number so data() can find the net, VAT and
        // payment columns by name; with a field name used twice, the later column wins.
        for (int i = 0; i < oszlopok().size(); ++i)
            m_oszlopok.insert(oszlopok()[i].mezo, i);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Without a FIZMOD column no total can be computed, so the stored value is shown; the same
        // holds for every role but display and every column but "mindosszesen".
        const int fizmod = m_oszlopok.value(QStringLiteral("FIZMOD"), -1);
        if (role != Qt::DisplayRole || fizmod < 0
            || oszlopok()[index.column()].mezo != u"mindosszesen")
            return RegisterModell::data(index, role);
        QVariantMap sor;
        // Collects the row's raw values under their upper-case names; a field with no column goes
        // in as an invalid QVariant, and BizonylatLista::mindosszesen decides the total from the
        // map.
        for (const char* mezo : {"SZAMLFT", "AFA_ERTEK", "FIZMOD"}) {
            const int o = m_oszlopok.value(QString::fromLatin1(mezo), -1);
            sor.insert(QString::fromLatin1(mezo),
                       o < 0 ? QVariant() : RegisterModell::data(this->index(index.row(), o),
                                                                 Qt::EditRole));
        }
        return platform::formatNumber(BizonylatLista::mindosszesen(m_fajta, sor), 2);
    }

private:
    // Held by reference, so the BizonylatFajta given to the window must live as long as this
    // model.
    const BizonylatFajta& m_fajta;
    QHash<QString, int> m_oszlopok;
};

} // namespace

BizonylatListaAblak::BizonylatListaAblak(platform::db::Connection& db,
                                         kozos::Beallitasok& beallitasok,
                                         const BizonylatFajta& fajta,
                                         BizonylatValasztok valasztok, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(beallitasok), m_fajta(fajta),
      m_oszlopok(BizonylatOszlopok::fajtaja(fajta)), m_valasztok(std::move(valasztok)),
      m_lista(db, beallitasok, fajta)
{
    setObjectName(QStringLiteral("BizonylatListaAblak"));
    setWindowTitle(m_fajta.listaCim);
    auto* fo = new QVBoxLayout(this);
    // The splitter gives the header tab three parts of any extra height and the item tab two.
    auto* oszto = new QSplitter(Qt::Vertical, this);
    auto* felso = new QTabWidget(oszto);
    felso->addTab(fejLap(), m_oszlopok.listaLap);
    auto* also = new QTabWidget(oszto);
    also->addTab(tetelLap(), QStringLiteral("Tételek"));
    oszto->setStretchFactor(0, 3);
    oszto->setStretchFactor(1, 2);
    fo->addWidget(oszto, 1);
    fo->addWidget(keresosor());
    fo->addWidget(gombsor());
    popupMenu();
    // The built-in column order and widths are saved here, before showEvent loads the stored
    // layout, so "Alap" can restore them later.
    m_alapAllapot[0] = m_fejRacs->horizontalHeader()->saveState();
    m_alapAllapot[1] = m_tetelRacs->horizontalHeader()->saveState();
    // kapcsolas connects to both grids, both filter bars and both models, so it must come after
    // the pages are built.
    kapcsolas();
    // Room for a task bar on a 1280 x 720 screen.
    resize(1200, 660);
    // Selects the cursor's current row and fills the item grid before the window is first shown.
    aktualisValtozott();
}

BizonylatListaAblak::~BizonylatListaAblak() = default;

void BizonylatListaAblak::megnyitas(platform::db::Connection& db,
                                    kozos::Beallitasok& beallitasok, const BizonylatFajta& fajta,
                                    BizonylatValasztok valasztok, QWidget* parent)
{
    BizonylatListaAblak ablak(db, beallitasok, fajta, std::move(valasztok), parent);
    // Moving to the last header emits the cursor's change signal, which selects that row and loads
    // its items.
    ablak.lista().fejek().utolso();
    ablak.exec();
}

std::optional<BizonylatListaAblak::Valasztas>
BizonylatListaAblak::valasztas(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                               const BizonylatFajta& fajta, BizonylatValasztok valasztok,
                               QWidget* parent)
{
    BizonylatListaAblak ablak(db, beallitasok, fajta, std::move(valasztok), parent);
    ablak.lista().fejek().utolso();
    ablak.exec();
    // Read after exec returns: the search box holds the cancel marker when "Mégse" closed the
    // window.
    return ablak.valasz();
}

QWidget* BizonylatListaAblak::fejLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QVBoxLayout(lap);
    // The model reads its rows from the header cursor of m_lista.
    m_fejModell = new FejModell(m_lista.fejek(), m_fajta, m_oszlopok.fej, this);
    m_fejRacs = new QTableView(lap);
    m_fejRacs->setModel(m_fejModell);
    m_fejRacs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_fejRacs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fejRacs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fejRacs->setTabKeyNavigation(false);
    // Rows are six pixels taller than the font, e.g. a 16-pixel font gives 22-pixel rows.
    m_fejRacs->verticalHeader()->setDefaultSectionSize(m_fejRacs->fontMetrics().height() + 6);
    m_fejRacs->horizontalHeader()->setSectionsMovable(true);
    for (int i = 0; i < m_oszlopok.fej.size(); ++i) {
        m_fejRacs->setColumnWidth(i, m_oszlopok.fej[i].szelesseg);
        // A column configured with width 0 is hidden, not drawn; FejModell can still read it, e.g.
        // FIZMOD for the total.
        m_fejRacs->setColumnHidden(i, m_oszlopok.fej[i].szelesseg == 0);
    }
    // The window sees the grid's key presses first: Enter and Esc close the list, typed characters
    // search.
    m_fejRacs->installEventFilter(this);
    QStringList feliratok;
    QStringList mezok;
    for (const masterdata::RacsOszlop& o : m_oszlopok.fej) {
        feliratok << o.cim;
        mezok << o.mezo;
    }
    // Captions and field names go in model column order, so the column number filterEdited reports
    // indexes m_oszlopok.fej directly in oszlopSzures.
    m_szurok = new platform::ui::ColumnFilterBar(m_fejRacs, feliratok, mezok, lap);
    l->setSpacing(1);
    l->addWidget(m_szurok);
    l->addWidget(m_fejRacs, 1);
    // The text box exists only when the kind names a text field; otherwise m_fejSzoveg stays null,
    // which aktualisValtozott checks.
    if (!m_oszlopok.fejSzovegMezo.isEmpty()) {
        auto* sor = new QHBoxLayout;
        sor->addWidget(new QLabel(m_oszlopok.fejSzovegFelirat, lap));
        m_fejSzoveg = new QPlainTextEdit(lap);
        m_fejSzoveg->setReadOnly(true);
        m_fejSzoveg->setMaximumHeight(54);
        sor->addWidget(m_fejSzoveg, 1);
        l->addLayout(sor);
    }
    // The paid date of a receipt is typed over the list and stored when the field is left.
    m_teljesitve = new kozos::windows::DatumMezo(lap);
    m_teljesitve->hide();
    // The filter lets leaving the field or pressing Enter store the date.
    m_teljesitve->installEventFilter(this);
    l->addWidget(m_teljesitve, 0, Qt::AlignLeft);
    return lap;
}

QWidget* BizonylatListaAblak::tetelLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QHBoxLayout(lap);
    m_tetelek = new platform::db::TableModel(this);
    m_tetelek->setColumns(m_oszlopok.tetelek);
    m_tetelSzuro = new platform::ui::ColumnFilterModel(this);
    m_tetelSzuro->setSourceModel(m_tetelek);
    m_tetelRacs = new QTableView(lap);
    // Item filters act on the loaded items in memory through the proxy, while header filters are
    // passed to the cursor.
    m_tetelRacs->setModel(m_tetelSzuro);
    m_tetelRacs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tetelRacs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tetelRacs->verticalHeader()->hide();
    m_tetelRacs->horizontalHeader()->setSectionsMovable(true);
    // Every item column is 80 pixels wide except NEV at 300.
    m_tetelRacs->horizontalHeader()->setDefaultSectionSize(80);
    for (int i = 0; i < m_oszlopok.tetelek.size(); ++i) {
        if (m_oszlopok.tetelek[i].field == u"NEV")
            m_tetelRacs->setColumnWidth(i, 300);
    }
    QStringList feliratok;
    QStringList mezok;
    for (const platform::db::TableModel::Column& o : m_oszlopok.tetelek) {
        feliratok << o.title;
        mezok << o.field;
    }
    m_tetelSzurok = new platform::ui::ColumnFilterBar(m_tetelRacs, feliratok, mezok, lap);
    auto* racs = new QVBoxLayout;
    racs->setSpacing(1);
    racs->addWidget(m_tetelSzurok);
    racs->addWidget(m_tetelRacs, 1);
    l->addLayout(racs, 1);
    auto* betuk = new QVBoxLayout;
    // B+ grows and B- shrinks the item grid's font by one step; the init-capture copies the step
    // because a structured binding cannot be captured directly in C++17.
    for (const auto& [felirat, valtozas] : {qMakePair("B+", 1), qMakePair("B-", -1)}) {
        // No member action: the lambda below is connected instead, but ujGomb still records the
        // button for gomb().
        auto* g = ujGomb(QString::fromLatin1(felirat), nullptr);
        connect(g, &QPushButton::clicked, this,
                [this, valtozas = valtozas] { kozos::windows::racsBetumeret(m_tetelRacs, valtozas); });
        betuk->addWidget(g);
    }
    betuk->addStretch(1);
    l->addLayout(betuk);
    return lap;
}

QWidget* BizonylatListaAblak::keresosor()
{
    auto* sav = new QWidget(this);
    auto* l = new QHBoxLayout(sav);
    l->setContentsMargins(0, 0, 0, 0);
    const kozos::KeresoKeret kereso = kozos::keresoKeret(sav, this);
    m_betukKeret = kereso.keret;
    m_betuk = kereso.betuk;
    l->addWidget(m_betukKeret);
    // The paging steps are Kurzor member functions called on the header cursor; receipts get "<<"
    // and ">>" page steps between "<" and ">".
    QList<QPair<const char*, void (masterdata::Kurzor::*)()>> lapozas = {
        {"|<", &masterdata::Kurzor::elso}, {"<", &masterdata::Kurzor::elozo}};
    if ((m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes))
        lapozas << qMakePair("<<", &masterdata::Kurzor::lapVissza)
                << qMakePair(">>", &masterdata::Kurzor::lapElore);
    lapozas << qMakePair(">", &masterdata::Kurzor::kovetkezo)
            << qMakePair(">|", &masterdata::Kurzor::utolso);
    for (const auto& [felirat, lepes] : lapozas) {
        auto* g = ujGomb(QString::fromLatin1(felirat), nullptr);
        g->setMaximumWidth(32);
        connect(g, &QPushButton::clicked, this, [this, lepes = lepes] {
            (m_lista.fejek().*lepes)();
            // Focus goes back to the grid after each step so typed characters search again.
            m_fejRacs->setFocus();
        });
        l->addWidget(g);
    }
    l->addWidget(ujGomb(QStringLiteral("Alap"), &BizonylatListaAblak::alapElrendezes));
    for (const auto& [felirat, valtozas] : {qMakePair("B+", 1), qMakePair("B-", -1)}) {
        auto* g = ujGomb(QString::fromLatin1(felirat), nullptr);
        connect(g, &QPushButton::clicked, this,
                [this, valtozas = valtozas] { kozos::windows::racsBetumeret(m_fejRacs, valtozas); });
        l->addWidget(g);
    }
    l->addStretch(1);
    return sav;
}

QWidget* BizonylatListaAblak::gombsor()
{
    auto* sav = new QWidget(this);
    auto* l = new QHBoxLayout(sav);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ujGomb(QStringLiteral("Új"), &BizonylatListaAblak::uj));
    l->addWidget(ujGomb(QStringLiteral("Javít"), &BizonylatListaAblak::javitas));
    l->addWidget(ujGomb(QStringLiteral("Lezárás"), &BizonylatListaAblak::lezaras));
    // The stock-kind toggle "R/x" is offered for every kind except work sheets.
    if (!m_fajta.munkalapE())
        l->addWidget(ujGomb(QStringLiteral("R/x"), &BizonylatListaAblak::keszletJellegValtas));
    if ((m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes)) {
        QPushButton* t = ujGomb(QStringLiteral("Teljesítve"), &BizonylatListaAblak::teljesitveValtas);
        t->setToolTip(QStringLiteral("Átutalás beérkezett."));
        // a press that ended off the button leaves no mark for the next one
        connect(t, &QPushButton::released, this, [this] {
            QTimer::singleShot(0, this, [this] { m_teljesitveGombra = false; });
        });
        l->addWidget(t);
    }
    // Quotes get different captions; gomb finds buttons by caption, so the captions matter to
    // callers.
    l->addWidget(ujGomb(m_fajta.ajanlatE() ? QStringLiteral("Nyomtatás") : QStringLiteral("Nyomtat"),
                        &BizonylatListaAblak::nyomtatas));
    l->addWidget(ujGomb(m_fajta.ajanlatE() ? QStringLiteral("Előlnézet")
                                           : QStringLiteral("Előnézet"),
                        &BizonylatListaAblak::elonezet));
    // The cash-out voucher button appears only for kinds with penztarBizonylat set.
    if (m_fajta.penztarBizonylat)
        l->addWidget(ujGomb(QStringLiteral("K.pénz.jegy"), &BizonylatListaAblak::penztarjegy));
    if (m_fajta.munkalapE()) {
        l->addWidget(ujGomb(QStringLiteral("Törlés"), &BizonylatListaAblak::torles));
        l->addWidget(ujGomb(QStringLiteral("Egy dolgozó munkalapjai"),
                            &BizonylatListaAblak::dolgozoSzures));
        l->addWidget(ujGomb(QStringLiteral("Egy autó munkalapjai"), &BizonylatListaAblak::autoSzures));
    }
    l->addStretch(1);
    l->addWidget(ujGomb(QStringLiteral("Kilépés"), &BizonylatListaAblak::kilepes));
    // "Mégse" is always shown, but with megseValaszol off it has no action and a click does
    // nothing.
    l->addWidget(ujGomb(QStringLiteral("Mégse"),
                        m_fajta.megseValaszol ? &BizonylatListaAblak::megse : nullptr));
    return sav;
}

std::function<void()> BizonylatListaAblak::menuParancs(ListaParancs parancs)
{
    // Nincs gives an empty function.
    switch (parancs) {
    case ListaParancs::Uj:
        return [this] { uj(); };
    case ListaParancs::Javitas:
        return [this] { javitas(); };
    case ListaParancs::Nyomtatas:
        return [this] { nyomtatas(); };
    case ListaParancs::Nincs:
        break;
    }
    return {};
}

// The header grid's menu from the kind's traits; its keys work anywhere in the window.
void BizonylatListaAblak::popupMenu()
{
    QList<platform::ui::GridMenuEntry> pontok;
    for (const ListaMenuPont& p : m_fajta.listaMenu)
        pontok << platform::ui::GridMenuEntry::fromText(p.felirat, p.billentyu,
                                                        menuParancs(p.parancs));
    m_menu = platform::ui::buildGridMenu(this, pontok, {m_fejRacs}, {this});
}

QPushButton* BizonylatListaAblak::ujGomb(const QString& felirat,
                                         void (BizonylatListaAblak::*muvelet)())
{
    auto* g = new QPushButton(felirat, this);
    // In a QDialog an auto-default button would take Enter; turning it off leaves Enter to
    // eventFilter and keyPressEvent, which click only the focused button.
    g->setAutoDefault(false);
    if (muvelet)
        connect(g, &QPushButton::clicked, this, muvelet);
    // Every button is recorded, including those wired by lambda, so gomb can find it.
    m_gombok << g;
    return g;
}

QPushButton* BizonylatListaAblak::gomb(const QString& felirat) const
{
    // The first caption match wins: "B+" exists twice, and since tetelLap runs before keresosor,
    // gomb("B+") returns the item grid's button.
    for (QPushButton* g : m_gombok) {
        if (g->text() == felirat)
            return g;
    }
    return nullptr;
}

} // namespace documents::windows
