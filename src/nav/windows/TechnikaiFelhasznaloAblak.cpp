/*
 * Provides the dialog where the technical user's four credentials are entered, saved, reloaded and
 * tried against the online invoice service. The constructor builds the widgets in epit, and then
 * kezdoAllapot clears the fields, fills the read-only tax number and software id from the
 * settings, shows the help text and loads the stored credentials through TechnikaiFelhasznalo with
 * the key file held in m_kb. mezok gathers the fields into a Hitelesito for both saving and
 * KapcsolatTeszt. The test's picture is drawn by kepRajz and remembered in m_kep unless the result
 * asks to keep the previous one.
 */
#include "nav/windows/TechnikaiFelhasznaloAblak.h"

#include "kozos/Beallitasok.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace nav {

namespace {

// Side of the square result picture in pixels; it also fixes the label size and, divided by 8, the
// pen width (96 / 8 = 12 px).
constexpr int kKepMeret = 96;

const char* const kSugo =
    "A technikai felhasználó négy adatát (felhasználó neve, jelszava, XML aláíró kulcsa és XML "
    "cserekulcsa) a NAV online számla weboldalán lehet előállítani, miután a cég saját "
    "azonosítójával regisztrált ott.\n\n"
    "Töltse ki a négy mezőt, majd nyomja meg a \"Kapcsolódás, adatcsere teszt indítása\" "
    "gombot.\n\n"
    "Zöld pipa: a kapcsolat és az adatok rendben vannak. Piros kereszt: sikertelen.\n\n"
    "Sikeres teszt után mentse el az adatokat: ettől kezdve a számlák elkészíthetők, és "
    "emberi beavatkozás nélkül jutnak el a NAV-hoz.";

// Draws a green tick when siker is true, otherwise a red cross, on a transparent square; every
// point is a fraction of the side, so changing kKepMeret scales the drawing.
QPixmap kepRajz(bool siker)
{
    QPixmap p(kKepMeret, kKepMeret);
    p.fill(Qt::transparent);
    QPainter f(&p);
    f.setRenderHint(QPainter::Antialiasing);
    f.setPen(QPen(siker ? QColor(30, 150, 50) : QColor(200, 30, 30), kKepMeret / 8,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal m = kKepMeret;
    if (siker) {
        QPainterPath pipa;
        pipa.moveTo(m * 0.18, m * 0.55);
        pipa.lineTo(m * 0.42, m * 0.78);
        pipa.lineTo(m * 0.84, m * 0.24);
        f.drawPath(pipa);
    } else {
        f.drawLine(QPointF(m * 0.22, m * 0.22), QPointF(m * 0.78, m * 0.78));
        f.drawLine(QPointF(m * 0.78, m * 0.22), QPointF(m * 0.22, m * 0.78));
    }
    return p;
}

// Creates a line edit named nev so it can be found by object name; titkos fields also ask input
// methods not to predict or remember the text.
QLineEdit* mezo(QWidget* szulo, const char* nev, bool titkos)
{
    auto* e = new QLineEdit(szulo);
    e->setObjectName(QLatin1String(nev));
    if (titkos) {
        // Password mode also refuses copying the value out.
        e->setEchoMode(QLineEdit::Password);
        e->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData
                               | Qt::ImhNoPredictiveText);
    }
    return e;
}

// With autoDefault off, a button does not become the one Enter presses merely because it received
// focus.
QPushButton* gomb(QWidget* szulo, const char* nev, const char* felirat)
{
    auto* g = new QPushButton(QString::fromUtf8(felirat), szulo);
    g->setObjectName(QLatin1String(nev));
    g->setAutoDefault(false);
    return g;
}

} // namespace

TechnikaiFelhasznaloAblak::TechnikaiFelhasznaloAblak(platform::db::Connection& db,
                                                       const kozos::Beallitasok& beallitasok,
                                                       KliensBeallitasok kb, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(beallitasok), m_kb(std::move(kb))
{
    // An empty key file path falls back to TechnikaiFelhasznalo::alapKulcsFajl(), which later
    // loads and saves then use.
    if (m_kb.kulcsFajl.isEmpty())
        m_kb.kulcsFajl = TechnikaiFelhasznalo::alapKulcsFajl();
    // epit must run first, because kezdoAllapot writes into the widgets it creates.
    epit();
    kezdoAllapot();
}

TechnikaiFelhasznaloAblak::~TechnikaiFelhasznaloAblak() = default;

void TechnikaiFelhasznaloAblak::megnyitas(QWidget* parent, platform::db::Connection& db,
                                           const kozos::Beallitasok& beallitasok)
{
    // Passes empty KliensBeallitasok, so the default key file applies; the stack object is
    // destroyed when exec returns.
    TechnikaiFelhasznaloAblak ablak(db, beallitasok, {}, parent);
    ablak.exec();
}

void TechnikaiFelhasznaloAblak::epit()
{
    setObjectName(QStringLiteral("TechnikaiFelhasznaloAblak"));
    setWindowTitle(QStringLiteral("Online számla kapcsolati rendszer tecnikai adatainak "
                                  "beállítása és teszelése ( API V3.0 ) "));
    m_felh = mezo(this, "Ed_tecnikai_felh", false);
    m_jelszo = mezo(this, "Ed_tech_felh_jelszo", true);
    m_cserekulcs = mezo(this, "Ed_xml_cserekulcs", true);
    m_alairokulcs = mezo(this, "Ed_xml_alairo_kulcs", true);
    m_softwareid = mezo(this, "ed_softwareid", false);
    m_vevoadoszam = mezo(this, "ed_vevoadoszam", false);
    // Software id and tax number come from the settings and are only shown here, not saved by this
    // dialog.
    m_softwareid->setReadOnly(true);
    m_vevoadoszam->setReadOnly(true);

    auto* adatok = new QFormLayout;
    adatok->addRow(QStringLiteral("Technikai  felhasználó neve"), m_felh);
    adatok->addRow(QStringLiteral("Techn.felhasználó jelszava:"), m_jelszo);
    adatok->addRow(QStringLiteral("XML cserekulcs"), m_cserekulcs);
    adatok->addRow(QStringLiteral("XML alairó kulcs"), m_alairokulcs);
    adatok->addRow(QStringLiteral("Softwarerid (c18) "), m_softwareid);
    adatok->addRow(QStringLiteral("Számlakiállító adószáma (c8) "), m_vevoadoszam);

    auto* kiiras = gomb(this, "PngBitBtn_kiiras", "Tecnikai felh. adatainak mentése");
    auto* beolvasas = gomb(this, "PngBitBtn_beolvasas", "Tecnikai felh. adatainak újraolvasása");
    auto* teszt = gomb(this, "PngBitBtn1", "Kapcsolódás, adatcsere teszt indítása");
    auto* kilepes = gomb(this, "PngBitBtn2", "Kilépés");

    m_eredmeny = new QLabel(this);
    m_eredmeny->setObjectName(QStringLiteral("nav_eredmeny"));
    m_eredmeny->setFixedSize(kKepMeret, kKepMeret);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("m_tokenexchange"));
    m_memo->setReadOnly(true);

    auto* racs = new QGridLayout(this);
    racs->addLayout(adatok, 0, 0, 1, 2);
    racs->addWidget(m_eredmeny, 0, 2, Qt::AlignCenter);
    racs->addWidget(kiiras, 1, 0);
    racs->addWidget(beolvasas, 1, 1);
    racs->addWidget(teszt, 2, 0, 1, 2);
    racs->addWidget(m_memo, 3, 0, 1, 3);
    racs->addWidget(kilepes, 4, 2);
    resize(760, 520);

    connect(kiiras, &QPushButton::clicked, this, [this] { adatokMentese(); });
    connect(beolvasas, &QPushButton::clicked, this, [this] { adatokBeolvasasa(); });
    connect(teszt, &QPushButton::clicked, this, [this] { kapcsolatTeszt(); });
    connect(kilepes, &QPushButton::clicked, this, [this] { bezaras(); });
}

void TechnikaiFelhasznaloAblak::kezdoAllapot()
{
    // Clearing first leaves the four fields empty if betolt fails.
    kitolt({});
    // Only the first 8 characters of the own tax number are shown: 12345678-2-42 becomes 12345678.
    m_vevoadoszam->setText(m_b.sajat_adoszam.left(8));
    m_softwareid->setText(m_b.nav_szoftver_azonosito);
    m_memo->setPlainText(QString::fromUtf8(kSugo));
    betolt();
}

Hitelesito TechnikaiFelhasznaloAblak::mezok() const
{
    return {m_felh->text(), m_jelszo->text(), m_alairokulcs->text(), m_cserekulcs->text()};
}

void TechnikaiFelhasznaloAblak::kitolt(const Hitelesito& h)
{
    m_felh->setText(h.login);
    m_jelszo->setText(h.jelszo);
    m_alairokulcs->setText(h.alairoKulcs);
    m_cserekulcs->setText(h.csereKulcs);
}

bool TechnikaiFelhasznaloAblak::betolt()
{
    try {
        // A temporary TechnikaiFelhasznalo is built on each call with the same connection and key
        // file; its result carries the credentials and the olvashatatlan flag.
        const TechnikaiFelhasznalo::Betoltes b =
            TechnikaiFelhasznalo(m_db, m_kb.kulcsFajl).betolt();
        kitolt(b.adatok);
        // An unreadable password or key still counts as a load: whatever came back is shown, the
        // user is warned and true is returned.
        if (b.olvashatatlan)
            platform::ui::warning(
                QStringLiteral("A technikai felhasználó jelszava vagy kulcsai nem olvashatók "
                               "(hiányzik vagy más a kulcsfájl).\rAdja meg újra őket, és "
                               "mentse el az adatokat."));
        return true;
    } catch (const std::exception& e) {
        platform::ui::error(QStringLiteral("A technikai felhasználó adatai nem olvashatók: ")
                            + QString::fromUtf8(e.what()));
    }
    return false;
}

void TechnikaiFelhasznaloAblak::adatokMentese()
{
    try {
        // Saves exactly what the fields hold; no connection test is required beforehand.
        TechnikaiFelhasznalo(m_db, m_kb.kulcsFajl).ment(mezok());
    } catch (const std::exception& e) {
        platform::ui::error(QStringLiteral("Az adatok mentése nem sikerült: ")
                            + QString::fromUtf8(e.what()));
        return;
    }
    // Reached only when ment did not throw.
    platform::ui::info(QStringLiteral("Adatok kiirása megtörtént."));
}

void TechnikaiFelhasznaloAblak::adatokBeolvasasa()
{
    // A failure was already reported inside betolt, so only success needs a message here.
    if (betolt())
        platform::ui::info(QStringLiteral("Adatok beolvasás megtörtént."));
}

void TechnikaiFelhasznaloAblak::kapcsolatTeszt()
{
    // The test runs synchronously on the GUI thread, and the wait cursor marks the window as busy
    // until it returns.
    setCursor(Qt::WaitCursor);
    const KapcsolatTesztEredmeny e = KapcsolatTeszt(m_b, m_kb).teszt(mezok());
    unsetCursor();
    // The picture is set first, then the function code replaces the help text in the memo, then
    // any error message is shown in a dialog.
    kep(e.kep);
    if (e.vanFuncCode)
        m_memo->setPlainText(e.funcCode);
    if (!e.uzenet.isEmpty())
        platform::ui::error(e.uzenet);
}

void TechnikaiFelhasznaloAblak::bezaras()
{
    close();
}

void TechnikaiFelhasznaloAblak::kep(KapcsolatTesztEredmeny::Kep k)
{
    // Marad leaves both the picture and m_kep untouched, so eredmenyKep keeps reporting the last
    // test that did set a picture.
    if (k == KapcsolatTesztEredmeny::Kep::Marad)
        return;
    m_kep = k;
    m_eredmeny->setPixmap(kepRajz(k == KapcsolatTesztEredmeny::Kep::Siker));
}

} // namespace nav
