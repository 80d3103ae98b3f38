/*
 * Tests the Szolgaltatasok services against a TestDatabase, together with the shared Beallitasok b
 * that the services read. A test sets fields of b, calls sz and checks the returned value, the
 * rows written and the user messages collected by messages. The tests cover the rule for which
 * invoices must be reported, cash rounding, unit codes, invoice status from the log, invoice date
 * warnings, the PDF log, address checks, the scheduler and internet switches, and file helpers.
 * Hangjelzes is tested with FelvevoLejatszo, which records paths instead of playing sound, and
 * platform::sound::Player is tested on its own.
 */
#include "kozos/Hangjelzes.h"
#include "kozos/Szolgaltatasok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "platform/text/Dates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// This is the exact message expected whenever the customer code has no exact match in ugyfelek.
const QString kIsmeretlenVevo =
    QStringLiteral("Rendszerhiba. Nem található a vevő ügyfél törzsadata.");

// Stands in for the audio device: records what would have been played.
class FelvevoLejatszo : public platform::sound::Player {
public:
    // Only the path is kept, in call order, so a test can compare the whole list of files that
    // would have played.
    void play(const QString& path) override { lejatszott << path; }
    QStringList lejatszott;
};

} // namespace

class ServicesTest : public ::testing::Test {
protected:
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    // sz keeps references to db and b. Members are built in declaration order, so t, db and b must
    // come before sz.
    kozos::Szolgaltatasok sz{db, b};
    ScriptedMessages messages;
};

TEST_F(ServicesTest, the_reporting_rule_follows_dates_tax_number_and_vat)
{
    // The customer with a tax number comes first: an empty code must not reach it.
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, ADOSZAM) VALUES ('A0001', 'Adós Kft', "
            "'12345678-1-11'), ('B0002', 'Magán Béla', ''), ('C0003', 'Üres', NULL)");
    struct Eset {
        const char* datum;
        double afa;
        const char* vevo;
        int napok;
        bool vart;
    };
    // The cases fit this reading. Before 2020.07.01, the absolute VAT must reach 100000 whoever
    // the customer is (99999 and -99999.5 give false, 100000 and -150000 give true). From
    // 2020.07.01, a customer with a tax number always counts. From 2021.01.01, every customer
    // counts. elorehozas_napok is subtracted from the date first, so 2021.01.04 minus 3 days
    // reaches 2021.01.01 and gives true, while 2021.01.02 does not.
    const Eset esetek[] = {
        {"2020.12.31", 27000, "A0001", 0, true},
        {"2020.12.31", 27000, "B0002", 0, false},
        {"2020.12.31", 27000, "C0003", 0, false},
        {"2021.01.01", 27000, "B0002", 0, true},
        {"2020.06.30", 27000, "A0001", 0, false},
        {"2020.07.01", 27000, "A0001", 0, true},
        {"2021.01.02", 1000, "B0002", 3, false},
        {"2021.01.04", 1000, "B0002", 3, true},
        {"2020.07.03", 1000, "A0001", 3, false},
        {"2020.07.04", 1000, "A0001", 3, true},
        {"2019.05.01", -150000, "B0002", 0, true},
        {"2019.05.01", 99999, "B0002", 0, false},
        {"2019.05.01", 100000, "B0002", 0, true},
        {"2019.05.01", -99999.5, "A0001", 0, false},
    };
    for (const Eset& e : esetek) {
        // The services read b on each call, so each case sets its day offset just before the call.
        b.elorehozas_napok = e.napok;

        const bool kell = sz.kotelezoBekuldeni(platform::parseDate(e.datum), e.afa, e.vevo);

        EXPECT_EQ(kell, e.vart) << e.datum << " " << e.afa << " " << e.vevo << " " << e.napok;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ServicesTest, an_unknown_or_empty_customer_code_shows_the_error_and_keeps_the_tax_number)
{
    db.exec("INSERT INTO ugyfelek (KOD, ADOSZAM) VALUES ('A0001', '12345678-1-11')");
    const QDate december = QDate(2020, 12, 31);
    struct Eset {
        const char* kod;
        const char* adoszam;
        bool vart;
    };
    // The code must match exactly: empty, shorter, lower-case and trailing-space codes are all
    // unknown. Each shows the message once. The tax number passed in is then used instead, so on
    // 2020.12.31 only X9999 with "87654321" must be reported.
    for (const Eset& e : {Eset{"", "", false}, Eset{"A000", "", false}, Eset{"a0001", "", false},
                          Eset{"A0001 ", "", false}, Eset{"X9999", "87654321", true}}) {
        messages.clear();

        const bool kell = sz.kotelezoBekuldeni(december, 27000, e.kod, e.adoszam);

        EXPECT_EQ(kell, e.vart) << "'" << e.kod << "'";
        EXPECT_EQ(messages.texts(), QStringList{kIsmeretlenVevo}) << "'" << e.kod << "'";
    }
}

// Results always end in 0 or 5 and keep their sign. 12.5, halfway between 10 and 15, goes to 10,
// while 13.5 goes to 15. Small amounts such as -0.4 give 0.
TEST_F(ServicesTest, cash_rounding_goes_to_0_or_5_and_keeps_the_sign)
{
    const std::pair<double, double> esetek[] = {
        {1232, 1230}, {1233, 1235}, {1237, 1235}, {1238, 1240}, {1230, 1230}, {12.5, 10},
        {13.5, 15},   {0, 0},       {0.4, 0},     {7, 5},       {9, 10},       {-1238, -1240},
        {-1233, -1235}, {-0.4, 0},  {99999.6, 100000}};
    for (const auto& [osszeg, vart] : esetek)
        EXPECT_EQ(kozos::Szolgaltatasok::otrekerekites(osszeg), vart) << osszeg;
}

TEST_F(ServicesTest, units_of_measure_map_exactly_to_nav_codes)
{
    // Only the listed names, spelled exactly, get their own codes. Lower case, a trailing space,
    // an abbreviation or an empty name all become OWN.
    const std::pair<const char*, const char*> esetek[] = {
        {"Darab", "PIECE"},          {"Kilogramm", "KILOGRAM"}, {"Tonna", "TON"},
        {"Kilowatt óra", "KWH"},     {"Nap", "DAY"},            {"Óra", "HOUR"},
        {"Perc", "MINUTE"},          {"Hónap", "MONTH"},        {"Liter", "LITER"},
        {"Kilométer", "KILOMETER"},  {"Köbméter", "CUBIC_METER"}, {"Méter", "METER"},
        {"Folyóméter", "LINEAR_METER"}, {"Karton", "CARTON"},   {"Csomag", "PACK"},
        {"Saját", "OWN"},            {"darab", "OWN"},          {"Darab ", "OWN"},
        {"", "OWN"},                 {"óra", "OWN"},            {"Kg", "OWN"}};
    for (const auto& [egyseg, kod] : esetek)
        EXPECT_EQ(kozos::Szolgaltatasok::meNavKonv(QString::fromUtf8(egyseg)), kod) << egyseg;
}

TEST_F(ServicesTest, the_nav_status_of_an_invoice_comes_from_its_exact_log_row)
{
    db.exec("INSERT INTO nav_online_szamlak (szamlaszam, result_kod, result_message) VALUES "
            "('2021-00001/BSZ', 'Rendben sk', 'x'), ('2021-00002/BSZ', 'Elutasítva', "
            "'Hibás adószám'), ('2021-00003/DEV', NULL, NULL)");
    // The stored result "Rendben sk" is reported as plain "Rendben". A rejection joins code and
    // message with "\r". A row with both values NULL gives the bare "\r". No exact key (prefix,
    // lower case, empty) gives "Nincs".
    const std::pair<const char*, const char*> esetek[] = {
        {"2021-00001/BSZ", "Rendben"},
        {"2021-00002/BSZ", "Elutasítva\rHibás adószám"},
        {"2021-00003/DEV", "\r"},
        {"2021-00004/BSZ", "Nincs"},
        {"2021-0000", "Nincs"},
        {"2021-00001/bsz", "Nincs"},
        {"", "Nincs"}};
    for (const auto& [kulcs, vart] : esetek)
        EXPECT_EQ(sz.navSzamlaStatusz(kulcs), QString::fromUtf8(vart)) << kulcs;
}

TEST_F(ServicesTest, invoice_date_warnings_give_at_most_one_of_three_findings)
{
    const QDate ma(2024, 3, 15);
    const QString elotag = "Számlával keltével kapcsolatos észrevétel: \r";
    const QString nemMai = elotag + " Számla kelte nem a mai nap gép naptára alapján.\r\r\r";
    const QString korabbi = elotag + " Számla kelte az utolsó számla készítési dátumától korábbi.";
    const QString kivul = elotag + "Számla kelte adat nem az előző és következő számla dátum "
                                   "tartományában van.\r\r";
    struct Eset {
        const char* muvelet;
        QDate datum;
        QDate elozo;
        QDate kovetkezo;
        QString vart;
    };
    // These far-off dates stand for "no previous invoice" and "no next invoice".
    const QDate nincsElozo(2000, 1, 1);
    const QDate nincsKovetkezo(2100, 1, 1);
    // Only one finding comes back. For INS, a date earlier than the previous invoice gives korabbi
    // even when it is also not today. For MOD, the check is against the stored bounds, but a
    // far-off bound is printed as today. So 1999.03.10 falls before 2000.01.01 and is outside,
    // while 2020.01.01 is inside. Other operations give no warning.
    const Eset esetek[] = {
        {"INS", ma, nincsElozo, nincsKovetkezo, ""},
        {"INS", ma.addDays(-1), nincsElozo, nincsKovetkezo,
         nemMai + "2024.03.14. -> ( 2024.03.15. )"},
        {"INSST", ma.addDays(1), nincsElozo, nincsKovetkezo,
         nemMai + "2024.03.16. -> ( 2024.03.15. )"},
        {"INS", QDate(2024, 3, 10), QDate(2024, 3, 12), nincsKovetkezo, korabbi},
        {"INS", ma, QDate(2024, 3, 16), nincsKovetkezo, korabbi},
        {"MOD", QDate(2024, 3, 10), QDate(2024, 3, 1), QDate(2024, 3, 5),
         kivul + "2024.03.10. -> ( 2024.03.01. - 2024.03.05. )"},
        {"MOD", QDate(2024, 3, 10), nincsElozo, QDate(2024, 3, 5),
         kivul + "2024.03.10. -> ( 2024.03.15. - 2024.03.05. )"},
        {"MOD", QDate(1999, 3, 10), nincsElozo, nincsKovetkezo,
         kivul + "1999.03.10. -> ( 2024.03.15. - 2024.03.15. )"},
        {"MOD", QDate(2024, 3, 3), QDate(2024, 3, 1), QDate(2024, 3, 5), ""},
        {"MOD", QDate(2020, 1, 1), nincsElozo, nincsKovetkezo, ""},
        {"xxx", QDate(2020, 1, 1), QDate(2024, 3, 1), nincsKovetkezo, ""},
    };
    for (const Eset& e : esetek) {
        b.elozo_szamla_datuma = e.elozo;
        b.kovetkezo_szamla_datuma = e.kovetkezo;
        messages.clear();

        const QString uzenet = sz.szamlaKelteEll(e.muvelet, e.datum, ma);

        EXPECT_EQ(uzenet, e.vart) << e.muvelet << " " << e.datum.toString().toStdString();
        // Each nonempty warning is also shown exactly once, and an empty one shows nothing.
        EXPECT_EQ(messages.texts(), e.vart.isEmpty() ? QStringList{} : QStringList{e.vart});
    }
}

TEST_F(ServicesTest, the_zero_rate_key_meaning_is_looked_up_exactly)
{
    t.upgrade();
    const QString ismeretlen = "Hibás vagy ismeretlen 0% ÁFA kulcs értelmezés.";

    // A key must match exactly. Lower case, a prefix, a trailing space or a key with no row all
    // give the same ismeretlen text.
    EXPECT_EQ(sz.nullkulcsnevKereses("AAM"), "Alanyi adómentes");
    EXPECT_EQ(sz.nullkulcsnevKereses("KBAUK"),
              "Adómentes Közösségen belüli új közlekedési eszköz értékesítés");
    for (const char* kulcs : {"aam", "AA", "", "AAM ", "EUFAD"})
        EXPECT_EQ(sz.nullkulcsnevKereses(kulcs), ismeretlen) << kulcs;
}

TEST_F(ServicesTest, a_second_pdf_log_entry_of_the_same_file_replaces_the_first)
{
    kozos::VevoAdatok vevo{"A0001", "Adós Kft", "Fő utca 1", "adós@pelda.hu", "1111", "Bp", "Fő"};
    kozos::VevoAdatok masik{"B0002", "Béla", "Kert 2", "bela@pelda.hu", "2222", "Győr", "Kert"};
    // The first two calls differ only in the case of the file name, so they make two rows. The
    // third repeats the upper-case name and must overwrite that row with all of its values, which
    // leaves two rows in all.
    sz.pdfNaploba("szamla", "/m/szamlak/2024-00001BSZ.pdf", "2024-00001BSZ.pdf", "Készpénz",
                   12700, 2700, QDate(2024, 3, 1), vevo);
    sz.pdfNaploba("szamla", "/m/szamlak/2024-00001bsz.pdf", "2024-00001bsz.pdf", "Készpénz", 1,
                   0, QDate(2024, 3, 1), vevo);

    sz.pdfNaploba("dev_szamla", "/m/szamlak/2024-00001BSZ.pdf", "2024-00001BSZ.pdf",
                   "Átutalás", 25400, 5400, QDate(2024, 3, 2), masik);

    // BINARY makes the lookup case-sensitive, so the lower-case row cannot be the one checked.
    const auto r = db.select("SELECT * FROM pdf_naplo WHERE kod = BINARY '2024-00001BSZ.pdf'");
    ASSERT_EQ(r.size(), 1);
    const auto s = r.first();
    EXPECT_EQ(s.text("kategoria"), "dev_szamla");
    EXPECT_EQ(s.text("pdf_nev"), "2024-00001BSZ.pdf");
    EXPECT_EQ(s.text("pdf_nev_t"), "/m/szamlak/2024-00001BSZ.pdf");
    EXPECT_EQ(s.text("most_postazando"), "2024-00001BSZ.pdf");
    EXPECT_EQ(s.text("mailcim"), "bela@pelda.hu");
    EXPECT_EQ(s.text("avkod"), "B0002");
    EXPECT_EQ(s.text("avnev"), "Béla");
    EXPECT_EQ(s.text("avcim"), "Kert 2");
    EXPECT_EQ(s.text("fizmod"), "Átutalás");
    EXPECT_EQ(s.value("brutto_ertek").toDouble(), 25400);
    EXPECT_EQ(s.value("afa_ertek").toDouble(), 5400);
    EXPECT_EQ(s.value("datum").toDate(), QDate(2024, 3, 2));
    // No call passes an informacio value, so after the replacement it is still NULL.
    EXPECT_TRUE(s.isNull("informacio"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM pdf_naplo").toInt(), 2);
}

TEST_F(ServicesTest, an_incomplete_customer_address_is_reported)
{
    const QString hianyos =
        "Hiányos az ügyfél címadata.\rKötelezően kitöltendő az irányítószám,a település neve és "
        "a cím.\rHa másképp nem megy, a cimnév mezőnek tartalmaznia kell a teljes cím "
        "tartalmat.\rA NAV elfogadja, de kéri törekedjenek a korrekt bontásra.";
    const kozos::VevoAdatok teljes{"A1", "Név", "Fő utca 1", "", "1111", "Budapest", "Fő"};
    EXPECT_TRUE(kozos::Szolgaltatasok::navCimEll(teljes));
    EXPECT_TRUE(messages.texts().isEmpty());

    using kozos::VevoAdatok;
    // Each of the four address fields is cleared in turn, to empty and to spaces only. Either one
    // makes the check fail with the same single message. email is not among them, and it is empty
    // in teljes yet passes.
    for (QString kozos::VevoAdatok::*mezo : {&kozos::VevoAdatok::irszam, &kozos::VevoAdatok::varos, &kozos::VevoAdatok::cim,
                                      &kozos::VevoAdatok::r_cimnev}) {
        for (const char* ertek : {"", "  "}) {
            kozos::VevoAdatok v = teljes;
            v.*mezo = ertek;
            messages.clear();

            EXPECT_FALSE(kozos::Szolgaltatasok::navCimEll(v));

            EXPECT_EQ(messages.texts(), QStringList{hianyos});
        }
    }
}

TEST_F(ServicesTest, the_customer_fields_come_from_a_register_row)
{
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, EMAIL, IRSZAM, VAROS, R_CIMNEV) VALUES "
            "('A0001', 'Adós Kft', 'Fő utca 1', 'a@b.hu', '1111', 'Budapest', 'Fő')");
    const auto r = db.select("SELECT * FROM ugyfelek");

    // sorbol takes the fields from the columns KOD, NEV1, CIM, EMAIL, IRSZAM, VAROS and R_CIMNEV.
    const auto v = kozos::VevoAdatok::sorbol(r.first());

    EXPECT_EQ(v.kod, "A0001");
    EXPECT_EQ(v.nev, "Adós Kft");
    EXPECT_EQ(v.cim, "Fő utca 1");
    EXPECT_EQ(v.email, "a@b.hu");
    EXPECT_EQ(v.irszam, "1111");
    EXPECT_EQ(v.varos, "Budapest");
    EXPECT_EQ(v.r_cimnev, "Fő");
}

TEST_F(ServicesTest, the_scheduler_pause_switches_quiet_mode_the_other_way)
{
    // Stopping the scheduler turns quiet NAV mode off, and starting it turns quiet mode back on.
    sz.utemezoStop();
    EXPECT_TRUE(b.utemezo_szunetel);
    EXPECT_FALSE(b.nav_csendes);

    sz.utemezoStart();
    EXPECT_FALSE(b.utemezo_szunetel);
    EXPECT_TRUE(b.nav_csendes);
}

TEST_F(ServicesTest, a_blocked_internet_answers_false_but_still_names_the_connection)
{
    b.internet_tiltva = false;
    // The result here depends on the real network, so the test only checks that the flag written
    // into b agrees with the returned one.
    const auto szabad = sz.internetnetCheck();
    EXPECT_EQ(b.internet_elerheto, szabad.kapcsolodva);
    EXPECT_TRUE(szabad.szoveg.startsWith("Az internet hozzáférés jelenlegi státusa: "));

    b.internet_tiltva = true;
    b.internet_elerheto = true;
    // With internet blocked, the check reports no connection and clears internet_elerheto even
    // though it was set. The text naming the connection stays the same as when unblocked.
    const auto tiltott = sz.internetnetCheck();

    EXPECT_FALSE(tiltott.kapcsolodva);
    EXPECT_FALSE(b.internet_elerheto);
    EXPECT_EQ(tiltott.szoveg, szabad.szoveg);
}

TEST_F(ServicesTest, quotes_around_a_file_name_are_cut)
{
    // Quotes are cut only when they wrap the whole text. "a\"b\"" does not start with a quote and
    // stays as is, and a single quote character becomes empty.
    EXPECT_EQ(kozos::Szolgaltatasok::idezojelVagas("\"/m/mentes/A240301.zip\""),
              "/m/mentes/A240301.zip");
    EXPECT_EQ(kozos::Szolgaltatasok::idezojelVagas("/m/mentes/A240301.zip"),
              "/m/mentes/A240301.zip");
    EXPECT_EQ(kozos::Szolgaltatasok::idezojelVagas("a\"b\""), "a\"b\"");
    EXPECT_EQ(kozos::Szolgaltatasok::idezojelVagas("\""), "");
    EXPECT_EQ(kozos::Szolgaltatasok::idezojelVagas(""), "");
}

TEST_F(ServicesTest, online_conf_in_the_working_directory_selects_production)
{
    QTemporaryDir dir;
    b.munkakonyvtar = dir.path();
    // The choice depends only on whether online.conf exists in munkakonyvtar, so an empty file is
    // enough to select production.
    EXPECT_FALSE(sz.navKornyezetEles());

    QFile f(dir.filePath("online.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_TRUE(sz.navKornyezetEles());
}

TEST_F(ServicesTest, a_sound_cue_is_found_by_its_beginning_ignoring_case_else_the_first_row)
{
    FelvevoLejatszo lejatszo;
    kozos::Hangjelzes hangok(db, lejatszo);
    db.exec("DELETE FROM hang"); // the initial rows, without files, give way to these
    db.exec("INSERT INTO hang (KOD, NEV, HANGFILE) VALUES ('üdv', 'Indulás', 'hangok/udv.wav'), "
            "('vége', 'Kilépés', 'hangok/vege.wav'), ('vég2', 'Másik', 'hangok/veg2.wav'), "
            "('enter', 'Mentés', ''), ('nincs', 'Nincs', NULL), "
            "('bezar', 'Bezárás', ' hangok/bezar.wav ')");
    struct Eset {
        const char* dallam;
        QStringList lejatszott;
    };
    // A code is matched when it begins with the given text, ignoring case, and the first such row
    // in table order wins. A miss plays the first row's file. A match with an empty or NULL file
    // plays nothing. The stored file name is trimmed, as in the bezar row.
    const Eset esetek[] = {
        {"vége", {"hangok/vege.wav"}},
        {"VÉGE", {"hangok/vege.wav"}},
        {"vé", {"hangok/vege.wav"}}, // the first in table order that begins so
        {"VÉG2", {"hangok/veg2.wav"}},
        {"Bez", {"hangok/bezar.wav"}},
        {"ismeretlen", {"hangok/udv.wav"}}, // not found: the first row's file
        {"vége vége", {"hangok/udv.wav"}},
        {"vege", {"hangok/udv.wav"}}, // accents count
        {"", {"hangok/udv.wav"}},
        {"enter", {}}, // found, without a file
        {"nincs", {}},
    };
    for (const Eset& e : esetek) {
        lejatszo.lejatszott.clear();

        hangok.hang(QString::fromUtf8(e.dallam));

        EXPECT_EQ(lejatszo.lejatszott, e.lejatszott) << e.dallam;
    }

    db.exec("DELETE FROM hang");
    lejatszo.lejatszott.clear();
    // With no rows, not even a fallback is left, so nothing is played.
    hangok.hang("üdv");
    EXPECT_TRUE(lejatszo.lejatszott.isEmpty());
}

TEST(SoundPlayerTest, playing_is_silent_and_harmless_without_a_file_or_an_audio_device)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("csend.wav");
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 44-byte RIFF header of a mono 8 kHz 8-bit file with 800 samples of silence
    QByteArray adat("RIFF");
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    adat += le32(36 + 800) + "WAVEfmt " + le32(16) + QByteArray("\x01\x00\x01\x00", 4)
            + le32(8000) + le32(8000) + QByteArray("\x01\x00\x08\x00", 4) + "data" + le32(800)
            + QByteArray(800, char(0x80));
    f.write(adat);
    f.close();
    platform::sound::Player lejatszo;

    // A missing file, a valid file played twice and an empty path must all return without an
    // exception or a crash. Reaching SUCCEED is the whole check.
    lejatszo.play(dir.filePath("nincs_ilyen.wav"));
    lejatszo.play(wav);
    lejatszo.play(wav);
    lejatszo.play("");

    SUCCEED();
}
