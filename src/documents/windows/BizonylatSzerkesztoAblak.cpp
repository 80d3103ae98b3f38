/*
 * Builds the document editor dialog around a BizonylatSzerkeszto and its kind's column table. The
 * constructor first has the editor fill and total the document. It then lays out a partner panel,
 * a header panel, an optional logo, the item grid and a bottom bar of totals and buttons. The kind
 * decides which header fields exist, so most header widgets are optional members left null, and
 * later loops test each pointer. kapcsolas wires user edits back to the editor through fejAtvetel
 * and fizmodValasztas and builds the kind's menu, so it has to run after every panel exists.
 */
#include "documents/windows/BizonylatSzerkesztoAblak.h"

#include "documents/windows/BizonylatOszlopok.h"
#include "kozos/windows/DatumMezo.h"
#include "kozos/windows/TetelRacs.h"
#include "platform/ui/GridMenu.h"
#include "platform/ui/NumberValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace documents::windows {

BizonylatSzerkesztoAblak::BizonylatSzerkesztoAblak(BizonylatSzerkeszto& szerkeszto,
                                                   BizonylatValasztok valasztok, Forras forras,
                                                   QWidget* parent)
    : QDialog(parent), m_sz(szerkeszto), m_fajta(szerkeszto.fajta()),
      m_oszlopok(BizonylatOszlopok::fajtaja(szerkeszto.fajta())),
      m_valasztok(std::move(valasztok)), m_forras(std::move(forras))
{
    setObjectName(QStringLiteral("BizonylatSzerkesztoAblak"));
    setWindowTitle(m_fajta.szerkesztoCim);
    // No close box: the dialog ends through OK or cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // aktualisDolgozo is an optional callback; when set, its worker is handed to the editor before
    // kitoltes and osszesites run. Those two run before the grid is built, so the grid opens on
    // filled, totalled data.
    if (m_valasztok.aktualisDolgozo)
        m_sz.aktualisDolgozo(m_valasztok.aktualisDolgozo());
    m_sz.kitoltes();
    m_sz.osszesites();

    // The grid works on m_sz directly and takes its columns from the kind's table. The callbacks
    // below route its keys and double clicks back into this dialog.
    m_racs = new kozos::windows::TetelRacs(m_sz, m_oszlopok.szerkeszto, this);
    m_racs->setBillentyu([this](int sor, int oszlop, const QKeyEvent& k) {
        return tetelBillentyu(sor, oszlop, k);
    });
    // One Enter takes a typed value and steps on, as in the invoice editors.
    m_racs->setGepeltEnter(true);
    m_racs->setDuplaKattintas(
        [this](int sor, int oszlop) { return tetelDuplaKattintas(sor, oszlop); });
    // Only kinds with zartbolBillentyuUtan set get the after-key hook.
    if (m_oszlopok.zartbolBillentyuUtan)
        m_racs->setBillentyuUtan([this] { zartOszlopElhagyasa(); });

    auto* fo = new QVBoxLayout(this);
    fo->setSpacing(4);
    auto* felso = new QHBoxLayout;
    felso->addWidget(partnerPanel(), 2);
    felso->addWidget(fejPanel(), 5);
    // The logo column appears only for kinds with szerkesztoLogo; even then the label hides itself
    // when no image is found.
    if (m_fajta.szerkesztoLogo)
        felso->addWidget(logo(), 0, Qt::AlignTop);
    fo->addLayout(felso);
    fo->addWidget(m_racs, 1);
    fo->addWidget(alsoSav());
    // kapcsolas runs once every field exists, and fejMutatas runs after it to load the header into
    // them.
    kapcsolas();
    fejMutatas();
    // Room for a task bar on a 1280 x 720 screen.
    resize(1200, 660);
}

QPushButton* BizonylatSzerkesztoAblak::ujGomb(const QString& felirat, QWidget* szulo)
{
    // setAutoDefault(false) keeps a focused button from becoming the dialog default that Enter in
    // a field would press. Each button is kept in m_gombok so gomb() can find it by caption.
    auto* g = new QPushButton(felirat, szulo);
    g->setAutoDefault(false);
    m_gombok << g;
    return g;
}

QLineEdit* BizonylatSzerkesztoAblak::partnerMezo(const QString& oszlop) const
{
    // A linear search in panel order; a column with no field gives nullptr.
    for (const auto& [nev, mezo] : m_partnerMezok) {
        if (nev == oszlop)
            return mezo;
    }
    return nullptr;
}

QPushButton* BizonylatSzerkesztoAblak::gomb(const QString& felirat) const
{
    // Compares the exact text, mnemonic ampersand included, so the OK button is found only as
    // "&OK".
    for (QPushButton* g : m_gombok) {
        if (g->text() == felirat)
            return g;
    }
    return nullptr;
}

QLineEdit* BizonylatSzerkesztoAblak::kattinthato(QWidget* szulo)
{
    // Read-only, so the user cannot type into it; its keys and focus reach this dialog's event
    // filter instead.
    auto* e = new QLineEdit(szulo);
    e->setReadOnly(true);
    e->installEventFilter(this);
    return e;
}

// Keys and focus reach the inner line edits of combo boxes and date fields too.
void BizonylatSzerkesztoAblak::mezoFigyeles(QWidget* mezo)
{
    mezo->installEventFilter(this);
    // m_figyeltek maps the widget and each of its inner line edits to the outer field, so an event
    // on a combo box's editor can be traced back to the combo box.
    m_figyeltek.insert(mezo, mezo);
    for (QLineEdit* belso : mezo->findChildren<QLineEdit*>()) {
        belso->installEventFilter(this);
        m_figyeltek.insert(belso, mezo);
    }
}

QWidget* BizonylatSzerkesztoAblak::partnerPanel()
{
    auto* doboz = new QGroupBox(m_fajta.partnerFelirat, this);
    auto* l = new QGridLayout(doboz);
    l->setVerticalSpacing(2);
    m_partnerNev = new QLineEdit(doboz);
    m_partnerNev->setReadOnly(true);
    m_partnerNev->installEventFilter(this);
    l->addWidget(m_partnerNev, 0, 0, 1, 2);
    // s is the next grid row; row 0 holds the name across both columns.
    int s = 1;
    // Entering the second name or a tax number opens the picker as the name does; the
    // address and the discount are only shown.
    const auto mezo = [&](const char* oszlop, const QString& felirat, bool valaszto) {
        auto* c = new QLineEdit(doboz);
        c->setReadOnly(true);
        // Picker fields are watched. Shown-only fields take no focus, so Tab never stops on them.
        if (valaszto)
            c->installEventFilter(this);
        else
            c->setFocusPolicy(Qt::NoFocus);
        m_partnerMezok << qMakePair(QString::fromLatin1(oszlop), c);
        l->addWidget(new QLabel(felirat, doboz), s, 0);
        l->addWidget(c, s++, 1);
    };
    mezo("NEV2", {}, true);
    mezo("IRSZAM", QStringLiteral("Irsz.:"), false);
    mezo("VAROS", QStringLiteral("Város:"), false);
    mezo("CIM", QStringLiteral("Cím:"), false);
    mezo("ADOSZAM", QStringLiteral("Adószáma"), true);
    mezo("euadoszam", QStringLiteral("EU-s adószáma"), true);
    // The partner's discount row exists only for kinds with a caption for it.
    if (!m_oszlopok.partnerKedvezmenyFelirat.isEmpty())
        mezo("KEDVEZMENY", m_oszlopok.partnerKedvezmenyFelirat, false);
    // Only receiving documents show the tax-number validity box.
    if (m_fajta.fajta == BizonylatFajta::Fajta::Bevetelezes) {
        m_adoszamErvenyes = new QCheckBox(
            QStringLiteral("A beszállító  adószámának első 8 jegye érvényes)"), doboz);
        // Shown from the supplier register, never changed here.
        m_adoszamErvenyes->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_adoszamErvenyes->setFocusPolicy(Qt::NoFocus);
        l->addWidget(m_adoszamErvenyes, s++, 0, 1, 2);
    }
    QPushButton* g = ujGomb(m_oszlopok.partnerGomb, doboz);
    // Alt+V belongs to the menu's "&Vevő  megadása", which does what the button does.
    g->setShortcut(QKeySequence());
    // The button only moves focus to m_partnerNev, whose filter handles that field; the menu's
    // PartnerMegadas entry does the same.
    connect(g, &QPushButton::clicked, this,
            [this] { m_partnerNev->setFocus(Qt::OtherFocusReason); });
    l->addWidget(g, s, 0, 1, 2);
    // The stretch below the button keeps the rows packed at the top.
    l->setRowStretch(s + 1, 1);
    return doboz;
}

QLabel* BizonylatSzerkesztoAblak::logo()
{
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("logo"));
    // Looks for logo.jpg in the settings' working directory. A missing or unreadable file gives a
    // null pixmap and the label hides; otherwise the image is scaled to fit 170 by 90 keeping its
    // shape, so 340 x 90 becomes 170 x 45.
    const QDir mappa(m_sz.beallitasok().munkakonyvtar);
    const QPixmap kep(mappa.filePath(QStringLiteral("logo.jpg")));
    if (kep.isNull())
        l->hide();
    else
        l->setPixmap(kep.scaled(170, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

QWidget* BizonylatSzerkesztoAblak::fejPanel()
{
    auto* doboz = new QGroupBox(QStringLiteral("Bizonylat adatai"), this);
    auto* g = new QGridLayout(doboz);
    g->setVerticalSpacing(2);
    // kiadas covers delivery notes and quotes, the two kinds with a vehicle, a discount and a
    // stock box.
    const bool kiadas = m_fajta.fajta == BizonylatFajta::Fajta::Szallitolevel || m_fajta.ajanlatE();
    const bool munkalap = m_fajta.munkalapE();
    int n = 0;
    // Two fields a line, so that every kind fits a small screen.
    const auto sor = [&](const QString& felirat, QWidget* w, QWidget* w2 = nullptr) {
        // Field n goes to grid row n / 2, starting at column 0 or 3: the label, then the widget,
        // which spans two columns unless a button w2 takes the third. For n = 3 that is row 1,
        // label at 3 and widget at 4.
        const int r = n / 2;
        const int c = (n % 2) * 3;
        g->addWidget(new QLabel(felirat, doboz), r, c);
        g->addWidget(w, r, c + 1, 1, w2 ? 1 : 2);
        if (w2)
            g->addWidget(w2, r, c + 2);
        ++n;
    };
    // With an empty button caption, as for delivery notes, no picker button is made and sor gets a
    // null w2, so the names widget spans two columns.
    const auto dolgozoSor = [&](const QString& felirat, const QString& gombFelirat) {
        m_dolgozoKod = kattinthato(doboz);
        m_dolgozoKod->setMaximumWidth(50);
        m_dolgozoNev = kattinthato(doboz);
        auto* d = new QWidget(doboz);
        auto* dl = new QHBoxLayout(d);
        dl->setContentsMargins(0, 0, 0, 0);
        dl->addWidget(m_dolgozoKod);
        dl->addWidget(m_dolgozoNev, 1);
        QPushButton* gomb = nullptr;
        if (!gombFelirat.isEmpty()) {
            gomb = ujGomb(gombFelirat, doboz);
            connect(gomb, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::dolgozoValasztas);
        }
        sor(felirat, d, gomb);
    };
    const auto jarmuSor = [&](const QString& felirat) {
        m_rendszam = kattinthato(doboz);
        m_rendszam->setObjectName(QStringLiteral("RENDSZAM"));
        QPushButton* gomb = ujGomb(QStringLiteral(">>>"), doboz);
        connect(gomb, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::jarmuValasztas);
        sor(felirat, m_rendszam, gomb);
    };
    // m_fizmod, m_datum and m_rendmod exist for every kind; every other field exists only in the
    // branch that places it.
    m_fizmod = new QComboBox(doboz);
    m_fizmod->setObjectName(QStringLiteral("FIZMOD"));
    m_fizmod->addItems(m_fajta.fizetesiModok);
    m_datum = new kozos::windows::DatumMezo(doboz);
    m_rendmod = new QLineEdit(doboz);
    m_rendmod->setObjectName(QStringLiteral("RENDMOD"));
    if (munkalap) {
        jarmuSor(QStringLiteral("Rendszám"));
        sor(QStringLiteral("Dátum"), m_datum);
        // Work sheets place the same RENDMOD edit under a km caption; the other kinds place it as
        // the source document below.
        sor(QStringLiteral("KM óra állás"), m_rendmod);
        m_kod = new QLineEdit(doboz);
        sor(QStringLiteral("Munkalap azonosító"), m_kod);
        m_potlFt = new QLineEdit(doboz);
        m_potlFt->setObjectName(QStringLiteral("POTL_FT"));
        m_potlFt->setValidator(platform::ui::numberValidator(m_potlFt));
        sor(QStringLiteral("Várható költség"), m_potlFt);
        m_tipus = new QLineEdit(doboz);
        sor(QStringLiteral("Tipus"), m_tipus);
        m_gyartmany = new QLineEdit(doboz);
        sor(QStringLiteral("Gyártmány"), m_gyartmany);
        dolgozoSor(QStringLiteral("Dolgozó"), QStringLiteral("Dolgozók ->"));
        sor(QStringLiteral("Fizetés módja:"), m_fizmod);
        m_kepHelye = new QLineEdit(doboz);
        QPushButton* kep = ujGomb(QStringLiteral("Kép csatolása"), doboz);
        connect(kep, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::kepCsatolas);
        sor(QStringLiteral("Kép helye"), m_kepHelye, kep);
    } else {
        if (kiadas) {
            dolgozoSor(m_fajta.ajanlatE() ? QStringLiteral("Dolgozó:")
                                         : QStringLiteral("Dolgozó kódja és neve"),
                       m_fajta.ajanlatE() ? QStringLiteral(">") : QString());
            jarmuSor(m_fajta.ajanlatE() ? QStringLiteral("Autó rendszáma:")
                                       : QStringLiteral("Rendszám"));
            m_km = new QLineEdit(doboz);
            sor(QStringLiteral("Km.óraállás"), m_km);
            m_gyartmany = new QLineEdit(doboz);
            sor(QStringLiteral("Gyártmány"), m_gyartmany);
            m_tipus = new QLineEdit(doboz);
            sor(QStringLiteral("Tipus"), m_tipus);
            m_kedvezmeny = new QSpinBox(doboz);
            m_kedvezmeny->setRange(0, 100);
            sor(m_fajta.ajanlatE() ? QStringLiteral("Aktuális ked.:")
                                  : QStringLiteral("Szállitón aktuális kedvezmény:"),
                m_kedvezmeny);
        }
        sor(QStringLiteral("Eredet bizonylat"), m_rendmod);
        sor(QStringLiteral("Fizetés módja:"), m_fizmod);
        m_telj = new kozos::windows::DatumMezo(doboz);
        sor(m_fajta.fajta == BizonylatFajta::Fajta::Szallitolevel
                ? QStringLiteral("Teljesités dátuma:")
                : QStringLiteral("Teljesítés dátuma:"),
            m_telj);
        sor(m_oszlopok.keltFelirat, m_datum);
        m_fizhat = new kozos::windows::DatumMezo(doboz);
        m_fizhat->setObjectName(QStringLiteral("FIZ_HAT"));
        sor(QStringLiteral("Fizetési határidő:"), m_fizhat);
    }
    // (n + 1) / 2 is the first row after the fields, rounding up an odd count: 11 fields fill rows
    // 0 to 5, so r starts at 6.
    int r = (n + 1) / 2;
    if (kiadas) {
        m_egyedivevo = new QCheckBox(
            m_fajta.ajanlatE() ? QStringLiteral("Az eladott anyagok csökkentik a raktárkészletet.")
                              : QStringLiteral("A kiadott anyagok csökentik a raktárkészletet."),
            doboz);
        // The box spans all six grid columns, both field pairs.
        g->addWidget(m_egyedivevo, r++, 0, 1, 6);
    }
    if (kiadas || munkalap) {
        m_szoveg = new QPlainTextEdit(doboz);
        m_szoveg->setMaximumHeight(52);
        g->addWidget(new QLabel(munkalap ? QStringLiteral("Hiba szöveges leírása")
                                         : QStringLiteral("Megjegyzés"),
                                doboz),
                     r, 0);
        g->addWidget(m_szoveg, r, 1, 1, 5);
        ++r;
    }
    g->setRowStretch(r, 1);
    // Enter moves on in every field of a work sheet's header, the pickers' fields too.
    if (munkalap) {
        for (QWidget* w : {static_cast<QWidget*>(m_rendszam), static_cast<QWidget*>(m_dolgozoKod),
                           static_cast<QWidget*>(m_dolgozoNev), static_cast<QWidget*>(m_szoveg)})
            mezoFigyeles(w);
        mezoFigyeles(m_partnerNev);
        for (const auto& [oszlop, mezo] : m_partnerMezok) {
            // Only the focusable partner fields, the ones that open the picker, are added.
            if (mezo->focusPolicy() != Qt::NoFocus)
                mezoFigyeles(mezo);
        }
    }
    // Fields that this kind never created are still null here and are skipped by the test below.
    for (QWidget* w : {static_cast<QWidget*>(m_rendmod), static_cast<QWidget*>(m_fizmod),
                       static_cast<QWidget*>(m_telj), static_cast<QWidget*>(m_datum),
                       static_cast<QWidget*>(m_fizhat), static_cast<QWidget*>(m_km),
                       static_cast<QWidget*>(m_gyartmany), static_cast<QWidget*>(m_tipus),
                       static_cast<QWidget*>(m_kod), static_cast<QWidget*>(m_potlFt),
                       static_cast<QWidget*>(m_kepHelye), static_cast<QWidget*>(m_kedvezmeny)}) {
        if (w)
            mezoFigyeles(w);
    }
    return doboz;
}

QWidget* BizonylatSzerkesztoAblak::alsoSav()
{
    auto* sav = new QWidget(this);
    auto* l = new QHBoxLayout(sav);
    l->setContentsMargins(0, 0, 0, 0);
    m_netto = new QLabel(sav);
    m_afa = new QLabel(sav);
    m_brutto = new QLabel(sav);
    l->addWidget(new QLabel(m_oszlopok.nettoFelirat, sav));
    l->addWidget(m_netto);
    l->addWidget(new QLabel(m_oszlopok.afaFelirat, sav));
    l->addWidget(m_afa);
    l->addWidget(new QLabel(m_oszlopok.bruttoFelirat, sav));
    l->addWidget(m_brutto);
    l->addWidget(new QLabel(QStringLiteral("Ft"), sav));
    l->addStretch(1);
    QPushButton* osszerteke = ujGomb(QStringLiteral("Összértéke"), sav);
    connect(osszerteke, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::osszesenMutatas);
    l->addWidget(osszerteke);
    // Only delivery notes offer copying from another kind's document through masolas.
    if (m_fajta.fajta == BizonylatFajta::Fajta::Szallitolevel) {
        QPushButton* bev = ujGomb(QStringLiteral("Bevételből"), sav);
        connect(bev, &QPushButton::clicked, this,
                [this] { masolas(BizonylatFajta::bevetelezes()); });
        QPushButton* aja = ujGomb(QStringLiteral("Ajánlatból"), sav);
        connect(aja, &QPushButton::clicked, this, [this] { masolas(BizonylatFajta::ajanlat()); });
        l->addWidget(bev);
        l->addWidget(aja);
    }
    // m_rendszam exists only where jarmuSor ran: delivery notes, quotes and work sheets. Work
    // sheets are left out of this button.
    if (m_rendszam && !m_fajta.munkalapE()) {
        QPushButton* auto_ = ujGomb(QStringLiteral("Autó adatok a megj.be"), sav);
        connect(auto_, &QPushButton::clicked, this, [this] {
            // The typed header reaches the editor first so the vehicle data is taken from current
            // values. The header is redrawn only when jarmuAdatokMegjegyzesbe returns true.
            fejAtvetel();
            if (m_sz.jarmuAdatokMegjegyzesbe())
                fejMutatas();
        });
        l->addWidget(auto_);
    }
    QPushButton* ok = ujGomb(QStringLiteral("&OK"), sav);
    connect(ok, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::ok);
    QPushButton* megszakitas = ujGomb(QStringLiteral("Megszakitás"), sav);
    connect(megszakitas, &QPushButton::clicked, this, &BizonylatSzerkesztoAblak::reject);
    l->addWidget(ok);
    l->addWidget(megszakitas);
    return sav;
}

void BizonylatSzerkesztoAblak::kapcsolas()
{
    // Every item change refreshes the totals.
    connect(m_racs->modell(), &kozos::windows::TetelModell::tetelValtozott, this,
            &BizonylatSzerkesztoAblak::osszesenMutatas);
    // Any of these edits may be null for this kind. textEdited fires only on user typing, not on
    // text set by code, so loading the header does not send it back.
    for (QLineEdit* e : {m_kod, m_rendmod, m_km, m_gyartmany, m_tipus, m_potlFt, m_kepHelye}) {
        if (e)
            connect(e, &QLineEdit::textEdited, this, &BizonylatSzerkesztoAblak::fejAtvetel);
    }
    // The box is the header's mode: a choice in it is what the document stores.
    connect(m_fizmod, &QComboBox::currentTextChanged, this, [this](const QString& fizmod) {
        // While m_mutatas is set, a change of the box is not passed to the editor.
        if (!m_mutatas)
            m_sz.fizmodValasztas(fizmod);
    });
    // Unlike textEdited, dateChanged also fires when a date is set by code.
    for (kozos::windows::DatumMezo* d : {m_telj, m_datum, m_fizhat}) {
        if (d)
            connect(d, &QDateEdit::dateChanged, this, &BizonylatSzerkesztoAblak::fejAtvetel);
    }
    if (m_kedvezmeny)
        connect(m_kedvezmeny, &QSpinBox::valueChanged, this, &BizonylatSzerkesztoAblak::fejAtvetel);
    if (m_egyedivevo)
        connect(m_egyedivevo, &QCheckBox::toggled, this, &BizonylatSzerkesztoAblak::fejAtvetel);
    if (m_szoveg)
        connect(m_szoveg, &QPlainTextEdit::textChanged, this, &BizonylatSzerkesztoAblak::fejAtvetel);

    popupMenu();
}

// The kind's menu; Esc reaches reject() through the dialog itself.
void BizonylatSzerkesztoAblak::popupMenu()
{
    QList<platform::ui::GridMenuEntry> pontok;
    for (const SzerkesztoMenuPont& p : m_fajta.szerkesztoMenu) {
        std::function<void()> parancs;
        // Only these two commands get an action; every other entry gets an empty std::function.
        if (p.parancs == SzerkesztoParancs::Megszakitas)
            parancs = [this] { reject(); };
        else if (p.parancs == SzerkesztoParancs::PartnerMegadas)
            parancs = [this] { m_partnerNev->setFocus(Qt::ShortcutFocusReason); };
        auto pont = platform::ui::GridMenuEntry::fromText(p.felirat, p.billentyu, parancs);
        pont.keysShownOnly = p.parancs == SzerkesztoParancs::Megszakitas;
        pontok << pont;
    }
    m_menu = platform::ui::buildGridMenu(this, pontok, {}, {this});
    platform::ui::attachWindowMenu(m_menu, this);
}

} // namespace documents::windows
