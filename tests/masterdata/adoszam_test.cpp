/*
 * Tests the tax-number rules and the classification of customers and suppliers that builds on
 * them. The layout checks return their findings as one string, with each message ended by a
 * carriage return, and are compared with lists joined the same way. The check-digit tests and the
 * classification tables call pure functions. The database tests insert rows, run the
 * classification through a cursor over a register and read back the stored flags and category,
 * including the error raised when a category does not fit its column.
 */
#include "platform/db/Error.h"
#include "masterdata/Adoszam.h"
#include "masterdata/Adoszamosztalyozas.h"
#include "masterdata/Kurzor.h"
#include "masterdata/TeljesTorzsleirok.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <gtest/gtest.h>

using masterdata::Adoszamosztalyozas;
using masterdata::Kurzor;
using masterdata::Partner;
namespace adoszam = masterdata::adoszam;

namespace {

// The messages are compared character for character: kKotojel ends with a space and kAdoszamKell
// starts with one. kPoz takes a 1-based position.
const QString kPoz = "Az első nyolc jegynél a %1 pozíció nem számjegyet tartalmaz.";
const QString kKotojel = "A tagoló kötjelek nincsenek, vagy rossz pozicióban vannak. ";
const QString kTipus = "Adószám tipus (10.-ik jegy) pozíció nem számjegyet tartalmaz.";
const QString kNem4 =
    "Adószám 10.-ik jegye nem 4-es ami kötelező ha van csoportos adószámmal is rendelkezik.";
const QString kNem5 = "Adószám 10.-ik jegye nem 5-es ami kötelező csoportos adószámnál.";
const QString kAdoszamKell =
    " Csoportos adószám esetén szükséges az adószám is ami jelenleg üres.";
const QString kMegye = "Utolsó két jegy ( megyekód) nem számjegyet tartalmaz.";

// Each line, the last one included, ends with '\r'; an empty list gives the empty string, which is
// what a number with no faults yields.
QString sorok(const QStringList& lista)
{
    QString out;
    for (const QString& s : lista)
        out += s + '\r';
    return out;
}

} // namespace

// The messages appear in this order: bad positions, dashes, type digit, group rules, county code.
// For "1234567-2-13", which is one character short, position 8 holds '-', position 9 holds '2'
// where a dash belongs, position 10 holds '-' where the type digit belongs, and the county code
// runs past the end. The empty string fails all eight positions, and kMegye appears twice.
TEST(AdoszamTest, the_layout_check_names_each_bad_position)
{
    struct Eset {
        const char* adoszam;
        const char* csoportos;
        QStringList sorok;
    } esetek[] = {
        {"12345676-2-13", "", {}},
        {"12345676-4-13", "12345676-5-13", {}},
        {"1234567-2-13", "", {kPoz.arg(8), kKotojel, kTipus, kMegye}},
        {"12345676-2-13", "17781441-5-41", {kNem4}},
        {"1234A67B-2-13", "", {kPoz.arg(5), kPoz.arg(8)}},
        {"12345676 2 13", "", {kKotojel}},
        {"12345676-X-1", "", {kTipus, kMegye}},
        {"12345676-2-1x", "", {kMegye}},
        {"", "", {kPoz.arg(1), kPoz.arg(2), kPoz.arg(3), kPoz.arg(4), kPoz.arg(5), kPoz.arg(6),
                  kPoz.arg(7), kPoz.arg(8), kKotojel, kTipus, kMegye, kMegye}},
        // Nothing past the thirteenth character is looked at.
        {"12345676-2-13xyz", "", {}},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(adoszam::adoszamell(e.adoszam, e.csoportos), sorok(e.sorok)) << e.adoszam;
    }
}

// When a group number is given, its type digit must be 5, and a blank tax number (spaces count as
// blank) adds kAdoszamKell after the layout findings.
TEST(AdoszamTest, the_group_number_needs_type_5_and_a_tax_number_beside_it)
{
    struct Eset {
        const char* adoszam;
        const char* csoportos;
        QStringList sorok;
    } esetek[] = {
        {"12345676-4-13", "17781441-5-41", {}},
        {"12345676-4-13", "17781441-2-41", {kNem5}},
        {"", "17781441-5-41", {kAdoszamKell}},
        {"  ", "1778144-5-41", {kPoz.arg(8), kKotojel, kTipus, kNem5, kAdoszamKell, kMegye}},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(adoszam::adoszamellCsoportos(e.adoszam, e.csoportos), sorok(e.sorok))
            << e.csoportos;
    }
}

// The valid cases fit these weights on the first seven digits, with the check digit being (10 -
// sum % 10) % 10. For 12345676: 9 + 14 + 9 + 4 + 45 + 42 + 21 = 144, and 10 - 4 = 6, the eighth
// digit. Only the first eight characters count, so "12345676-1-11" is valid.
TEST(AdoszamTest, the_check_digit_follows_the_weights_9_7_3_1_and_needs_eight_digits)
{
    struct Eset {
        const char* szam;
        bool nyolcJegy;
        bool ervenyes;
    } esetek[] = {
        {"12345676-2-13", true, true},
        {"12345677", true, false},
        // The seven ones weigh 39, so the check digit is 1.
        {"11111111", true, true},
        // 9 (first digit) + 1 (fourth) = 10: a sum ending in 0 needs the check digit 0.
        {"10010000", true, true},
        {"10010001", true, false},
        {"12345676", true, true},
        {"12345676-1-11", true, true},
        {"12345678-1-11", true, false},
        {"10005790", true, true},
        {"10005791", true, false},
        {"00000000", true, true},
        // Text that is not a tax number: only the digits 0 to 9, from the first character.
        {"1234567", false, false},
        {"1234567A", false, false},
        {"ABCDEFGH", false, false},
        {"ATU12345678", false, false},
        {" 12345676", false, false},
        {"1234-5676", false, false},
        {"１２３４５６７６", false, false},
        {"", false, false},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(adoszam::nyolcJegy(e.szam), e.nyolcJegy) << e.szam;
        EXPECT_EQ(adoszam::ervenyes(e.szam), e.ervenyes) << e.szam;
    }
}

TEST(AdoszamTest, customers_and_suppliers_are_classified_by_their_tax_number)
{
    using E = Adoszamosztalyozas::Eredmeny;
    const QString bm = Adoszamosztalyozas::kBM;
    const QString km = Adoszamosztalyozas::kKM;
    const QString bj = Adoszamosztalyozas::kBJ;
    const QString kj = Adoszamosztalyozas::kKJ;
    const QString uj = Adoszamosztalyozas::kUJ;
    struct Eset {
        const char* adoszam;
        const char* orszag;
        const char* kategoria; ///< the category stored before
        E vart;
    } vevok[] = {
        {"", "", "x", {false, true, true, bm}},
        {"  ", "HU", "", {false, true, true, bm}},
        {"", "DE", "", {false, true, true, km}},
        {"HU12345676", "DE", "", {true, true, false, bj}},
        {"HU12345677", "HU", "KJ régi", {false, true, false, "KJ régi"}},
        {"HU12345677", "HU", "?? Ismeretlen", {false, true, false, ""}},
        {"12345676-2-13", "", "", {true, true, false, bj}},
        {" 12345676-2-13 ", "HU", "", {true, true, false, bj}},
        {"12345676-2-13", "AT", "", {true, true, false, kj}},
        // A Hungarian-form number with a wrong check digit is invalid, not foreign.
        {"12345677-2-13", "HU", "BJ régi", {false, true, false, "BJ régi"}},
        {"12345677", "DE", "", {false, true, false, ""}},
        {"ATU12345678", "AT", "", {true, false, false, uj}},
        {"DE 123456789", "", "", {true, false, false, uj}},
    };
    for (const Eset& e : vevok) {
        EXPECT_EQ(Adoszamosztalyozas::vevo(e.adoszam, e.orszag, e.kategoria), e.vart)
            << e.adoszam << " / " << e.orszag;
    }

    // For suppliers, an empty number gives BM, a valid one BK, and any other gives the unknown
    // category whatever was stored before.
    const QString bk = Adoszamosztalyozas::kBK;
    const QString ismeretlen = Adoszamosztalyozas::kIsmeretlen;
    struct SzallitoEset {
        const char* adoszam;
        const char* kategoria;
        bool ervenyes;
        QString vart;
    } szallitok[] = {
        {"", "BK régi", false, bm},
        {"12345676-2-13", "", true, bk},
        {"HU12345676", "", true, bk},
        {"12345677-2-13", "BK régi", false, ismeretlen},
        {"ATU12345678", "", false, ismeretlen},
    };
    for (const SzallitoEset& e : szallitok) {
        const E eredmeny = Adoszamosztalyozas::szallito(e.adoszam, e.kategoria);
        EXPECT_EQ(eredmeny.ervenyes, e.ervenyes) << e.adoszam;
        EXPECT_EQ(eredmeny.kategoria, e.vart) << e.adoszam;
    }
}

class OsztalyozasTest : public ::testing::Test {
protected:
    void SetUp() override { t.upgrade(); }

    void vevo(const char* kod, const char* nev, const QVariant& adoszam, const char* orszag = "",
              const char* cim = "Fő utca 1.")
    {
        db.exec("INSERT INTO ugyfelek (KOD, NEV1, CIM, ADOSZAM, ORSZAGKOD, nav_kategoria, "
                "adoszama_ervenyes, online_koteles, maganszemely) "
                "VALUES (?, ?, ?, ?, ?, '?? régi', 1, 0, 1)",
                {kod, nev, cim, adoszam, orszag});
    }

    QString allapot(const char* tabla, const char* kod)
    {
        const auto r = db.select(QString("SELECT adoszama_ervenyes, online_koteles, maganszemely,"
                                         " nav_kategoria FROM %1 WHERE KOD = ?")
                                     .arg(tabla),
                                 {kod});
        const auto s = r.first();
        return QString("%1%2%3 %4")
            .arg(s.value(0).toInt())
            .arg(s.value(1).toInt())
            .arg(s.value(2).toInt())
            .arg(s.text("nav_kategoria"));
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
};

// The callback gets the name and address of each filtered row in name order, then one more call
// with an empty string. Kiss Anna, who is filtered out, stays unchanged, and the cursor is
// expected back on 00003.
TEST_F(OsztalyozasTest, all_classifies_each_row_of_the_view_once_and_no_other)
{
    vevo("00001", "Alfa Kft", "12345676-2-13");
    vevo("00002", "Béta Bt", QVariant(), "DE", "Hauptstr. 5");
    vevo("00003", "Gamma Zrt", "ATU12345678");
    vevo("00004", "Kiss Anna", "");
    Kurzor k(db, masterdata::ugyfelekLeiro());
    // The filter keeps three of the four; the order is by name.
    k.szuroFeliratbol("Cégh neve");
    k.szur("t");
    k.rendez(2);
    k.keresPontosan("KOD", "00003");
    QStringList latott;

    Adoszamosztalyozas(k, Partner::Vevo).mind([&](const QString& s) { latott << s; });

    EXPECT_EQ(latott, (QStringList{"Alfa Kft Fő utca 1.", "Béta Bt Hauptstr. 5",
                                   "Gamma Zrt Fő utca 1.", ""}));
    EXPECT_EQ(allapot("ugyfelek", "00001"), "110 BJ Belföldi jogi személy");
    EXPECT_EQ(allapot("ugyfelek", "00002"), "011 KM Külföldi magánszemély");
    EXPECT_EQ(allapot("ugyfelek", "00003"), "100 UJ külföldi jogi személy");
    EXPECT_EQ(allapot("ugyfelek", "00004"), "101 ?? régi");
    // The cursor stays where it was.
    EXPECT_EQ(k.kod(), "00003");
}

TEST_F(OsztalyozasTest, suppliers_are_classified_one_by_one_and_an_empty_number_does_not_stop_all)
{
    db.exec("INSERT INTO eladok (KOD, NEV1, ADOSZAM, nav_kategoria) VALUES "
            "('00001', 'Első', '12345676-2-13', ''), ('00002', 'Második', '', ''), "
            "('00003', 'Harmadik', 'HU12345676', '?? Ismeretlen'), "
            "('00004', 'Negyedik', '1234', '')");
    Kurzor k(db, masterdata::eladokLeiro());

    Adoszamosztalyozas(k, Partner::Szallito).mind();

    const auto r = db.select("SELECT GROUP_CONCAT(CONCAT(adoszama_ervenyes, ' ', nav_kategoria) "
                             "ORDER BY KOD SEPARATOR '|') FROM eladok");
    EXPECT_EQ(r.first().value(0).toString(),
              "1 BK Belföldi cég,válalkozás|0 BM Magánszemély|1 BK Belföldi cég,válalkozás|"
              "0 ?? Ismeretlen");
}

// "BK Belföldi cég,válalkozás" is 26 characters, one more than the narrowed column holds, so
// osztalyoz must throw an error that names the field by its caption and gives its width. The
// stored value must remain "régi".
TEST_F(OsztalyozasTest, a_category_too_long_for_an_old_column_is_refused_by_name)
{
    // A database made before the supplier category column was widened.
    db.exec("ALTER TABLE eladok MODIFY nav_kategoria varchar(25)");
    db.exec("INSERT INTO eladok (KOD, NEV1, ADOSZAM, nav_kategoria) "
            "VALUES ('00001', 'Első', '12345676-2-13', 'régi')");
    Kurzor k(db, masterdata::eladokLeiro());

    try {
        Adoszamosztalyozas(k, Partner::Szallito).osztalyoz(k.id());
        // Reached only when osztalyoz returns without throwing.
        FAIL() << "no error";
    } catch (const platform::db::Error& e) {
        EXPECT_EQ(e.message(), "Túl hosszú a(z) \"NAV kategória\" mező: legfeljebb 25 karakter "
                               "fér el.");
    }
    EXPECT_EQ(db.scalar("SELECT nav_kategoria FROM eladok").toString(), "régi");
}
