/*
 * Checks the partner and vehicle rules against a test database whose schema SetUp upgrades before
 * each test. Each test builds a Kurzor over a register descriptor. It then either asks the
 * descriptor's ujSor for the values of a new row, or wraps a row in SorSzerkesztes, which keeps
 * edits in memory until ment writes them. The results are read back from the tables with plain
 * SQL, so what reaches the database is checked, not only what the editor holds.
 */
#include "platform/db/Error.h"
#include "masterdata/Jarmuvek.h"
#include "masterdata/PartnerSzabalyok.h"
#include "masterdata/SorSzerkesztes.h"
#include "masterdata/TeljesTorzsleirok.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <gtest/gtest.h>

using masterdata::Kurzor;
using masterdata::SorSzerkesztes;
using masterdata::UjSor;
namespace partner = masterdata::partner;
namespace jarmu = masterdata::jarmu;

class PartnerTest : public ::testing::Test {
protected:
    void SetUp() override { t.upgrade(); }

    // GROUP_CONCAT in id order shows the codes in the order they were inserted; an empty table
    // yields NULL, which toString turns into an empty string.
    QString kodok(const char* tabla)
    {
        return db.scalar(QString("SELECT GROUP_CONCAT(KOD ORDER BY id) FROM %1").arg(tabla))
            .toString();
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
};

TEST_F(PartnerTest, a_new_partner_gets_the_last_code_plus_one_in_five_digits)
{
    // The codes are inserted in list order, but the new code follows the greatest one: 00041 and
    // 00007 give 00042. With 00099 and ABC12, ABC12 sorts last, so it is taken as the last code
    // and the request is refused.
    struct Eset {
        QStringList kodok;
        const char* vart;  ///< empty: refused
        const char* uzenet;
    } esetek[] = {
        {{}, "00001", ""},
        {{"00041", "00007"}, "00042", ""},
        {{"00099", "ABC12"},
         "",
         "Az utolsó sorszám (ABC12) nem szám, ezért új sorszám nem adható."},
        {{"99999"}, "", "Elfogyott az ötjegyű sorszám: a 99999 után nem adható új sorszám."},
        {{"99998"}, "99999", ""},
    };
    // Customers and sellers must number the same way; each case empties the table first, so the
    // rows of an earlier case do not count.
    for (const char* tabla : {"ugyfelek", "eladok"}) {
        for (const Eset& e : esetek) {
            db.exec(QString("DELETE FROM %1").arg(tabla));
            for (const QString& kod : e.kodok)
                db.exec(QString("INSERT INTO %1 (KOD, NEV1) VALUES (?, 'x')").arg(tabla), {kod});
            Kurzor k(db, QString(tabla) == "ugyfelek" ? masterdata::ugyfelekLeiro()
                                                      : masterdata::eladokLeiro());

            // ujSor only proposes the values of a new row; nothing is written here.
            const UjSor u = k.leiro().ujSor(k);

            const QString eset = QString(tabla) + ' ' + e.kodok.join(',');
            // mehet is true exactly when a code is expected, so every refusal must come with an
            // empty KOD and a message.
            EXPECT_EQ(u.mehet, QString(e.vart) != "") << qPrintable(eset);
            EXPECT_EQ(u.ertekek.value("KOD").toString(), QString(e.vart)) << qPrintable(eset);
            EXPECT_EQ(u.uzenet, QString(e.uzenet)) << qPrintable(eset);
        }
    }
}

TEST_F(PartnerTest, a_new_row_reaches_the_table_only_when_saved_and_only_whole)
{
    Kurzor k(db, masterdata::ugyfelekLeiro());
    // The editor starts from the proposed values; beallit changes only its memory, which the zero
    // count below confirms.
    SorSzerkesztes uj(k, k.leiro().ujSor(k).ertekek);
    uj.beallit("nev1", "Kovács Kft");
    uj.beallit("FIZMOD", "Átutalás");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ugyfelek").toInt(), 0);

    // A value too long for its field is refused by the field's name, nothing is written.
    uj.beallit("nav_kategoria", "BJ  Belföldi jogi személy,  (van magar adószáma)");
    // The limit is 25 characters, and the message names the field by its caption instead of by its
    // column.
    EXPECT_EQ(uj.hiba(), "Túl hosszú a(z) \"NAV kategória\" mező: legfeljebb 25 karakter fér el.");
    EXPECT_THROW(uj.ment(), platform::db::Error);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ugyfelek").toInt(), 0);

    uj.beallit("nav_kategoria", "BJ Belföldi jogi személy");
    uj.beallit("ATUT_HAT", 40000);
    // 40000 is outside the small-integer range the message gives, so hiba reports it before any
    // write.
    EXPECT_EQ(uj.hiba(),
              "A(z) \"Átut.hat.napokban\" mező értéke -32768 és 32767 közötti egész szám lehet.");
    uj.beallit("ATUT_HAT", 30);
    ASSERT_EQ(uj.hiba(), "");
    // Saving inserts the row and also moves the cursor onto it, which is why k.kod sees the new
    // code.
    uj.ment();
    EXPECT_EQ(kodok("ugyfelek"), "00001");
    EXPECT_EQ(k.kod(), "00001");

    // Cancelling afterwards removes the row the dialog saved meanwhile.
    uj.elvet();
    EXPECT_EQ(kodok("ugyfelek"), "");
}

TEST_F(PartnerTest, a_modification_writes_only_what_changed)
{
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, INFORMACIO) VALUES "
            "('00001', 'Alfa', NULL, 'régi')");
    Kurzor k(db, masterdata::ugyfelekLeiro());
    SorSzerkesztes sor(k, k.id());
    sor.beallit("CIM", "");        // NULL and empty are the same to the user
    sor.beallit("NEV1", "Alfa Kft");
    // Only the changed name is to be written, and it is keyed in lower case although it was set as
    // NEV1; CIM is absent because NULL and an empty string count as equal.
    EXPECT_EQ(sor.irando(), (QVariantMap{{"nev1", "Alfa Kft"}}));

    // Another window changes the memo meanwhile: saving the name keeps it.
    db.exec("UPDATE ugyfelek SET INFORMACIO = 'új'");
    // Only irando is written, so the memo changed meanwhile by the other UPDATE survives.
    sor.ment();

    const auto eredmeny = db.select("SELECT NEV1, CIM, INFORMACIO FROM ugyfelek");
    const auto r = eredmeny.first();
    EXPECT_EQ(r.text("NEV1"), "Alfa Kft");
    EXPECT_TRUE(r.value("CIM").isNull());
    EXPECT_EQ(r.text("INFORMACIO"), "új");
}

TEST_F(PartnerTest, customer_ok_fills_the_defaults_and_warns_of_a_missing_address)
{
    // Lines are separated by a bare carriage return, and the test compares the whole text exactly.
    const QString figyelmeztetes =
        "Hiányos az ügyfél címadata.\rKötelezően kitöltendő az irányítószám,a telepulés neve "
        "és a cím.\rHa másképp nem megy, a cimnév mezőnek tartalmaznia kell a teljes cím "
        "tartalmat.\rA NAV elfogadja, de kéri törekedjenek a korrekt bontásra.\r\rÚj számlák "
        "esetén a nav export címadat tartalma hiányos lehet.";
    struct Eset {
        QVariantMap be;
        QVariantMap vart;
        bool figyelmeztet;
    } esetek[] = {
        {{{"ORSZAGKOD", "HUN"}, {"IRSZAM", "6720"}, {"VAROS", "Szeged"}, {"CIM", "Fő u. 1."},
          {"R_CIMNEV", "Fő"}},
         {{"ORSZAGKOD", "HU"}, {"ORSZAGNEV", "Hungary"}, {"FIZMOD", "Átutalás"},
          {"KEDVEZMENY", "0"}},
         false},
        {{{"CIM", "Fő u. 1."}, {"FIZMOD", "Készpénz"}, {"KEDVEZMENY", "5"}},
         {{"ORSZAGKOD", "HU"}, {"ORSZAGNEV", "Hungary"}, {"FIZMOD", "Készpénz"},
          {"KEDVEZMENY", "5"}},
         true},
        {{{"ORSZAGKOD", "DE"}, {"ORSZAGNEV", "Deutschland"}, {"IRSZAM", "80331"},
          {"VAROS", "München"}, {"CIM", "Marienplatz 1"}, {"R_CIMNEV", " "}},
         {{"ORSZAGKOD", "DE"}, {"ORSZAGNEV", "Deutschland"}},
         true},
    };
    Kurzor k(db, masterdata::ugyfelekLeiro());
    for (const Eset& e : esetek) {
        SorSzerkesztes sor(k, e.be);

        const QString uzenet = partner::vevoOkSzabalyok(sor);

        // Only the listed fields are compared; other fields the rules may fill are not checked.
        for (auto it = e.vart.begin(); it != e.vart.end(); ++it)
            EXPECT_EQ(sor.szoveg(it.key()), it.value().toString()) << qPrintable(it.key());
        EXPECT_EQ(uzenet, e.figyelmeztet ? figyelmeztetes : QString());
    }
}

TEST_F(PartnerTest, the_address_parts_join_into_one_line_and_the_line_copies_back)
{
    Kurzor k(db, masterdata::ugyfelekLeiro());
    SorSzerkesztes teljes(k, QVariantMap{{"R_KERULET", "XI"}, {"R_CIMNEV", "Fő"},
                                         {"R_JELLEG", "utca"}, {"R_HAZSZAM", "12"},
                                         {"R_EPULET", "B"}, {"R_LEPCSOHA", "2"},
                                         {"R_SZINT", "3"}, {"R_AJTO", "4"}});
    // Each present part gets its suffix (ker., ép., lph., em., aj.), and the parts are joined with
    // single spaces.
    EXPECT_EQ(partner::egysorosCim(teljes), "XI ker. Fő utca 12 B ép. 2 lph. 3 em. 4 aj.");
    SorSzerkesztes hazszam(k, QVariantMap{{"R_HAZSZAM", "7/a"}});
    // With a single part there is no stray space or suffix.
    EXPECT_EQ(partner::egysorosCim(hazszam), "7/a");

    SorSzerkesztes egysoros(k, QVariantMap{{"KOD", "00001"}, {"IRSZAM", "6720"},
                                           {"VAROS", "Szeged"}, {"CIM", "Kárász utca 5."}});
    // Copies the one-line address, postcode and town into their R_ counterparts: CIM into
    // R_CIMNEV, IRSZAM into R_IRSZAM, VAROS into R_VAROS.
    partner::cimMasolas(egysoros);
    EXPECT_EQ(egysoros.szoveg("R_CIMNEV") + '|' + egysoros.szoveg("R_IRSZAM") + '|'
                  + egysoros.szoveg("R_VAROS"),
              "Kárász utca 5.|6720|Szeged");
    // A one-line address too long for the public place name is refused by that name.
    egysoros.beallit("CIM", QString(50, 'x'));
    partner::cimMasolas(egysoros);
    // 50 characters exceed the 45 that Címnév holds, and the refusal names that field.
    EXPECT_EQ(egysoros.hiba(), "Túl hosszú a(z) \"Címnév\" mező: legfeljebb 45 karakter fér el.");
}

TEST_F(PartnerTest, the_eu_tax_number_is_made_only_for_hungarian_customers)
{
    Kurzor k(db, masterdata::ugyfelekLeiro());
    SorSzerkesztes hu(k, QVariantMap{{"ORSZAGKOD", "HU"}, {"ADOSZAM", "12345676-2-13"}});
    SorSzerkesztes at(k, QVariantMap{{"ORSZAGKOD", "AT"}, {"ADOSZAM", "12345676-2-13"},
                                     {"euadoszam", "ATU1"}});

    EXPECT_TRUE(partner::euAdoszam(hu));
    EXPECT_FALSE(partner::euAdoszam(at));

    // The EU number is HU followed by the first eight digits of the tax number; for the Austrian
    // customer the existing value stays.
    EXPECT_EQ(hu.szoveg("euadoszam"), "HU12345676");
    EXPECT_EQ(at.szoveg("euadoszam"), "ATU1");
}

TEST_F(PartnerTest, vehicles_find_their_plate_ignoring_case_and_blanks)
{
    db.exec("INSERT INTO auto (KOD, TULAJKOD) VALUES ('ABC123', '00001'), (' XYZ-9 ', '')");
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Kovács Kft')");
    const qlonglong abc = db.scalar("SELECT id FROM auto WHERE KOD = 'ABC123'").toLongLong();

    EXPECT_TRUE(jarmu::letezoRendszam(db, "abc123"));
    EXPECT_TRUE(jarmu::letezoRendszam(db, "  ABC123 "));
    // The stored plate ' XYZ-9 ' is found from 'xyz-9', so both sides are compared trimmed and
    // case-folded.
    EXPECT_TRUE(jarmu::letezoRendszam(db, "xyz-9"));
    EXPECT_FALSE(jarmu::letezoRendszam(db, "ABC124"));
    // The row's own id is excluded, so a vehicle being edited does not collide with its own plate.
    EXPECT_FALSE(jarmu::letezoRendszam(db, "abc123", abc));
    EXPECT_FALSE(jarmu::letezoRendszam(db, " "));
    EXPECT_EQ(jarmu::tulajdonosNeve(db, "00001"), "Kovács Kft");
    // An owner code with no customer row gives an empty name.
    EXPECT_EQ(jarmu::tulajdonosNeve(db, "00009"), "");
}

TEST_F(PartnerTest, vehicles_are_ordered_four_ways_and_show_their_owner)
{
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Kovács Kft'), ('00002', 'Alfa')");
    db.exec("INSERT INTO auto (KOD, NEV, GYARTMANY, TULAJKOD) VALUES "
            "('CCC111', '01 Astra', '003 Opel', '00002'), "
            "('AAA111', '03 Corsa', '001 Audi', '00009'), "
            "('BBB111', '02 Golf', '002 VW', '00001')");
    Kurzor k(db, masterdata::autokLeiro());
    QStringList sorrendek;

    // Orders 1 to 4 sort by plate, name, make and owner code. Order 2 gives CCC111, BBB111, AAA111
    // through the names 01 Astra, 02 Golf, 03 Corsa, and order 4 puts AAA111 last through owner
    // 00009.
    for (int foindex = 1; foindex <= 4; ++foindex) {
        k.rendez(foindex);
        QStringList rendszamok;
        const auto r = k.blokk(0, k.darab());
        for (const auto sor : r)
            rendszamok << sor.text("KOD");
        sorrendek << rendszamok.join(',');
    }

    EXPECT_EQ(sorrendek, (QStringList{"AAA111,BBB111,CCC111", "CCC111,BBB111,AAA111",
                                      "AAA111,BBB111,CCC111", "BBB111,CCC111,AAA111"}));
    k.keresPontosan("KOD", "BBB111");
    EXPECT_EQ(k.ertek("vevonev").toString(), "Kovács Kft");
    k.keresPontosan("KOD", "AAA111");
    // AAA111's owner 00009 has no customer row, so the joined name is empty.
    EXPECT_EQ(k.ertek("vevonev").toString(), "");
}

TEST_F(PartnerTest, chassis_and_engine_numbers_are_stored_in_upper_case)
{
    Kurzor k(db, masterdata::autokLeiro());
    SorSzerkesztes uj(k, QVariantMap{{"KOD", "abc123"}, {"ALVAZSZAM", "wvwzzz1jz3w386752"},
                                     {"MOTORSZAM", "agn 123"}});

    // Only the chassis and engine numbers are upper-cased; the plate stays abc123, and the blank
    // inside the engine number is kept.
    jarmu::nagybetusites(uj);
    uj.ment();

    const auto eredmeny = db.select("SELECT KOD, ALVAZSZAM, MOTORSZAM FROM auto");
    const auto r = eredmeny.first();
    EXPECT_EQ(r.text("KOD") + '|' + r.text("ALVAZSZAM") + '|' + r.text("MOTORSZAM"),
              "abc123|WVWZZZ1JZ3W386752|AGN 123");
}
