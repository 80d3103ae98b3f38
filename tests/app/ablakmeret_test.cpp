// Every window of the program opened offscreen as the program opens it, checked against a
// 1280 x 720 screen less its task bar.
#include "app/windows/Cimlap.h"
#include "app/windows/Fooldal.h"
#include "app/windows/Nevjegy.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaSzerkeszto.h"
#include "invoicing/SzamlaTar.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"
#include "kozos/BeallitasBetolto.h"
#include "kozos/Hangjelzes.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "kozos/windows/UzenetAblak.h"
#include "kozos/windows/VarakozasAblak.h"
#include "masterdata/Torzsek.h"
#include "masterdata/Torzsleirok.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "masterdata/windows/KatalogusAblakMunkak.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KodlistaBevitel.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "masterdata/windows/Torzsablakok.h"
#include "nav/windows/NavDiagnosztikaAblak.h"
#include "nav/windows/SemaHibaAblak.h"
#include "nav/windows/TechnikaiFelhasznaloAblak.h"
#include "nav/windows/UtemezoAblak.h"
#include "shell/windows/BeallitasAblak.h"
#include "shell/windows/MentesAblak.h"
#include "shell/windows/NaptarAblak.h"
#include "shell/windows/TablaBongeszoAblak.h"
#include "shell/windows/VisszatoltesAblak.h"
#include "support/AblakMeret.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFont>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <tuple>

using masterdata::Torzs;

namespace {

// A player that does nothing, so Hangjelzes can be built without any sound device.
class NemaLejatszo : public platform::sound::Player {
public:
    void play(const QString&) override {}
};

// What the windows are made over: a database with the settings row and a few rows in the
// registers, the register windows as the program makes them, and the shared state.
struct Kornyezet {
    // The order matters: the schema comes first, then the settings, then the rows, and only then
    // the registers and their windows, which read the rows.
    Kornyezet()
    {
        t.upgrade();
        kozos::BeallitasBetolto(db, b).mindetBetolt();
        // Set after the settings are loaded, so loading cannot overwrite the temporary working
        // directory.
        b.munkakonyvtar = mappa.path();
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS) VALUES "
                "('00001', 'Kovács Autó Kft.', 'Fő utca 1.', '6000', 'Kecskemét')");
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA, ELADAR, TIPUS) VALUES "
                "('00121', 'Olajszűrő', '27', 1000, 'A')");
        // The work row points at the part row '00121' above, which the MunkaBevitel case looks up
        // in the catalogue.
        db.exec("INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, AFA, ELADAR, KESZLET, TIPUS) "
                "VALUES ('00001', '00121', 'Olajcsere', '27', 10000, 1.5, 'M')");
        torzsek = std::make_unique<masterdata::Torzsek>(db);
        ablakok = std::make_unique<masterdata::windows::Torzsablakok>(*torzsek, b, sor,
                                                                      [](const QString&) {});
    }

    // Members are built in declaration order, so this is built first and destroyed last.
    ScriptedMessages uzenetek;
    QTemporaryDir mappa;
    TestDatabase t;
    // Declared after `t`, so the reference is taken only after the test database exists.
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    kozos::Muveletsor sor;
    NemaLejatszo lejatszo;
    // Built after both `db` and `lejatszo`, which it is given.
    kozos::Hangjelzes hangok{db, lejatszo};
    std::unique_ptr<masterdata::Torzsek> torzsek;
    std::unique_ptr<masterdata::windows::Torzsablakok> ablakok;
};

// The faults of the modal dialog that `nyitas` opens; the dialog is then cancelled.
QStringList modalisHibai(const std::function<void()>& nyitas)
{
    // This start value is replaced only when the answer runs. A dialog that never opens therefore
    // fails the case instead of passing it.
    QStringList hibak{QStringLiteral("nem nyílt ablak")};
    modalValasz([&] {
        QWidget* d = QApplication::activeModalWidget();
        hibak = ablakMeretHibak(*d);
        // Rejecting a QDialog makes its exec return. Any other modal widget is closed instead.
        if (auto* p = qobject_cast<QDialog*>(d))
            p->reject();
        else
            d->close();
    });
    // Runs after the answer is queued, because `nyitas` blocks until the dialog is cancelled.
    nyitas();
    return hibak;
}

// A register window as opened; with its edit panel open too, when it has one.
QStringList regiszter(Kornyezet& k, Torzs torzs)
{
    // The window is checked as opened and hidden. When it has an edit panel, it is shown again
    // with a new row in the panel and checked once more. Panel and window are then hidden, so the
    // shared environment stays as later cases expect.
    masterdata::windows::RegisterAblak& a = k.ablakok->ablak(torzs);
    QStringList hibak = ablakMeretHibak(a);
    if (masterdata::windows::SzerkesztoPanel* panel = a.panel()) {
        a.show();
        panel->uj();
        hibak << ablakMeretHibak(a);
        panel->elrejt();
        a.hide();
    }
    return hibak;
}

// An entry dialog as the register's "new row" command opens it.
QStringList bevitel(Kornyezet& k, Torzs torzs)
{
    // The register's `uj` opens the entry dialog modally, and that dialog is checked and
    // cancelled.
    return modalisHibai([&] { k.ablakok->ablak(torzs).uj(); });
}

// Builds the window from the given arguments, checks it without showing it, and destroys it on
// return.
template <typename Ablak, typename... Args>
QStringList sima(Args&&... args)
{
    Ablak a(std::forward<Args>(args)...);
    return ablakMeretHibak(a);
}

// A working directory of a developer's machine: no daily backup when the main window closes.
QString fejlesztoiMappa(const QTemporaryDir& mappa)
{
    // The marker file is created empty, and the ini in the same directory names it under
    // "mentes/fejlesztoi_jelzo".
    QFile jelzo(mappa.filePath("fejleszto"));
    jelzo.open(QIODevice::WriteOnly);
    QSettings ini(mappa.filePath("muhely.ini"), QSettings::IniFormat);
    ini.setValue("mentes/fejlesztoi_jelzo", mappa.filePath("fejleszto"));
    return mappa.path();
}

// Only the customer chooser is set, and it always answers that nothing was chosen.
invoicing::windows::SzamlaValasztok nincsValaszto()
{
    invoicing::windows::SzamlaValasztok v;
    v.vevo = [](const QString&) -> std::optional<masterdata::Valasz> { return std::nullopt; };
    return v;
}

QStringList szamlaLista(Kornyezet& k, const invoicing::SzamlaCsalad& csalad)
{
    return sima<invoicing::windows::SzamlaListaAblak>(k.db, k.b, csalad, nincsValaszto(),
                                                      invoicing::NavKapcsolat{});
}

QStringList szamlaSzerkeszto(Kornyezet& k, const invoicing::SzamlaCsalad& csalad)
{
    // A header is stored first, so the editor opens over a saved invoice with a real id.
    invoicing::SzamlaFej f;
    f.kod = QStringLiteral("9999-00001");
    f.egyedivevo = true;
    f.fizmod = QStringLiteral("Készpénz");
    // Invoice date, fulfilment date and payment deadline are all set to the same day.
    f.datum = f.teljDat = f.fizHat = QDate(2024, 3, 5);
    f.id = invoicing::SzamlaTar(k.db, csalad).ujFej(f);
    invoicing::SzamlaSzerkeszto logika(k.db, k.b, csalad, QStringLiteral("MOD"), f, {});
    return sima<invoicing::windows::SzamlaSzerkesztoAblak>(logika, nincsValaszto());
}

// One window to check: its name is used for the test names and for printing.
struct Eset {
    const char* nev;
    std::function<QStringList(Kornyezet&)> hibak;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Eset& e, std::ostream* os)
{
    *os << e.nev;
}

// Every case builds its window over the shared environment and returns its faults. An empty list
// means the window fits.
const Eset kEsetek[] = {
    {"Fooldal",
     [](Kornyezet&) {
         // A directory of its own, deleted when the case ends, so the marker never reaches the
         // shared working directory.
         QTemporaryDir mappa;
         app::Fooldal f(fejlesztoiMappa(mappa));
         return ablakMeretHibak(f);
     }},
    {"Cimlap", [](Kornyezet& k) { return sima<app::Cimlap>(k.mappa.path()); }},
    {"Nevjegy", [](Kornyezet& k) { return sima<app::Nevjegy>(k.b); }},
    {"Varosok", [](Kornyezet& k) { return regiszter(k, Torzs::Varosok); }},
    {"Orszagok", [](Kornyezet& k) { return regiszter(k, Torzs::Orszagok); }},
    {"Itjsztj", [](Kornyezet& k) { return regiszter(k, Torzs::Itjsztj); }},
    {"Gyartok", [](Kornyezet& k) { return regiszter(k, Torzs::Gyartok); }},
    {"Tipusok", [](Kornyezet& k) { return regiszter(k, Torzs::Tipusok); }},
    {"Szinkodok", [](Kornyezet& k) { return regiszter(k, Torzs::Szinkodok); }},
    {"Dolgozok", [](Kornyezet& k) { return regiszter(k, Torzs::Dolgozok); }},
    {"Szamlaszovegek", [](Kornyezet& k) { return regiszter(k, Torzs::Szamlaszovegek); }},
    {"Afakulcsok", [](Kornyezet& k) { return regiszter(k, Torzs::Afakulcsok); }},
    {"Cikktorzs", [](Kornyezet& k) { return regiszter(k, Torzs::Cikktorzs); }},
    {"Ugyfelek", [](Kornyezet& k) { return regiszter(k, Torzs::Ugyfelek); }},
    {"Eladok", [](Kornyezet& k) { return regiszter(k, Torzs::Eladok); }},
    {"Autok", [](Kornyezet& k) { return regiszter(k, Torzs::Autok); }},
    {"UgyfelBevitel", [](Kornyezet& k) { return bevitel(k, Torzs::Ugyfelek); }},
    {"EladoBevitel", [](Kornyezet& k) { return bevitel(k, Torzs::Eladok); }},
    {"JarmuBevitel", [](Kornyezet& k) { return bevitel(k, Torzs::Autok); }},
    {"CikkBevitel", [](Kornyezet& k) { return bevitel(k, Torzs::Cikktorzs); }},
    {"KodlistaBevitel", [](Kornyezet& k) { return bevitel(k, Torzs::Gyartok); }},
    {"MunkaBevitel",
     [](Kornyezet& k) {
         // The catalogue opens modally. Its answer moves to part "00121", opens and checks the
         // work entry dialog from the work bar, then cancels the catalogue.
         masterdata::windows::KatalogusAblak& kat = k.ablakok->katalogus();
         QStringList hibak{QStringLiteral("nem nyílt ablak")};
         modalValasz([&] {
             kat.kurzor().keresPontosan("KOD", "00121");
             hibak = modalisHibai([&] { kat.munkaSav()->kezelo()->uj->click(); });
             kat.kezelo()->megse->click();
         });
         // Called after the answer is queued, since it blocks until "megse" is clicked.
         kat.megnyitas();
         return hibak;
     }},
    {"BeallitasAblak",
     [](Kornyezet& k) { return sima<shell::BeallitasAblak>(k.db, k.b, k.hangok, QString()); }},
    {"MentesAblak", [](Kornyezet& k) { return sima<shell::MentesAblak>(k.db, k.b); }},
    {"VisszatoltesAblak", [](Kornyezet& k) { return sima<shell::VisszatoltesAblak>(k.db, k.b); }},
    {"TablaBongeszoAblak", [](Kornyezet& k) { return sima<shell::TablaBongeszoAblak>(k.db); }},
    {"NaptarAblak", [](Kornyezet& k) { return sima<shell::NaptarAblak>(k.db, k.b); }},
    {"DatumtartomanyAblak", [](Kornyezet&) { return sima<kozos::DatumtartomanyAblak>(); }},
    {"VarakozasAblak", [](Kornyezet&) { return sima<kozos::VarakozasAblak>(); }},
    {"UzenetAblak",
     [](Kornyezet&) {
         // The current handler is set aside and the window handler installed. The old handler is
         // put back afterwards, so later cases keep the handler the environment set up.
         const auto elozo = platform::ui::setMessageHandler({});
         kozos::uzenetablakokTelepitese();
         QString szoveg;
         // Twelve long lines joined by "\r" make a tall message box, testing that it still fits.
         for (int i = 1; i <= 12; ++i)
             szoveg += QStringLiteral("%1. sor: a számla nem menthető, mert hiányzik egy adata.\r")
                           .arg(i);
         const QStringList hibak = modalisHibai([&] { platform::ui::warning(szoveg); });
         platform::ui::setMessageHandler(elozo);
         return hibak;
     }},
    {"SzamlaListaAblak",
     [](Kornyezet& k) { return szamlaLista(k, invoicing::SzamlaCsalad::belfoldi()); }},
    {"DevizasSzamlaListaAblak",
     [](Kornyezet& k) { return szamlaLista(k, invoicing::SzamlaCsalad::devizas()); }},
    {"FadSzamlaListaAblak",
     [](Kornyezet& k) { return szamlaLista(k, invoicing::SzamlaCsalad::fad()); }},
    {"SzamlaSzerkesztoAblak",
     [](Kornyezet& k) { return szamlaSzerkeszto(k, invoicing::SzamlaCsalad::belfoldi()); }},
    {"DevizasSzamlaSzerkesztoAblak",
     [](Kornyezet& k) { return szamlaSzerkeszto(k, invoicing::SzamlaCsalad::devizas()); }},
    {"FadSzamlaSzerkesztoAblak",
     [](Kornyezet& k) { return szamlaSzerkeszto(k, invoicing::SzamlaCsalad::fad()); }},
    {"TechnikaiFelhasznaloAblak",
     [](Kornyezet& k) { return sima<nav::TechnikaiFelhasznaloAblak>(k.db, k.b); }},
    {"UtemezoAblak", [](Kornyezet& k) { return sima<nav::UtemezoAblak>(k.db, k.b); }},
    {"SemaHibaAblak",
     [](Kornyezet&) {
         // Forty errors make the list long enough to test that the window does not grow off the
         // screen.
         nav::SemaHibaAblak a;
         QStringList hibak;
         for (int i = 1; i <= 40; ++i)
             hibak << QStringLiteral("%1. hiba: az elem tartalma nem felel meg a sémának").arg(i);
         a.beallit(hibak);
         return ablakMeretHibak(a);
     }},
    {"NavDiagnosztikaAblak",
     [](Kornyezet& k) { return sima<nav::NavDiagnosztikaAblak>(k.db, k.b); }},
};

// The font of this machine (0) and the larger one of a usual desktop.
constexpr qreal kBetumeretek[] = {0, 11};

// Parameters are a case and a font size, so every window is checked with both fonts.
class AblakMeretTest : public ::testing::TestWithParam<std::tuple<Eset, qreal>> {
protected:
    // Built once for the whole suite, so every case and font size shares one database and one set
    // of register windows.
    static void SetUpTestSuite() { s_kornyezet = new Kornyezet; }
    static void TearDownTestSuite()
    {
        delete s_kornyezet;
        s_kornyezet = nullptr;
    }
    static Kornyezet* s_kornyezet;
};

Kornyezet* AblakMeretTest::s_kornyezet = nullptr;

} // namespace

TEST_P(AblakMeretTest, the_window_fits_a_1280x720_screen_with_every_control_in_reach)
{
    const auto& [eset, pont] = GetParam();
    const QFont eredeti = QApplication::font();
    // Puts the application font back even when the case fails.
    const auto visszaallitas = qScopeGuard([&] { QApplication::setFont(eredeti); });
    // A size of 0 keeps the machine's own font.
    if (pont > 0) {
        QFont betu = eredeti;
        betu.setPointSizeF(pont);
        QApplication::setFont(betu);
    }

    const QStringList hibak = eset.hibak(*s_kornyezet);

    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ablakok, AblakMeretTest,
    ::testing::Combine(::testing::ValuesIn(kEsetek), ::testing::ValuesIn(kBetumeretek)),
    [](const ::testing::TestParamInfo<std::tuple<Eset, qreal>>& i) {
        // For example "Fooldal" for size 0 and "Fooldal_11pt" for size 11.
        const qreal pont = std::get<1>(i.param);
        return std::string(std::get<0>(i.param).nev)
               + (pont > 0 ? "_" + std::to_string(int(pont)) + "pt" : std::string());
    });

// The check itself: a dialog whose buttons fall below the screen, or sit clipped in a
// panel too small for them, is caught and the button named; a button a scroll area can
// bring into view is not, unless that scroll area cannot scroll that way.
TEST(AblakMeretHibak, names_what_falls_off_the_screen_or_out_of_its_panel)
{
    // A dialog 900 high cannot fit a 720-high screen, and its button at y 860 falls below the
    // screen.
    QDialog magas;
    magas.resize(600, 900);
    auto* lent = new QPushButton(QStringLiteral("&Mégse"), &magas);
    lent->setGeometry(10, 860, 80, 30);
    QDialog szuk;
    szuk.resize(400, 300);
    auto* panel = new QWidget(&szuk);
    // The panel is 100 wide, but "OK" spans x 60 to 140, so it is clipped by its panel.
    panel->setGeometry(0, 0, 100, 40);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setGeometry(60, 5, 80, 30);
    // Hidden and outside the dialog, yet not reported, because only visible controls count.
    auto* rejtett = new QPushButton(QStringLiteral("Rejtett"), &szuk);
    rejtett->setGeometry(500, 5, 80, 30);
    rejtett->hide();
    // Each area shows 100 of its 400-high content, and its button sits at y 350. With the bar as
    // needed, the button can be scrolled into view; with the bar always off, it cannot.
    const auto gorgeto = [&szuk](Qt::ScrollBarPolicy fuggoleges, const QString& felirat) {
        auto* terulet = new QScrollArea(&szuk);
        terulet->setGeometry(0, 100, 200, 100);
        terulet->setVerticalScrollBarPolicy(fuggoleges);
        auto* tartalom = new QWidget;
        tartalom->resize(180, 400);
        (new QPushButton(felirat, tartalom))->setGeometry(10, 350, 80, 30);
        terulet->setWidget(tartalom);
    };
    gorgeto(Qt::ScrollBarAsNeeded, QStringLiteral("Görgetve"));
    gorgeto(Qt::ScrollBarAlwaysOff, QStringLiteral("Elérhetetlen"));

    const QStringList magasHibai = ablakMeretHibak(magas);
    const QStringList szukHibai = ablakMeretHibak(szuk);

    // Exactly two faults are expected: the size of the tall dialog and its button. For the narrow
    // dialog they are the clipped "OK" and the unscrollable button.
    ASSERT_EQ(magasHibai.size(), 2) << magasHibai.join('\n').toStdString();
    EXPECT_EQ(magasHibai[0], QStringLiteral("meret 600x900"));
    EXPECT_TRUE(magasHibai[1].contains(QStringLiteral("\"Mégse\" (QPushButton)")));
    ASSERT_EQ(szukHibai.size(), 2) << szukHibai.join('\n').toStdString();
    EXPECT_TRUE(szukHibai[0].startsWith(QStringLiteral("nem fér ki: \"OK\" (QPushButton)")));
    EXPECT_TRUE(szukHibai[1].startsWith(
        QStringLiteral("nem görgethető elő: \"Elérhetetlen\" (QPushButton)")));
}
