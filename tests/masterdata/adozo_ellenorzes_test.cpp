/*
 * Tests the taxpayer check with a scripted lookup, both called directly and through the register
 * windows and entry dialogs. The fixture seeds one customer whose NAV columns hold old values, and
 * one seller with no tax number. lekerdezo() hands out a callable that records each asked number
 * in kerdezett and answers with whatever valasz holds at that moment, so a test changes valasz
 * before the click or call that asks. Each test then compares the answer, the customer row read
 * back through ugyfel() and the shown messages.
 */
#include "masterdata/AdozoEllenorzes.h"
#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/EladoBevitel.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/PartnerAblak.h"
#include "masterdata/windows/UgyfelBevitel.h"
#include "support/ModalValasz.h"
#include "TorzsAblakTeszt.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

using namespace masterdata;
using namespace masterdata::windows;
using A = kozos::AdozoValasz::Allapot;

/// The taxpayer query as the registers use it, with the tax authority's answers scripted.
class AdozoEllenorzesTest : public TorzsAblakTeszt {
protected:
    void adatok() override
    {
        // The customer starts unvalidated with informacio_nav 'régi adat', so a test can tell a
        // written row from a kept one; the group tax number is there for the group query test.
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, ADOSZAM, csoportos_adoszam, ORSZAGKOD, "
                "adoszama_ervenyes, nav_kategoria, informacio_nav) VALUES "
                "('00001', 'Zeta Kft', 'Fő u. 1.', '12345676-4-13', '17781234-5-44', 'HU', 0, "
                "'', 'régi adat')");
        // The seller has an empty tax number; the window test types one into its dialog before
        // asking.
        db.exec("INSERT INTO eladok (KOD, NEV1, ADOSZAM) VALUES ('00001', 'Alfa Bt', '')");
    }

    // Each call appends the asked number to kerdezett and returns a copy of the current valasz
    // with torzsszam set to the number's first 8 characters, e.g. "12345676-4-13" gives
    // "12345676".
    kozos::AdozoLekerdezo lekerdezo()
    {
        return [this](const QString& adoszam) {
            kerdezett << adoszam;
            kozos::AdozoValasz v = valasz;
            v.torzsszam = adoszam.left(8);
            return v;
        };
    }

    // The column name is spliced into the SQL, so only literal column names are passed here.
    QVariant ugyfel(const char* oszlop)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM ugyfelek WHERE KOD = '00001'")
                             .arg(QLatin1String(oszlop)));
    }

    // No WHERE clause: this relies on the customer table holding just the seeded row.
    qlonglong ugyfelKulcs() { return db.scalar("SELECT id FROM ugyfelek").toLongLong(); }

    // The default answer is a valid one with an info text and the message the windows show; tests
    // change allapot or replace the whole answer.
    kozos::AdozoValasz valasz{A::Ervenyes, {}, QStringLiteral(" 2019-12-31 ZETA KFT"),
                              QStringLiteral("Az adószám érvényes.")};
    QStringList kerdezett;
};

TEST_F(AdozoEllenorzesTest, an_answer_writes_the_row_and_no_answer_keeps_what_is_stored)
{
    struct Eset {
        const char* nev;
        A allapot;
        // expected
        bool idopont;
        const char* ervenyes;
        const char* info;
        const char* kategoria;
    };
    // Only a valid answer sets the flag to 1 and writes the info; "not known" stamps the time and
    // clears the info; a failed query stamps the time but keeps the old info; a malformed number
    // leaves the stamp NULL and keeps everything. No state touches the category.
    const Eset esetek[] = {
        {"érvényes", A::Ervenyes, true, "1", " 2019-12-31 ZETA KFT", ""},
        {"nem ismert", A::NemIsmert, true, "0", "", ""},
        {"nincs válasz", A::Sikertelen, true, "0", "régi adat", ""},
        {"hibás szám", A::HibasAdoszam, false, "0", "régi adat", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Each case starts from the same stored values, so a case does not see what the previous
        // one wrote.
        db.exec("UPDATE ugyfelek SET adoszama_ervenyes = 0, nav_kategoria = '', "
                "informacio_nav = 'régi adat', ut_adoszam_ell_datuma = NULL");
        valasz.allapot = e.allapot;
        // One second back, so a stamp stored at second precision within the same second still
        // passes the GE check.
        const QDateTime elotte = QDateTime::currentDateTime().addSecs(-1);

        const kozos::AdozoValasz v =
            AdozoEllenorzes(ablak(Torzs::Ugyfelek).kurzor(), Partner::Vevo, lekerdezo())
                .ellenoriz(ugyfelKulcs());

        EXPECT_EQ(v.allapot, e.allapot);
        EXPECT_EQ(ugyfel("ut_adoszam_ell_datuma").isNull(), !e.idopont);
        if (e.idopont) {
            EXPECT_GE(ugyfel("ut_adoszam_ell_datuma").toDateTime(), elotte);
        }
        EXPECT_EQ(ugyfel("adoszama_ervenyes").toString(), e.ervenyes);
        EXPECT_EQ(ugyfel("informacio_nav").toString(), e.info);
        EXPECT_EQ(ugyfel("nav_kategoria").toString(), e.kategoria);
    }
    // Four calls, one per case, each with the main tax number and never with the group number.
    EXPECT_EQ(kerdezett, QStringList(4, "12345676-4-13"));
}

// The row is made a private person with a hand-set category; a valid answer must still update the
// validity and info but leave these three columns alone.
TEST_F(AdozoEllenorzesTest, a_valid_answer_keeps_a_private_person_and_category_set_by_hand)
{
    // a sole trader kept as a private person on purpose: the invoice data reads both
    db.exec("UPDATE ugyfelek SET maganszemely = 1, online_koteles = 0, "
            "nav_kategoria = 'BM Magánszemély'");

    const kozos::AdozoValasz v =
        AdozoEllenorzes(ablak(Torzs::Ugyfelek).kurzor(), Partner::Vevo, lekerdezo())
            .ellenoriz(ugyfelKulcs());

    EXPECT_EQ(v.allapot, A::Ervenyes);
    EXPECT_EQ(ugyfel("adoszama_ervenyes").toString(), "1");
    EXPECT_EQ(ugyfel("informacio_nav").toString(), " 2019-12-31 ZETA KFT");
    EXPECT_EQ(ugyfel("maganszemely").toString(), "1");
    EXPECT_EQ(ugyfel("online_koteles").toString(), "0");
    EXPECT_EQ(ugyfel("nav_kategoria").toString(), "BM Magánszemély");
}

TEST_F(AdozoEllenorzesTest, the_group_tax_number_is_asked_about_and_leaves_the_category)
{
    // The second argument true makes the check ask about csoportos_adoszam instead of ADOSZAM.
    AdozoEllenorzes(ablak(Torzs::Ugyfelek).kurzor(), Partner::Vevo, lekerdezo())
        .ellenoriz(ugyfelKulcs(), true);

    EXPECT_EQ(kerdezett, QStringList{"17781234-5-44"});
    EXPECT_EQ(ugyfel("adoszama_ervenyes").toString(), "1");
    EXPECT_EQ(ugyfel("informacio_nav").toString(), " 2019-12-31 ZETA KFT");
    // The category stays as seeded (empty) when the group number is checked.
    EXPECT_EQ(ugyfel("nav_kategoria").toString(), "");
}

TEST_F(AdozoEllenorzesTest, the_windows_ask_once_the_query_is_given_and_show_the_answer)
{
    // The cast reaches adozoGomb, which only the partner window has.
    auto& ugyfelek = static_cast<PartnerAblak&>(ablak(Torzs::Ugyfelek));
    ugyfelek.kurzor().frissit();
    ugyfelek.kurzor().elso();
    // Without a lookup given to the windows the button is disabled.
    EXPECT_FALSE(ugyfelek.adozoGomb()->isEnabled());

    // Giving the lookup enables the button; clicking it asks about the current row.
    ablakok->adozoLekerdezo(lekerdezo());
    ugyfelek.adozoGomb()->click();

    EXPECT_EQ(ugyfelek.adozoGomb()->text(),
              "Belföldi helyes adószám érvényességének ellenörzés a NAV adatbázisában ");
    EXPECT_EQ(kerdezett, QStringList{"12345676-4-13"});
    EXPECT_EQ(uzenetek.texts(), QStringList{"Az adószám érvényes."});
    EXPECT_EQ(ugyfel("informacio_nav").toString(), " 2019-12-31 ZETA KFT");

    // From here the lookup answers a failed query whose message ends in the HTTP status.
    valasz = {A::Sikertelen, {}, {}, QStringLiteral("Az adószám ellenőrzése a NAV-nál nem "
                                                     "sikerült, az adószám érvényessége most "
                                                     "nem ismert:\rHTTP 500")};
    RegisterAblak& eladok = ablak(Torzs::Eladok);
    eladok.kurzor().frissit();
    // Each handler is registered before the call or click that opens its modal window, because
    // that call only returns once the window closes; the outer one drives the seller register, the
    // inner one its edit dialog.
    modalValasz([&] {
        modalValasz([&] {
            auto* d = static_cast<EladoBevitel*>(QApplication::activeModalWidget());
            auto* gomb = d->findChild<QPushButton*>("BitBtn_adoszam_navell");
            ASSERT_TRUE(gomb);
            ASSERT_TRUE(gomb->isEnabled());
            qobject_cast<QLineEdit*>(d->szerkeszto("ADOSZAM"))->setText("HU12345676");
            gomb->click();
            // the row was saved to be asked about and is being edited again
            EXPECT_EQ(d->szoveg("ADOSZAM"), "HU12345676");
            EXPECT_FALSE(d->szoveg("ut_adoszam_ell_datuma").isEmpty());
            d->megseGomb()->click();
        });
        eladok.kezelo()->javitas->click();
        eladok.kezelo()->ok->click();
    });
    eladok.megnyitas();

    EXPECT_EQ(kerdezett.last(), "HU12345676");
    // One message from the customer query and one from the failed seller query.
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(uzenetek.texts()[1].endsWith("HTTP 500"));
}

// The customer dialog's two query buttons save the row as it was typed and ask: no address
// warning and none of OK's defaults, so "Mégse" afterwards leaves none of them behind either
// (a new customer goes again, a stored one keeps what the query wrote).
TEST_F(AdozoEllenorzesTest, the_customer_dialogs_query_buttons_save_as_typed_without_oks_rules)
{
    // The columns OK fills in when empty ("-": empty).
    const QString kAlapertekek = "COALESCE(NULLIF(ORSZAGKOD, ''), '-'), "
                                 "COALESCE(NULLIF(FIZMOD, ''), '-'), "
                                 "COALESCE(NULLIF(KEDVEZMENY, ''), '-')";
    struct Eset {
        const char* nev;
        bool uj;
        const char* gomb;
        const char* kerdezett;
    } esetek[] = {
        {"new, tax number", true, "BitBtn_adoszam_navell", "12345676-2-13"},
        {"new, group number", true, "BitBtn_csop_adoszam_navell", "17781234-5-44"},
        {"stored, tax number", false, "BitBtn_adoszam_navell", "12345676-2-13"},
        {"stored, group number", false, "BitBtn_csop_adoszam_navell", "17781234-5-44"},
    };
    ablakok->adozoLekerdezo(lekerdezo());
    auto& ugyfelek = static_cast<PartnerAblak&>(ablak(Torzs::Ugyfelek));
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Each round resets the row; FIZMOD and KEDVEZMENY are NULL so any default OK would fill
        // in shows up in the checks.
        db.exec("UPDATE ugyfelek SET NEV1 = 'Zeta Kft', ORSZAGKOD = 'HU', FIZMOD = NULL, "
                "KEDVEZMENY = NULL, informacio_nav = ''");
        uzenetek.clear();
        kerdezett.clear();
        QString kozben;
        modalValasz([&] {
            auto* d = static_cast<UgyfelBevitel*>(QApplication::activeModalWidget());
            // ORSZAGKOD is typed empty so an OK default for it would be visible.
            for (const auto& [oszlop, ertek] :
                 {std::pair{"NEV1", "Beta Kft"}, {"ADOSZAM", "12345676-2-13"},
                  {"csoportos_adoszam", "17781234-5-44"}, {"ORSZAGKOD", ""}}) {
                auto* mezo = qobject_cast<QLineEdit*>(d->szerkeszto(oszlop));
                mezo->clear();
                QTest::keyClicks(mezo, ertek);
            }
            d->findChild<QPushButton*>(e.gomb)->click();
            // Read while the dialog is still open, finding the row by its typed name: the name as
            // typed, the three default columns still empty ("-") and the info the query wrote.
            kozben = db.scalar(QStringLiteral("SELECT CONCAT_WS('|', NEV1, %1, informacio_nav) "
                                              "FROM ugyfelek WHERE NEV1 = 'Beta Kft'")
                                   .arg(kAlapertekek))
                         .toString();
            d->megseGomb()->click();
        });
        // The cursor is put on the stored customer so that javitas edits it.
        ugyfelek.kurzor().keresPontosan("KOD", "00001");

        if (e.uj)
            ugyfelek.uj();
        else
            ugyfelek.javitas();

        EXPECT_EQ(kozben, "Beta Kft|-|-|-| 2019-12-31 ZETA KFT");
        EXPECT_EQ(kerdezett, QStringList{e.kerdezett});
        EXPECT_EQ(uzenetek.texts(), QStringList{"Az adószám érvényes."});
        const QString utana =
            db.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', KOD, NEV1, %1) "
                                     "ORDER BY KOD) FROM ugyfelek")
                          .arg(kAlapertekek))
                .toString();
        // A new customer saved by the button is gone after Mégse and the original row is
        // untouched; a stored one keeps the typed name and none of the defaults.
        EXPECT_EQ(utana, e.uj ? "00001|Zeta Kft|HU|-|-" : "00001|Beta Kft|-|-|-");
    }
}
