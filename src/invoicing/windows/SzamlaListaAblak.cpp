/*
 * Builds the invoice list dialog of one invoice family (SzamlaCsalad). Three tabs share the same
 * header cursor (billing, financial and tax-authority status), and each has its own model, filter
 * bar and grid. Below sit an optional help tab, the items grid and a two-row button bar. The
 * family's flags decide which buttons, date fields and checkbox exist. Printing goes through a
 * Nyomtato function given to setNyomtato, which sets the enabled state of every print button and
 * print menu entry. The header state of all four grids is saved at construction for
 * alapElrendezes.
 */
#include "invoicing/windows/SzamlaListaAblak.h"

#include "invoicing/windows/SzamlaListaSugo.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/KeresoKeret.h"
#include "kozos/windows/RacsBetumeret.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ColumnFilterBar.h"
#include "platform/ui/ColumnFilterModel.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/GridMenu.h"
#include "platform/ui/ReportPreview.h"
#include "invoicing/SzamlaNyomtatvany.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace invoicing::windows {

namespace {

// The caption ends in a space. tetelLap trims it, so the two buttons differ by that space, and a
// lookup by caption through gomb must use the matching form.
constexpr auto kSajatDontes = "A számla online feladása adóhatóság felé saját döntés alapján ";
constexpr auto kStatusz = "Számla NAV státuszának lekérdezése";

} // namespace

SzamlaListaAblak::SzamlaListaAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                   const SzamlaCsalad& csalad, SzamlaValasztok valasztok,
                                   NavKapcsolat nav, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(beallitasok), m_csalad(csalad),
      m_valasztok(std::move(valasztok)), m_lista(db, beallitasok, csalad),
      m_nav(db, beallitasok, csalad, std::move(nav))
{
    setObjectName(QStringLiteral("SzamlaListaAblak"));
    setWindowTitle(m_csalad.listaCim);
    auto* fo = new QVBoxLayout(this);
    auto* oszto = new QSplitter(Qt::Vertical, this);
    m_lapok = new QTabWidget(oszto);
    m_lapok->addTab(szamlazasLap(), m_csalad.szamlazasLapCim);
    m_lapok->addTab(penzugyiLap(), m_csalad.penzugyiLapCim);
    m_lapok->addTab(navLap(), QStringLiteral("Adóhatóság adatszolgáltatás státusz ablak"));
    if (m_csalad.sugoLap) {
        auto* sugo = new QTextBrowser(m_lapok);
        sugo->setHtml(szamlaListaSugo(m_csalad));
        m_lapok->addTab(sugo, QStringLiteral("Segítség"));
    }
    // With no caption for the items, the items grid goes straight into the splitter's lower part.
    // Otherwise it is wrapped in a one-tab widget under that caption.
    if (m_csalad.tetelLapCim.isEmpty()) {
        oszto->addWidget(tetelLap());
    } else {
        auto* also = new QTabWidget(oszto);
        also->addTab(tetelLap(), m_csalad.tetelLapCim);
    }
    // Index 0 is the tab widget and index 1 the items part, so extra height is shared 3 to 2.
    oszto->setStretchFactor(0, 3);
    oszto->setStretchFactor(1, 2);
    fo->addWidget(oszto, 1);
    fo->addWidget(gombsor());
    // popupMenu needs the grids in m_racsok and must run before setNyomtato, which walks m_menu's
    // actions.
    popupMenu();
    // The states are saved after ujRacs has set the model's column widths, so they hold the
    // initial layout the four grids return to.
    for (int i = 0; i < 3; ++i)
        m_alapAllapot[i] = m_racsok[i]->horizontalHeader()->saveState();
    m_alapAllapot[3] = m_tetelRacs->horizontalHeader()->saveState();
    kapcsolas();
    // Runs before any real printer is given, so every print button and entry already has the state
    // nyomtathato() reports. megnyitas then sets the real printer.
    setNyomtato({});
    resize(1200, 640);
    aktualisValtozott();
}

SzamlaListaAblak::~SzamlaListaAblak()
{
    // the dialog hides after this class is gone: a date edit left then must not store
    for (QObject* mezo : {static_cast<QObject*>(m_teljesitve), static_cast<QObject*>(m_fizetve)}) {
        // Only one of the two date fields exists, chosen by fizetesDatumValasztas; the other stays
        // null.
        if (mezo)
            mezo->disconnect(this);
    }
}

void SzamlaListaAblak::megnyitas(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                 const SzamlaCsalad& csalad, SzamlaValasztok valasztok,
                                 NavKapcsolat nav, QWidget* parent)
{
    SzamlaListaAblak ablak(db, beallitasok, csalad, std::move(valasztok), std::move(nav), parent);
    // The real printer is set after construction. The cursor then moves to the last invoice before
    // the dialog shows.
    ablak.setNyomtato(nyomtato(db, beallitasok, csalad));
    ablak.lista().fejek().utolso();
    ablak.exec();
}

SzamlaLista::Nyomtato SzamlaListaAblak::nyomtato(platform::db::Connection& db,
                                                kozos::Beallitasok& beallitasok,
                                                const SzamlaCsalad& csalad,
                                                SzamlaNyomtatas::Kuldes kuldes)
{
    // An empty sender falls back to printing through the report preview.
    if (!kuldes)
        kuldes = platform::ui::ReportPreview::print;
    // an open invoice reaches the layout only by the forced print
    return [&db, &beallitasok, &csalad, kuldes = std::move(kuldes)](const SzamlaFej& fej) {
        // A closed invoice prints in Nyomtatas mode and an open one in Kenyszeritett mode, on each
        // call, according to the invoice passed in.
        const auto mod = fej.lezart() ? SzamlaNyomtatvany::Mod::Nyomtatas
                                      : SzamlaNyomtatvany::Mod::Kenyszeritett;
        return SzamlaNyomtatas(db, beallitasok).nyomtatas(csalad, fej.id, mod, kuldes);
    };
}

QTableView* SzamlaListaAblak::ujRacs(SzamlaListaModell* modell)
{
    auto* r = new QTableView(this);
    r->setModel(modell);
    r->setSelectionBehavior(QAbstractItemView::SelectRows);
    r->setSelectionMode(QAbstractItemView::SingleSelection);
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height is the font's line height plus 6 pixels.
    r->verticalHeader()->setDefaultSectionSize(r->fontMetrics().height() + 6);
    r->horizontalHeader()->setSectionsMovable(true);
    // Widths are set by index, following the order of the model's column list.
    for (int i = 0; i < modell->oszlopok().size(); ++i)
        r->setColumnWidth(i, modell->oszlopok()[i].szelesseg);
    // Key and other events of every grid pass through this dialog's eventFilter first.
    r->installEventFilter(this);
    r->setContextMenuPolicy(Qt::CustomContextMenu);
    return r;
}

QPushButton* SzamlaListaAblak::ujGomb(const QString& felirat, QWidget* szulo,
                                      void (SzamlaListaAblak::*muvelet)())
{
    auto* g = new QPushButton(felirat, szulo);
    g->setAutoDefault(false);
    // A button with no action is created disabled. Callers that connect their own lambda re-enable
    // it, except the print buttons, which wait for setNyomtato.
    if (muvelet)
        connect(g, &QPushButton::clicked, this, muvelet);
    else
        g->setEnabled(false);
    // Every button is recorded in m_gombok, which gomb searches by caption.
    m_gombok << g;
    return g;
}

QWidget* SzamlaListaAblak::szamlazasLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QVBoxLayout(lap);
    m_modellek[Szamlazas] = new SzamlaListaModell(
        m_lista.fejek(), SzamlaListaModell::szamlazasOszlopok(m_lista.csalad()), this);
    m_racsok[Szamlazas] = ujRacs(m_modellek[Szamlazas]);
    // The fixed column of the main list in red, as the users know it.
    m_racsok[Szamlazas]->verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView { color: red; }"));
    szurosRacs(Szamlazas, lap, l);
    auto* sor = new QHBoxLayout;
    m_megjegyzes = new QPlainTextEdit(lap);
    m_megjegyzes->setObjectName(QStringLiteral("megjegyzes"));
    m_megjegyzes->setReadOnly(true);
    m_megjegyzes->setMaximumHeight(60);
    m_megjegyzes->installEventFilter(this);
    sor->addWidget(m_megjegyzes, 1);
    if (m_csalad.megjegyzesIras == SzamlaCsalad::MegjegyzesIras::Gombbal) {
        // the note's own post button, with the platform's save picture for a caption
        m_megjegyzesGomb = new QToolButton(lap);
        m_megjegyzesGomb->setObjectName(QStringLiteral("megjegyzesMentes"));
        m_megjegyzesGomb->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        connect(m_megjegyzesGomb, &QToolButton::clicked, this,
                &SzamlaListaAblak::megjegyzesMentes);
        sor->addWidget(m_megjegyzesGomb);
    }
    // The nav tab gets a second button with this caption. This one is created first, so
    // gomb(kStatusz) returns it.
    sor->addWidget(ujGomb(QString::fromUtf8(kStatusz), lap, &SzamlaListaAblak::statuszLekerdezes));
    if (m_csalad.lapBetuGombok == SzamlaCsalad::LapBetuGombok::ElsoLapon)
        lapBetuGombok({QStringLiteral("B +"), QStringLiteral("B -")}, lap, sor);
    l->addLayout(sor);
    if (m_csalad.potlNkellJelolo) {
        m_potlNkell = new QCheckBox(
            QStringLiteral("Kell közvetitett szolgáltatás figyelmeztetés a számlán."), lap);
        // only the user's click writes; showing the current invoice does not
        connect(m_potlNkell, &QCheckBox::clicked, this, [this](bool kell) {
            m_lista.potlNkell(kell);
        });
        // The checkbox is the connection's context, so the connection goes away with it.
        // setChecked emits no clicked, so showing an invoice never writes. The box is enabled only
        // while the cursor has rows.
        connect(&m_lista.fejek(), &masterdata::Kurzor::aktualisValtozott, m_potlNkell, [this] {
            m_potlNkell->setChecked(
                platform::asFlag(m_lista.fejek().ertek(QStringLiteral("POTL_NKELL"))));
            m_potlNkell->setEnabled(!m_lista.fejek().ures());
        });
        l->addWidget(m_potlNkell);
    }
    return lap;
}

void SzamlaListaAblak::lapBetuGombok(const QStringList& feliratok, QWidget* szulo,
                                     QBoxLayout* hova)
{
    // Expects exactly two captions: the first enlarges the active grid's font by 1, the second
    // shrinks it by 1.
    for (int i = 0; i < 2; ++i) {
        auto* g = ujGomb(feliratok[i], szulo, nullptr);
        g->setEnabled(true);
        connect(g, &QPushButton::clicked, this, [this, valtozas = i == 0 ? 1 : -1] {
            // aktivRacs may return null, and then the click does nothing.
            if (QTableView* r = aktivRacs())
                kozos::windows::racsBetumeret(r, valtozas);
        });
        hova->addWidget(g);
    }
}

QWidget* SzamlaListaAblak::penzugyiLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QVBoxLayout(lap);
    m_modellek[Penzugyi] = new SzamlaListaModell(
        m_lista.fejek(), SzamlaListaModell::penzugyiOszlopok(m_lista.csalad()), this);
    m_racsok[Penzugyi] = ujRacs(m_modellek[Penzugyi]);
    szurosRacs(Penzugyi, lap, l);
    auto* sor = new QHBoxLayout;
    // Exactly one date field is built: a completion date here when no payment-date choice is
    // offered, or the hidden payment date below otherwise.
    if (!m_csalad.fizetesDatumValasztas) {
        m_teljesitve = new kozos::windows::DatumMezo(lap);
        m_teljesitve->setObjectName(QStringLiteral("teljesitve"));
        connect(m_teljesitve, &QDateEdit::editingFinished, this,
                &SzamlaListaAblak::teljesitveBeiras);
        sor->addWidget(m_teljesitve);
    }
    QPushButton* fizetes = ujGomb(m_csalad.fizetesGomb, lap, &SzamlaListaAblak::fizetve);
    sor->addWidget(fizetes);
    if (m_csalad.fizetesDatumValasztas) {
        // the date edit takes the date; the button only opens and closes it
        fizetes->setFocusPolicy(Qt::NoFocus);
        m_fizetve = new kozos::windows::DatumMezo(lap);
        m_fizetve->hide();
        // The payment date can be edited only when the family stores payments.
        m_fizetve->setReadOnly(!m_csalad.fizetesTarolas);
        connect(m_fizetve, &QDateEdit::editingFinished, this,
                &SzamlaListaAblak::fizetesDatumBeiras);
        sor->addWidget(m_fizetve);
    }
    sor->addStretch(1);
    l->addLayout(sor);
    return lap;
}

QWidget* SzamlaListaAblak::navLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QVBoxLayout(lap);
    m_modellek[Nav] = new SzamlaListaModell(
        m_lista.fejek(), SzamlaListaModell::navOszlopok(m_lista.csalad()), this);
    m_racsok[Nav] = ujRacs(m_modellek[Nav]);
    szurosRacs(Nav, lap, l);
    // Two rows: in one the three long captions made the window wider than a 1280 screen.
    auto* sor = new QGridLayout;
    // Row 0 holds the two shorter buttons; the long analysis button spans both columns of row 1.
    sor->addWidget(ujGomb(QString::fromUtf8(kSajatDontes), lap,
                          &SzamlaListaAblak::sajatDontesuBekuldes), 0, 0);
    sor->addWidget(ujGomb(QString::fromUtf8(kStatusz), lap, &SzamlaListaAblak::statuszLekerdezes),
                   0, 1);
    sor->addWidget(ujGomb(QStringLiteral("Kétszeres beküldés ( elutasitva ) elemzése, esetleges "
                                         "korrekciója"),
                          lap, &SzamlaListaAblak::duplaBekuldesJavitas), 1, 0, 1, 2);
    l->addLayout(sor);
    return lap;
}

QWidget* SzamlaListaAblak::tetelLap()
{
    auto* lap = new QWidget(this);
    auto* l = new QHBoxLayout(lap);
    m_tetelek = new platform::db::TableModel(this);
    QList<platform::db::TableModel::Column> oszlopok;
    // Amount and number columns are right-aligned and formatted through SzamlaListaModell::szoveg
    // with their kind. All other columns are left-aligned with an empty formatter.
    for (const ListaOszlop& o : SzamlaListaModell::tetelOszlopok(m_csalad)) {
        const auto fajta = o.fajta;
        const bool szam = fajta == ListaOszlop::Fajta::Osszeg || fajta == ListaOszlop::Fajta::Szam;
        std::function<QString(const QVariant&)> formazo;
        if (szam)
            formazo = [fajta](const QVariant& v) { return SzamlaListaModell::szoveg(v, fajta); };
        oszlopok << platform::db::TableModel::Column{
            o.mezo, o.cim, (szam ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, formazo};
    }
    m_tetelek->setColumns(oszlopok);
    // The filter proxy sits between the items model and the grid. Each edit in the filter bar
    // reaches setColumnFilter with its column index.
    m_tetelSzuro = new platform::ui::ColumnFilterModel(this);
    m_tetelSzuro->setSourceModel(m_tetelek);
    m_tetelRacs = new QTableView(lap);
    m_tetelRacs->setModel(m_tetelSzuro);
    m_tetelRacs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tetelRacs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tetelRacs->verticalHeader()->hide();
    // Widths, captions and fields follow the same column order handed to the model above, so index
    // i matches in the grid, the model and the filter bar.
    const auto tetelOszlopok = SzamlaListaModell::tetelOszlopok(m_csalad);
    QStringList feliratok;
    QStringList mezok;
    for (int i = 0; i < tetelOszlopok.size(); ++i) {
        m_tetelRacs->setColumnWidth(i, tetelOszlopok[i].szelesseg);
        feliratok << tetelOszlopok[i].cim;
        mezok << tetelOszlopok[i].mezo;
    }
    m_tetelSzurok = new platform::ui::ColumnFilterBar(m_tetelRacs, feliratok, mezok, lap);
    connect(m_tetelSzurok, &platform::ui::ColumnFilterBar::filterEdited, m_tetelSzuro,
            &platform::ui::ColumnFilterModel::setColumnFilter);
    auto* racs = new QVBoxLayout;
    racs->setSpacing(1);
    racs->addWidget(m_tetelSzurok);
    racs->addWidget(m_tetelRacs, 1);
    l->addLayout(racs, 1);
    auto* gombok = new QVBoxLayout;
    gombok->addWidget(ujGomb(m_csalad.keszletGomb, lap, &SzamlaListaAblak::keszletJellegValtas));
    m_kenyszerGomb = ujGomb(QStringLiteral("Kényszerített számlanyomtatás"), lap,
                            &SzamlaListaAblak::kenyszeritettNyomtatas);
    gombok->addWidget(m_kenyszerGomb);
    // Unlike lapBetuGombok, these two always act on the items grid, whatever tab is active.
    auto* nagyobb = ujGomb(QStringLiteral("B +"), lap, nullptr);
    auto* kisebb = ujGomb(QStringLiteral("B -"), lap, nullptr);
    nagyobb->setEnabled(true);
    kisebb->setEnabled(true);
    connect(nagyobb, &QPushButton::clicked, this, [this] { kozos::windows::racsBetumeret(m_tetelRacs, 1); });
    connect(kisebb, &QPushButton::clicked, this, [this] { kozos::windows::racsBetumeret(m_tetelRacs, -1); });
    gombok->addWidget(nagyobb);
    gombok->addWidget(kisebb);
    gombok->addWidget(ujGomb(QString::fromUtf8(kSajatDontes).trimmed(), lap,
                             &SzamlaListaAblak::sajatDontesuBekuldes));
    gombok->addStretch(1);
    l->addLayout(gombok);
    return lap;
}

QWidget* SzamlaListaAblak::gombsor()
{
    auto* sav = new QWidget(this);
    auto* ket = new QVBoxLayout(sav);
    ket->setContentsMargins(0, 0, 0, 0);
    auto* l = new QHBoxLayout;
    auto* l2 = new QHBoxLayout;
    ket->addLayout(l);
    ket->addLayout(l2);
    l->addWidget(ujGomb(QStringLiteral("Új"), sav, &SzamlaListaAblak::uj));
    if (m_lista.csalad().masolhato)
        l->addWidget(ujGomb(QStringLiteral("Új másolva"), sav, &SzamlaListaAblak::ujMasolva));
    l->addWidget(ujGomb(QStringLiteral("Javít"), sav, &SzamlaListaAblak::javitas));
    if (m_csalad.zGomb)
        l->addWidget(ujGomb(QStringLiteral("Z"), sav, &SzamlaListaAblak::lezaras));
    l->addWidget(ujGomb(QStringLiteral("Lezárás"), sav, &SzamlaListaAblak::lezaras));
    l->addWidget(ujGomb(QStringLiteral("Sztornó    "), sav, &SzamlaListaAblak::sztorno));
    // The preview and the cash voucher come with their own layouts.
    auto* egy = ujGomb(m_csalad.nyomtatasGomb, sav, nullptr);
    connect(egy, &QPushButton::clicked, this, [this] { nyomtatas(1); });
    auto* pld = ujGomb(QStringLiteral("(x) pld."), sav, nullptr);
    connect(pld, &QPushButton::clicked, this, [this] { nyomtatas(m_b.szamla_peldanyszam); });
    m_nyomtatoGombok << egy << pld;
    l->addWidget(egy);
    l->addWidget(pld);
    auto* elonezetGomb = ujGomb(QStringLiteral("Előnézet"), sav, &SzamlaListaAblak::elonezet);
    m_nyomtatoGombok << elonezetGomb;
    l->addWidget(elonezetGomb);
    // only the forint cash invoices have a cash voucher
    if (m_csalad.penztarBizonylat)
        l->addWidget(
            ujGomb(QStringLiteral("K.pénz.jegy"), sav, &SzamlaListaAblak::penztarbizonylat));
    l->addWidget(ujGomb(QStringLiteral("Kilépés"), sav, &SzamlaListaAblak::kilepes));
    l->addWidget(ujGomb(QStringLiteral("Mégse"), sav, &SzamlaListaAblak::megse));
    // From here on, buttons go in the bar's second row, starting with the search frame.
    l = l2;
    const kozos::KeresoKeret kereso = kozos::keresoKeret(sav, this);
    m_betukKeret = kereso.keret;
    m_betuk = kereso.betuk;
    l->addWidget(m_betukKeret);
    using Nyilak = SzamlaCsalad::LapozoNyilak;
    const QList<QPair<const char*, void (masterdata::Kurzor::*)()>> lapozas = {
        {"|<", &masterdata::Kurzor::elso},      {"<", &masterdata::Kurzor::elozo},
        {"<<", &masterdata::Kurzor::lapVissza}, {">>", &masterdata::Kurzor::lapElore},
        {">|", &masterdata::Kurzor::utolso}};
    // With Nincsenek no arrow is made. Lapoznak connects each arrow to its cursor step, and any
    // other value adds the arrows without a handler.
    for (const auto& [felirat, lepes] : lapozas) {
        if (m_csalad.lapozoNyilak == Nyilak::Nincsenek)
            break;
        auto* g = ujGomb(QString::fromLatin1(felirat), sav, nullptr);
        g->setEnabled(true);
        g->setMaximumWidth(32);
        if (m_csalad.lapozoNyilak == Nyilak::Lapoznak)
            connect(g, &QPushButton::clicked, this, [this, lepes = lepes] {
                (m_lista.fejek().*lepes)();
                if (QTableView* r = aktivRacs())
                    r->setFocus();
            });
        l->addWidget(g);
    }
    l->addWidget(ujGomb(m_csalad.alapGomb, sav, &SzamlaListaAblak::alapElrendezes));
    if (m_csalad.lapBetuGombok == SzamlaCsalad::LapBetuGombok::Gombsorban)
        lapBetuGombok({QStringLiteral("B+"), QStringLiteral("B-")}, sav, l);
    // The button exists only when a chooser was given. It passes the current invoice's avkod, or
    // an empty string when there is no current invoice.
    if (m_valasztok.egyVevoSzamlai) {
        auto* vevo = ujGomb(QStringLiteral("Egy vevő számlái"), sav, nullptr);
        vevo->setEnabled(true);
        connect(vevo, &QPushButton::clicked, this, [this] {
            const auto fej = m_lista.aktualis();
            m_valasztok.egyVevoSzamlai(fej ? fej->avkod : QString());
        });
        l->addWidget(vevo);
    }
    l->addStretch(1);
    return sav;
}

void SzamlaListaAblak::popupMenu()
{
    using platform::ui::GridMenuEntry;
    using M = SzamlaCsalad::MenuMuvelet;
    QList<GridMenuEntry> pontok;
    for (const SzamlaCsalad::MenuPont& p : m_csalad.listaMenu) {
        std::function<void()> muvelet;
        switch (p.muvelet) {
        // Nincs leaves the action empty; the entry is still added with its caption and key.
        case M::Nincs: break;
        case M::Uj: muvelet = [this] { uj(); }; break;
        case M::Modositas: muvelet = [this] { javitas(); }; break;
        case M::Nyomtatas: muvelet = [this] { nyomtatas(1); }; break;
        case M::Elonezet: muvelet = [this] { elonezet(); }; break;
        case M::AlapElrendezes: muvelet = [this] { alapElrendezes(); }; break;
        case M::AktivExport: muvelet = [this] { aktivTablazatExport(); }; break;
        case M::FejsorExport: muvelet = [this] { fejsorExport(); }; break;
        case M::Megse: muvelet = [this] { megse(); }; break;
        }
        GridMenuEntry e = GridMenuEntry::fromText(p.felirat, p.billentyu, std::move(muvelet));
        // Esc in the grids closes with the current invoice; the entry only shows the key
        e.keysShownOnly = p.muvelet == M::Megse;
        // The captions of the print entries are kept so setNyomtato can find their actions by
        // text.
        if (p.muvelet == M::Nyomtatas || p.muvelet == M::Elonezet)
            m_nyomtatoPontok << p.felirat;
        pontok << e;
    }
    QList<QAbstractItemView*> racsok;
    for (QTableView* r : m_racsok)
        racsok << r;
    // The menu is attached to the three tab grids only, not to the items grid.
    m_menu = platform::ui::buildGridMenu(this, pontok, racsok, {this});
}

void SzamlaListaAblak::setNyomtato(SzamlaLista::Nyomtato nyomtato)
{
    m_nyomtato = std::move(nyomtato);
    for (QPushButton* g : m_nyomtatoGombok)
        g->setEnabled(nyomtathato());
    for (QAction* a : m_menu->actions()) {
        if (m_nyomtatoPontok.contains(a->text()))
            a->setEnabled(nyomtathato());
    }
    // Forced printing of open invoices is offered only where the settings allow it.
    m_kenyszerGomb->setEnabled(nyomtathato()
                               && (m_csalad.kenyszerLezartat || m_b.nav_helyes_nyomtathato));
}

QPushButton* SzamlaListaAblak::gomb(const QString& felirat) const
{
    // Returns the first button created with that caption, or null when none has it.
    for (QPushButton* g : m_gombok) {
        if (g->text() == felirat)
            return g;
    }
    return nullptr;
}

QTableView* SzamlaListaAblak::racs(Lap lap) const
{
    // Lap values below Segitseg index the three grid tabs; Segitseg and any later value give null.
    return lap < Segitseg ? m_racsok[lap] : nullptr;
}

platform::ui::ColumnFilterBar* SzamlaListaAblak::szurok(Lap lap) const
{
    return lap < Segitseg ? m_szurok[lap] : nullptr;
}

void SzamlaListaAblak::szurosRacs(Lap lap, QWidget* szulo, QVBoxLayout* l)
{
    QStringList feliratok;
    QStringList mezok;
    for (const ListaOszlop& o : m_modellek[lap]->oszlopok()) {
        feliratok << o.cim;
        mezok << o.mezo;
    }
    m_szurok[lap] = new platform::ui::ColumnFilterBar(m_racsok[lap], feliratok, mezok, szulo);
    // Each filter edit is sent to oszlopSzures with the tab it came from, the column index and the
    // text.
    connect(m_szurok[lap], &platform::ui::ColumnFilterBar::filterEdited, this,
            [this, lap](int oszlop, const QString& szoveg) { oszlopSzures(lap, oszlop, szoveg); });
    // The filter bar sits directly above its grid with 1 pixel between, and the grid takes all the
    // extra height.
    l->setSpacing(1);
    l->addWidget(m_szurok[lap]);
    l->addWidget(m_racsok[lap], 1);
}

} // namespace invoicing::windows
