/*
 * Builds the invoice item editor dialog over a SzamlaSzerkeszto: the constructor asks the logic to
 * fill and total the invoice, builds the grid's columns from the family's line columns, lays out
 * the customer, header, optional family, seller and bottom panels, then wires every signal in
 * kapcsolas. Data moves both ways through the header: fejMutatas copies the logic's SzamlaFej and
 * customer fields into the widgets under the m_mutatas guard, while the widgets' change signals
 * call fejAtvetel, which writes them back unless that guard is set. osszesenMutatas redraws the
 * totals after any header or line change. Every way out (OK, Megszakitás, Esc, close box) goes
 * through the logic first. Dropping the invoice ends in megszakitas, which calls QDialog::reject
 * directly so the family's question is not asked twice.
 */
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"

#include "invoicing/windows/NullkulcsCella.h"
#include "kozos/windows/TetelRacs.h"
#include "platform/text/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QVBoxLayout>

namespace invoicing::windows {

namespace {

// A read-only line edit whose events reach figyelo's filter first, so a click or focus on it can
// open a picker; its text changes only from code.
QLineEdit* kattinthato(QWidget* szulo, QObject* figyelo)
{
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    e->installEventFilter(figyelo);
    return e;
}

QString osszeg(double ertek)
{
    return platform::formatNumber(ertek, 2, true);
}

} // namespace

// The panels must exist before kapcsolas connects them, and fejMutatas runs last so the freshly
// wired fields show the header the logic filled in.
SzamlaSzerkesztoAblak::SzamlaSzerkesztoAblak(SzamlaSzerkeszto& szerkeszto,
                                             SzamlaValasztok valasztok, QWidget* parent)
    : QDialog(parent), m_sz(szerkeszto), m_valasztok(std::move(valasztok))
{
    setObjectName(QStringLiteral("SzamlaSzerkesztoAblak"));
    setWindowTitle(m_sz.csalad().szerkesztoCim);
    // No close box: the dialog ends through OK or cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_sz.kitoltes();
    m_sz.osszesites();

    using O = kozos::windows::TetelOszlop;
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const auto szam = [](const QVariant& v) {
        return platform::formatNumber(platform::asNumber(v), 2, true);
    };
    const auto tort = [](const QVariant& v) {
        const double d = platform::asNumber(v);
        return d == 0 ? QString() : platform::formatNumber(d, -1);
    };
    // how a field looks in the grid; the family orders and names the columns
    const QHash<QString, O> megjelenes = {
        {QStringLiteral("KOD"), O{{}, {}, 0}},
        {QStringLiteral("ssz"), O{{}, {}, 36, false, true, jobb}},
        {QStringLiteral("CIKKSZAM"), O{{}, {}, 110, false, true}},
        {QStringLiteral("NEV"), O{{}, {}, 260, true}},
        {QStringLiteral("ijtugrato"), O{{}, {}, 26, false, true}},
        {QStringLiteral("ITJ"), O{{}, {}, 80, true}},
        {QStringLiteral("AFA"), O{{}, {}, 40, true, false, jobb, tort}},
        {QStringLiteral("RAKKOD"), O{{}, {}, 45, true}},
        {QStringLiteral("KESZLET"), O{{}, {}, 60, true, false, jobb, tort}},
        {QStringLiteral("MEGYSEG"), O{{}, {}, 40, true}},
        {QStringLiteral("EGYSEGAR"), O{{}, {}, 90, true, false, jobb, szam}},
        {QStringLiteral("LISTAAR"), O{{}, {}, 90, true, false, jobb, szam}},
        {QStringLiteral("KEDVEZMENY"), O{{}, {}, 45, true, false, jobb, tort}},
        {QStringLiteral("SZAZALEK1"), O{{}, {}, 45, true, false, jobb, tort}},
        {QStringLiteral("ertek"), O{{}, {}, 100, false, false, jobb, szam}},
        {QStringLiteral("MEGJEGYZ1"), O{{}, {}, 160, true}}};
    // Columns come in the family's order; a field missing from megjelenes gets the default look,
    // and a field the family leaves without a caption gets zero width, e.g. KOD with no caption
    // stays hidden.
    QList<O> oszlopok;
    for (const SzamlaCsalad::TetelOszlop& t : m_sz.csalad().tetelOszlopok) {
        O o = megjelenes.value(t.mezo, O{{}, {}});
        o.mezo = t.mezo;
        o.cim = t.felirat;
        if (t.felirat.isEmpty())
            o.szelesseg = 0;
        oszlopok << o;
    }
    m_racs = new kozos::windows::TetelRacs(m_sz, oszlopok, this);
    // The stored rack codes feed the width check below: the column is widened to fit them but
    // never narrowed below its set width.
    if (m_sz.csalad().tetelNullkulcs) {
        const int o = oszlopa("RAKKOD");
        auto* cella = new NullkulcsCella(m_sz.nullkulcsok(), m_racs);
        m_racs->setItemDelegateForColumn(o, cella);
        QStringList tarolt;
        for (const SzamlaTetel& t : m_sz.tetelek())
            tarolt << t.rakkod;
        m_racs->setColumnWidth(o, std::max(m_racs->columnWidth(o),
                                           cella->oszlopSzelesseg(*m_racs, tarolt)));
    }
    // The lambda captures this; the grid is a child of the dialog and is destroyed with it, so the
    // callback cannot outlive the dialog.
    m_racs->setBillentyu([this](int sor, int oszlop, const QKeyEvent& k) {
        return tetelBillentyu(sor, oszlop, k);
    });
    // one Enter takes a typed value and the step after it
    m_racs->setGepeltEnter(true);

    // The grid gets stretch 1 so that it alone takes the extra height when the dialog grows.
    auto* fo = new QVBoxLayout(this);
    auto* felso = new QHBoxLayout;
    felso->addWidget(vevoPanel(), 1);
    felso->addWidget(fejPanel(), 2);
    if (QWidget* kiallito = kiallitoPanel())
        felso->addWidget(kiallito, 1);
    fo->addLayout(felso);
    if (QWidget* csalad = csaladPanel())
        fo->addWidget(csalad);
    fo->addWidget(m_racs, 1);
    fo->addWidget(alsoSav());
    kapcsolas();
    // Enter in a field never presses a button: the dialog has no default button
    for (QPushButton* gomb : findChildren<QPushButton*>())
        gomb->setAutoDefault(false);
    // Tab out of the due date goes where its Enter goes
    setTabOrder(m_fizhat, m_sz.vonalkodOlvaso() ? static_cast<QWidget*>(m_vonalkod) : m_racs);
    fejMutatas();
    resize(1150, 660);
}

// hide() makes isVisible() false, so the closeEvent this may trigger accepts without calling
// megszakitas on the logic.
SzamlaSzerkesztoAblak::~SzamlaSzerkesztoAblak()
{
    // Hidden while the fields still stand: leaving an edited payment box reports a choice,
    // which must not reach a half-destroyed dialog.
    hide();
}

QWidget* SzamlaSzerkesztoAblak::vevoPanel()
{
    auto* doboz = new QGroupBox(QStringLiteral("Vevő"), this);
    auto* l = new QFormLayout(doboz);
    m_vevoNev = new QLineEdit(doboz);
    m_vevoNev->setReadOnly(true);
    m_vevoNev->installEventFilter(this);
    // the name over the whole panel: the long captions below leave their fields narrow
    l->addRow(new QLabel(QStringLiteral("Név:"), doboz));
    l->addRow(m_vevoNev);
    // Each pair is a customer column name and its caption; fejMutatas later fills every label
    // through vevoMezo by that column name, so a name added here needs no other code.
    const QList<QPair<const char*, QString>> mezok = {
        {"NEV2", {}},
        {"IRSZAM", QStringLiteral("Irsz.:")},
        {"VAROS", QStringLiteral("Város:")},
        {"CIM", QStringLiteral("Cím:")},
        {"TELEFAX", QStringLiteral("Telefax:")},
        {"maganszemely", QStringLiteral("A vevő magánszemély ")},
        {"csoportos_adoszam", QStringLiteral("Csop. adószám")},
        {"euadoszam", QStringLiteral("EU adószám")},
        {"kulfoldi_adoszam", QStringLiteral("Külföldi adószám")},
        {"ORSZAGKOD", QStringLiteral("Ország:")},
        {"KEDVEZMENY", m_sz.csalad().fejFeliratok.vevoPanelKedvezmeny}};
    for (const auto& [oszlop, felirat] : mezok) {
        auto* c = new QLabel(doboz);
        m_vevoMezok << qMakePair(QString::fromLatin1(oszlop), c);
        // Only ORSZAGKOD breaks the plain one-row layout: its pair is followed in m_vevoMezok by
        // an ORSZAGNEV label on the same row.
        if (QLatin1String(oszlop) != QLatin1String("ORSZAGKOD")) {
            l->addRow(felirat, c);
            continue;
        }
        // the country's name beside its code
        auto* nev = new QLabel(doboz);
        m_vevoMezok << qMakePair(QStringLiteral("ORSZAGNEV"), nev);
        auto* orszag = new QHBoxLayout;
        orszag->addWidget(c);
        orszag->addWidget(nev, 1);
        l->addRow(felirat, orszag);
    }
    m_vevok = new QPushButton(QStringLiteral("&Vevők ->"), doboz);
    // Alt+V belongs to the pop-up entry "Vevő megadása", which does what the button does: a
    // second Alt+V of the button would make the key ambiguous, and it would only move the focus
    m_vevok->setShortcut(QKeySequence());
    l->addRow(m_vevok);
    return doboz;
}

QWidget* SzamlaSzerkesztoAblak::fejPanel()
{
    auto* doboz = new QGroupBox(QStringLiteral("Számla adatai"), this);
    auto* g = new QGridLayout(doboz);
    m_rendmod = new QLineEdit(doboz);
    m_fizmod = new QComboBox(doboz);
    m_fizmod->setEditable(true);
    m_fizmod->addItems(m_sz.csalad().fizmodValasztek());
    m_telj = new kozos::windows::DatumMezo(doboz);
    m_datum = new kozos::windows::DatumMezo(doboz);
    m_fizhat = new kozos::windows::DatumMezo(doboz);
    // This must follow setEditable(true), because the combo box's inner line edit only exists
    // after that call and would otherwise miss the filter.
    fejMezoFigyeles({m_rendmod, m_fizmod, m_telj, m_datum, m_fizhat});
    m_rendszam = kattinthato(doboz, this);
    m_jarmuGomb = new QPushButton(QStringLiteral(">>>"), doboz);
    m_alvazszam = new QCheckBox(QStringLiteral("Alvázszám"), doboz);
    m_motorszam = new QCheckBox(QStringLiteral("Motorszám "), doboz);
    m_km = new QLineEdit(doboz);
    m_gyartmany = new QLineEdit(doboz);
    m_tipus = new QLineEdit(doboz);
    m_uikod = kattinthato(doboz, this);
    m_dolgozoGomb = new QPushButton(QStringLiteral(">"), doboz);
    m_dolgozoNev = kattinthato(doboz, this);
    m_kedvezmeny = new QDoubleSpinBox(doboz);
    m_kedvezmeny->setDecimals(m_sz.csalad().kedvezmenyTizedes);
    // With no decimals the range is 0 to 99; with decimals it is 0 to 99.99, so no discount ever
    // reaches 100.
    m_kedvezmeny->setRange(0, m_sz.csalad().kedvezmenyTizedes > 0 ? 99.99 : 99);
    const SzamlaCsalad::FejFeliratok& cimek = m_sz.csalad().fejFeliratok;
    // Stays null when the family has no caption for the customer's discount; sor then gets no
    // third widget and m_vevoKedvezmeny stays null, which fejMutatas checks.
    QWidget* vevoKedvezmeny = nullptr;
    if (!cimek.vevoKedvezmeny.isEmpty()) {
        vevoKedvezmeny = new QWidget(doboz);
        auto* vk = new QHBoxLayout(vevoKedvezmeny);
        vk->setContentsMargins(0, 0, 0, 0);
        m_vevoKedvezmeny = new QLineEdit(vevoKedvezmeny);
        m_vevoKedvezmeny->setReadOnly(true);
        m_vevoKedvezmeny->setFocusPolicy(Qt::NoFocus);
        m_vevoKedvezmeny->setMaximumWidth(60);
        vk->addWidget(new QLabel(cimek.vevoKedvezmeny, vevoKedvezmeny));
        vk->addWidget(m_vevoKedvezmeny);
    }
    m_egyedivevo = new QCheckBox(cimek.egyedivevo, doboz);
    m_megjegyzes = new QPlainTextEdit(doboz);
    m_megjegyzes->setMaximumHeight(70);
    m_szoveg = new QPushButton(QStringLiteral("Sz.szöveg beemelése"), doboz);
    m_autoAdatok = new QPushButton(QStringLiteral("Autó adatok a megj.be"), doboz);

    int s = 0;
    int o = 0;
    // Collects everything in the vehicle and worker column pair so a family with the seller panel
    // can hide it as one; the checkboxes and the car data button are listed by hand because they
    // are not placed by sor.
    QList<QWidget*> masodikPar = {m_alvazszam, m_motorszam, m_autoAdatok};
    // Captures s and o by reference: each call places the caption at column o, the field at o+1
    // and an optional third widget at o+2, then moves one row down; with o=3 the columns are 3, 4
    // and 5.
    const auto sor = [&](const QString& felirat, QWidget* w, QWidget* w2 = nullptr) {
        auto* cimke = new QLabel(felirat, doboz);
        g->addWidget(cimke, s, o);
        g->addWidget(w, s, o + 1);
        if (w2)
            g->addWidget(w2, s, o + 2);
        // w2 may be null here, which is why the hiding loop below checks each entry.
        if (o > 0)
            masodikPar << cimke << w << w2;
        ++s;
    };
    sor(cimek.rendmod, m_rendmod);
    sor(cimek.fizmod, m_fizmod);
    sor(cimek.telj, m_telj);
    sor(cimek.datum, m_datum);
    sor(cimek.fizhat, m_fizhat);
    sor(cimek.kedvezmeny, m_kedvezmeny, vevoKedvezmeny);
    // The first pair fills rows 0 to 5, so the custom-customer box takes row 6 across columns 0 to
    // 2.
    g->addWidget(m_egyedivevo, s++, 0, 1, 3);
    // The vehicle and the worker stand in a second column pair, so that the dialog and its
    // line grid fit a 1280 x 720 screen.
    s = 0;
    o = 3;
    sor(QStringLiteral("Rendszám"), m_rendszam, m_jarmuGomb);
    g->addWidget(m_alvazszam, s, 4);
    g->addWidget(m_motorszam, s++, 5);
    sor(cimek.km, m_km);
    sor(QStringLiteral("Gyártmány"), m_gyartmany);
    sor(cimek.tipus, m_tipus);
    sor(QStringLiteral("Dolgozó"), m_uikod, m_dolgozoGomb);
    sor(QStringLiteral("Dolgozó neve"), m_dolgozoNev);
    // s is 7 here after the second pair (vehicle row, checkbox row, then five field rows), one
    // below the first pair's last row too; lengthening only the first pair would put its rows on
    // the note's row.
    auto* megjegyzes = new QLabel(QStringLiteral("Megjegyzés"), doboz);
    g->addWidget(megjegyzes, s, 0);
    g->addWidget(m_megjegyzes, s++, 1, 1, 5);
    // a family without the note keeps the stored one as it is
    megjegyzes->setVisible(m_sz.csalad().fejMegjegyzes);
    m_megjegyzes->setVisible(m_sz.csalad().fejMegjegyzes);
    g->addWidget(m_szoveg, s, 1);
    g->addWidget(m_autoAdatok, s, 4, 1, 2);
    m_szoveg->setVisible(m_sz.csalad().szamlaszovegValasztas);
    // the seller and the second payment panel take the place of the vehicle and the worker
    if (m_sz.csalad().kiallitoEsMasodikFizetes) {
        // The hidden widgets keep their connections and their values; only their display changes.
        for (QWidget* w : masodikPar) {
            if (w)
                w->hide();
        }
    }
    return doboz;
}

void SzamlaSzerkesztoAblak::fejMezoFigyeles(const QList<QWidget*>& mezok)
{
    for (QWidget* w : mezok) {
        w->installEventFilter(this);
        // Maps each watched object to the header field it stands for: the inner line edit of a
        // combo box or date field maps to its outer widget, so the filter can treat both as the
        // same field.
        m_figyeltek.insert(w, w);
        for (QLineEdit* belso : w->findChildren<QLineEdit*>()) {
            belso->installEventFilter(this);
            m_figyeltek.insert(belso, w);
        }
    }
}

QWidget* SzamlaSzerkesztoAblak::alsoSav()
{
    auto* sav = new QWidget(this);
    auto* l = new QHBoxLayout(sav);
    m_netto = new QLabel(sav);
    m_afa = new QLabel(sav);
    m_brutto = new QLabel(sav);
    l->addWidget(new QLabel(m_sz.csalad().nettoFelirat, sav));
    l->addWidget(m_netto);
    l->addWidget(new QLabel(m_sz.csalad().fejFeliratok.afa, sav));
    l->addWidget(m_afa);
    l->addWidget(new QLabel(QStringLiteral("Fizetendő összesen: "), sav));
    l->addWidget(m_brutto);
    const QString& egyseg = m_sz.csalad().fejFeliratok.bruttoEgyseg;
    if (!egyseg.isEmpty())
        l->addWidget(new QLabel(egyseg, sav));
    l->addStretch(1);
    m_osszerteke = new QPushButton(QStringLiteral("Összértéke"), sav);
    l->addWidget(m_osszerteke);
    // The copy panel appears only when the family names copy buttons.
    if (!m_sz.csalad().masolasGombok.isEmpty())
        l->addWidget(masolasPanel(sav));
    m_ok = new QPushButton(QStringLiteral("&OK"), sav);
    m_megszakitas = new QPushButton(QStringLiteral("Megszakitás"), sav);
    m_ok->setAutoDefault(false);
    m_megszakitas->setAutoDefault(false);
    l->addWidget(m_ok);
    l->addWidget(m_megszakitas);
    return sav;
}

QGroupBox* SzamlaSzerkesztoAblak::masolasPanel(QWidget* szulo)
{
    auto* masolas = new QGroupBox(QStringLiteral("Bizonylat másolás"), szulo);
    auto* ml = new QHBoxLayout(masolas);
    using F = SzamlaBizonylatMasolas::Forras;
    const QMap<QString, F> forrasok = {{QStringLiteral("Szállitóból"), F::Szallitolevel},
                                       {QStringLiteral("Ajánlatból"), F::Ajanlat},
                                       {QStringLiteral("Munkalapból"), F::Munkalap}};
    // A caption outside the three known sources still gets a button, but no action is connected to
    // it.
    for (const QString& felirat : m_sz.csalad().masolasGombok) {
        auto* g = new QPushButton(felirat, masolas);
        g->setAutoDefault(false);
        // Only a family handed a document picker copies documents.
        g->setEnabled(bool(m_valasztok.bizonylat));
        if (forrasok.contains(felirat)) {
            connect(g, &QPushButton::clicked, this,
                    [this, f = forrasok.value(felirat)] { bizonylatMasolas(f); });
        }
        m_masolasGombok << g;
        ml->addWidget(g);
    }
    return masolas;
}

void SzamlaSzerkesztoAblak::kapcsolas()
{
    connect(m_ok, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::ok);
    connect(m_megszakitas, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::megszakitasGomb);
    connect(m_osszerteke, &QPushButton::clicked, this, [this] {
        m_sz.osszesites();
        osszesenMutatas();
    });
    connect(m_vevok, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::vevoMezoBelepes);
    connect(m_jarmuGomb, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::jarmuValasztas);
    // a family without the employee in charge shows ">" without an action
    if (m_sz.csalad().dolgozoValasztas)
        connect(m_dolgozoGomb, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::dolgozoValasztas);
    if (m_sz.csalad().szamlaszovegValasztas)
        connect(m_szoveg, &QPushButton::clicked, this, &SzamlaSzerkesztoAblak::szamlaszoveg);
    connect(m_autoAdatok, &QPushButton::clicked, this, [this] {
        if (m_sz.jarmuAdatokMegjegyzesbe())
            fejMutatas();
    });
    connect(m_racs->modell(), &kozos::windows::TetelModell::tetelValtozott, this,
            &SzamlaSzerkesztoAblak::osszesenMutatas);
    // textEdited fires only on the user's typing, not on fejMutatas's setText, so these fields
    // never echo the display back.
    for (QLineEdit* e : {m_rendmod, m_km, m_gyartmany, m_tipus})
        connect(e, &QLineEdit::textEdited, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    connect(m_fizmod, &QComboBox::currentTextChanged, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    // dateChanged, currentTextChanged, valueChanged, toggled and textChanged also fire on
    // programmatic changes; fejAtvetel ignores those while m_mutatas is set.
    for (QDateEdit* d : {m_telj, m_datum, m_fizhat})
        connect(d, &QDateEdit::dateChanged, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    // leaving the first panel's delivery date (once it took what was typed); the second
    // panel has no date rules
    connect(m_telj, &QDateEdit::editingFinished, this, [this] {
        // The header takes the typed date first so the logic's leave rule sees it; fejMutatas then
        // shows whatever dates the rule changed.
        fejAtvetel();
        m_sz.teljesitesElhagyasa();
        fejMutatas();
    });
    connect(m_kedvezmeny, &QDoubleSpinBox::valueChanged, this,
            &SzamlaSzerkesztoAblak::fejAtvetel);
    connect(m_egyedivevo, &QCheckBox::toggled, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    connect(m_megjegyzes, &QPlainTextEdit::textChanged, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    csaladKapcsolas();

    // Both entries open the customer name field; the family supplies their captions.
    const auto vevoMegadasa = [this](const QString& felirat, const QKeySequence& billentyu) {
        auto* a = new QAction(felirat, this);
        a->setShortcut(billentyu);
        connect(a, &QAction::triggered, this, &SzamlaSzerkesztoAblak::vevoMezoBelepes);
        addAction(a);
    };
    vevoMegadasa(m_sz.csalad().vevoMegadasaMenu, QKeySequence(Qt::ALT | Qt::Key_V));
    vevoMegadasa(m_sz.csalad().kilepesMenu, QKeySequence(Qt::ALT | Qt::Key_Return));
    // These entries have no connection: they only show in the pop-up menu.
    for (const QString& felirat : m_sz.csalad().szerkesztoMenuHatastalan)
        addAction(new QAction(felirat, this));
    // Esc reaches reject() through the dialog itself
    auto* vissza = new QAction(QStringLiteral("Vissza mentés nélkül"), this);
    connect(vissza, &QAction::triggered, this, &SzamlaSzerkesztoAblak::reject);
    addAction(vissza);
    // Every action added to the dialog, including the family's entries, becomes an item of the
    // right-click menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void SzamlaSzerkesztoAblak::fejMutatas()
{
    // Setting a widget below emits its change signal, e.g. setDatum on m_telj fires dateChanged
    // while m_datum still shows the old date; without this guard fejAtvetel would write those
    // stale values back over the header.
    m_mutatas = true;
    const SzamlaFej& f = m_sz.fej();
    m_vevoNev->setText(m_sz.vevoMezo(QStringLiteral("NEV1")));
    // A long name shows its start rather than its end.
    m_vevoNev->setCursorPosition(0);
    for (const auto& [oszlop, cimke] : m_vevoMezok)
        cimke->setText(m_sz.vevoMezo(oszlop));
    m_rendmod->setText(f.rendmod);
    m_fizmod->setCurrentText(f.fizmod);
    m_telj->setDatum(f.teljDat);
    m_datum->setDatum(f.datum);
    m_fizhat->setDatum(f.fizHat);
    m_rendszam->setText(f.rendszam);
    m_km->setText(f.kmoraallas);
    m_gyartmany->setText(f.gyartmany);
    m_tipus->setText(f.tipus);
    m_uikod->setText(f.uikod);
    m_dolgozoNev->setText(m_sz.dolgozoNev());
    m_kedvezmeny->setValue(f.kedvezmeny);
    if (m_vevoKedvezmeny)
        m_vevoKedvezmeny->setText(m_sz.vevoMezo(QStringLiteral("KEDVEZMENY")));
    m_egyedivevo->setChecked(f.egyedivevo);
    // Replacing the text only when it differs keeps the note's cursor and undo history while the
    // user is typing in it.
    if (m_megjegyzes->toPlainText() != f.megjegyzes)
        m_megjegyzes->setPlainText(f.megjegyzes);
    csaladMutatas();
    // The guard is cleared before the totals are drawn, so nothing in osszesenMutatas is blocked
    // by it.
    m_mutatas = false;
    osszesenMutatas();
}

void SzamlaSzerkesztoAblak::fejAtvetel()
{
    if (m_mutatas)
        return;
    // The read-only fields (registration number, worker code) are not read back: they change only
    // through their pickers.
    SzamlaFej& f = m_sz.fej();
    f.rendmod = m_rendmod->text();
    f.fizmod = m_fizmod->currentText();
    f.teljDat = m_telj->datum();
    f.datum = m_datum->datum();
    f.fizHat = m_fizhat->datum();
    f.kmoraallas = m_km->text();
    f.gyartmany = m_gyartmany->text();
    f.tipus = m_tipus->text();
    f.kedvezmeny = m_kedvezmeny->value();
    f.egyedivevo = m_egyedivevo->isChecked();
    f.megjegyzes = m_megjegyzes->toPlainText();
    csaladAtvetel();
}

void SzamlaSzerkesztoAblak::osszesenMutatas()
{
    const SzamlaSzerkeszto::Osszesen o = m_sz.osszesites();
    m_netto->setText(osszeg(o.netto));
    m_afa->setText(osszeg(o.afa));
    m_brutto->setText(osszeg(o.brutto));
    // The forint labels exist only in a currency family, and both are created together, so
    // checking one is enough.
    if (m_nettoFt) {
        m_nettoFt->setText(osszeg(o.nettoFt));
        m_afaFt->setText(osszeg(o.afaFt));
    }
}

void SzamlaSzerkesztoAblak::ok()
{
    // Text still being typed reaches the header before the logic checks it.
    fejAtvetel();
    if (!m_sz.ok()) {
        // A refused save leaves the dialog open and redraws the fields from the header as the
        // logic left it.
        fejMutatas();
        return;
    }
    accept();
}

void SzamlaSzerkesztoAblak::reject()
{
    // The dialog stays open when the answer to the family's Esc question forbids dropping.
    if (m_sz.megszakithato(m_sz.csalad().escKerdes))
        megszakitas();
}

void SzamlaSzerkesztoAblak::megszakitasGomb()
{
    if (m_sz.megszakithato(m_sz.csalad().megszakitasGombKerdes))
        megszakitas();
}

void SzamlaSzerkesztoAblak::closeEvent(QCloseEvent* event)
{
    // A hidden dialog closes without asking; a visible one asks the logic whether it may close and
    // ignores the close when refused.
    if (!isVisible() || m_sz.bezarhato()) {
        if (isVisible())
            megszakitas();
        event->accept();
        return;
    }
    event->ignore();
}

void SzamlaSzerkesztoAblak::megszakitas()
{
    m_sz.megszakitas();
    // Calls the base class directly, since the overridden reject would ask the family's question
    // again.
    QDialog::reject();
}

} // namespace invoicing::windows
