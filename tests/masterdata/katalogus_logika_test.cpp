/*
 * Tests the catalogue rules for parts (cikktorzs) and labour items (munkatorzs): gross price
 * columns, automatic code numbering, duplicate-code warnings and type-ahead search on a cursor.
 * SetUp upgrades the test database, then helpers insert rows. Each test opens its Kurzor objects
 * over the table descriptors only after those inserts. Results are read either as grid text
 * through RegisterModell or from what Katalogus returns. The settings object b is shared with
 * katalogus, and tests flip auto_cikkszam between calls to switch automatic numbering on or off.
 */
#include "masterdata/Katalogus.h"
#include "masterdata/KatalogusLeirok.h"
#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <gtest/gtest.h>

using masterdata::Katalogus;
using masterdata::Kurzor;
using masterdata::RegisterModell;

namespace {

// The text a grid column shows for the row with this code.
QString cella(Kurzor& k, const QString& kod, const QString& oszlop)
{
    // The model is built over the descriptor's grid columns, so the text checked is exactly what
    // the grid would format.
    RegisterModell m(k, k.leiro().racs);
    int o = -1;
    for (int i = 0; i < m.columnCount(); ++i) {
        // The column is looked up by field name. If several columns share a field name, the last
        // one wins.
        if (m.oszlopok()[i].mezo == oszlop)
            o = i;
    }
    for (int r = 0; r < m.rowCount(); ++r) {
        // Rows are matched on the text of column 0, which these tables show as the code.
        if (m.data(m.index(r, 0)).toString() == kod)
            return m.data(m.index(r, o)).toString();
    }
    // A distinct text for a missing row, because expectations use an empty string for "nothing
    // shown" and an empty return here would pass them by mistake.
    return "nincs sor";
}

QString ft(const QString& szam)
{
    // Expectations list only the number, so "1 270,00" is compared as "1 270,00 Ft".
    return szam + QStringLiteral(" Ft");
}

} // namespace

class KatalogusLogikaTest : public ::testing::Test {
protected:
    void SetUp() override { t.upgrade(); }

    void cikk(const QString& kod, const QString& nev, const QString& vonalkod = {},
              const QString& gyarikod = {})
    {
        // Barcode and maker's code default to empty strings, not NULL.
        db.exec("INSERT INTO cikktorzs (KOD, NEV, VONALKOD, GYARIKOD) VALUES (?, ?, ?, ?)",
                {kod, nev, vonalkod, gyarikod});
    }
    void munka(const QString& kod, const QString& cikkKod, const QString& nev = "munka",
               const QString& vonalkod = {})
    {
        db.exec("INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, VONALKOD) VALUES (?, ?, ?, ?)",
                {kod, cikkKod, nev, vonalkod});
    }

    // Members are initialised in declaration order: the database before the connection reference
    // taken from it, and the settings before the Katalogus that receives them.
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    Katalogus katalogus{db, b};
};

TEST_F(KatalogusLogikaTest, gross_prices_follow_the_vat_rate_and_stay_empty_without_a_number)
{
    // A null expected text means the cell must be empty. The labour value is the gross price times
    // the standard time: 10000 at 27% gives 12700, and times 1.5 gives 19050.
    struct Eset {
        const char* afa;
        QVariant eladar;
        QVariant normaido;
        const char* cikkBrutto;
        const char* munkaBrutto;
        const char* munkaErtek;
    } esetek[] = {
        {"27", 1000.0, 1.0, "1 270,00", "1 270,00", "1 270,00"},
        {"27", 10000.0, 1.5, "12 700,00", "12 700,00", "19 050,00"},
        {"5", 99.9, 2.0, "104,90", "104,90", "209,79"},
        {"0", 2500.0, 0.5, "2 500,00", "2 500,00", "1 250,00"},
        // An empty rate: the part shows nothing, the labour item 0.
        {"", 1000.0, 1.0, nullptr, "0,00", "0,00"},
        // Not a whole number: nothing to show, and no error for the page.
        {"x", 1000.0, 1.0, nullptr, nullptr, nullptr},
        {"2,", 1000.0, 1.0, nullptr, nullptr, nullptr},
        // No price yet counts as 0.
        {"27", QVariant(), QVariant(), "0,00", "0,00", "0,00"},
    };
    int n = 0;
    for (const Eset& e : esetek) {
        // Counter 1 becomes "00001", so each case gets its own zero-padded row in both tables.
        const QString kod = QString("%1").arg(++n, 5, 10, QChar('0'));
        db.exec("INSERT INTO cikktorzs (KOD, AFA, ELADAR) VALUES (?, ?, ?)",
                {kod, e.afa, e.eladar});
        // The standard time is stored in the labour table's KESZLET column.
        db.exec("INSERT INTO munkatorzs (KOD, AFA, ELADAR, KESZLET) VALUES (?, ?, ?, ?)",
                {kod, e.afa, e.eladar, e.normaido});
    }
    Kurzor cikkek(db, masterdata::cikktorzsLeiro());
    Kurzor munkak(db, masterdata::munkatorzsLeiro());

    n = 0;
    for (const Eset& e : esetek) {
        const QString kod = QString("%1").arg(++n, 5, 10, QChar('0'));
        const auto vart = [](const char* s) { return s ? ft(s) : QString(); };
        EXPECT_EQ(cella(cikkek, kod, "bruttoear"), vart(e.cikkBrutto)) << e.afa;
        EXPECT_EQ(cella(munkak, kod, "bruttoear"), vart(e.munkaBrutto)) << e.afa;
        EXPECT_EQ(cella(munkak, kod, "bruttoertek"), vart(e.munkaErtek)) << e.afa;
    }
    // The values behind the texts, as a caller reading the row gets them.
    ASSERT_TRUE(munkak.keresPontosan("KOD", "00002"));
    // Reads the underlying number of the current row rather than its formatted text.
    EXPECT_DOUBLE_EQ(munkak.ertek("bruttoear").toDouble(), 12700);
    EXPECT_DOUBLE_EQ(munkak.ertek("bruttoertek").toDouble(), 19050);
    // The same 1.5 in KESZLET is shown with two decimals and a decimal comma.
    EXPECT_EQ(cella(munkak, "00002", "KESZLET"), "1,50");
}

TEST_F(KatalogusLogikaTest, automatic_codes_take_the_first_five_characters_of_the_last_code)
{
    // Expected results: "00123/A" above "00099" gives 00124, so the base is the highest code
    // rather than the last inserted. "7" pads to 00008. A non-numeric top code "AB123", or 99999,
    // fails with a message. An empty table or manual numbering gives an empty code and no message.
    struct Eset {
        QStringList kodok;
        bool automatikus;
        const char* kod;
        bool hiba;
    } esetek[] = {
        {{"00007", "00123"}, true, "00124", false},
        {{"00123/A", "00099"}, true, "00124", false},
        {{"7"}, true, "00008", false},
        {{"00123", "AB123"}, true, "", true},
        {{}, true, "", false},
        // Past 99999 the first five characters would come back again and again.
        {{"99999"}, true, "", true},
        {{"00123"}, false, "", false},
    };
    for (const Eset& e : esetek) {
        // Both tables are cleared so each case numbers only from its own codes.
        db.exec("DELETE FROM cikktorzs");
        db.exec("DELETE FROM munkatorzs");
        for (const QString& k : e.kodok) {
            cikk(k, "alkatrész");
            // The same codes go into the labour table with an empty part code, so both numberings
            // see identical data.
            munka(k, "");
        }
        b.auto_cikkszam = e.automatikus;
        // Cursors are reopened per case, after the inserts and the settings change.
        Kurzor cikkek(db, masterdata::cikktorzsLeiro());
        Kurzor munkak(db, masterdata::munkatorzsLeiro());

        const auto uj = katalogus.ujCikk(cikkek);
        const auto ujMunka = katalogus.ujMunka(munkak, "00001");

        // The joined codes label a failing case in the output.
        const QString eset = e.kodok.join(',');
        EXPECT_EQ(uj.ertekek.value("KOD").toString(), e.kod) << qPrintable(eset);
        EXPECT_EQ(ujMunka.ertekek.value("KOD").toString(), e.kod) << qPrintable(eset);
        EXPECT_EQ(uj.uzenet,
                  e.hiba ? "Nem tud a program sorszámot generálni.\r\rKézzel kell kitölteni."
                         : "")
            << qPrintable(eset);
        EXPECT_EQ(ujMunka.uzenet, e.hiba ? "Nem tud a program sorszámot generálni az utolsó "
                                           "kód alapján.\r\rKézzel kell kitölteni."
                                         : "")
            << qPrintable(eset);
    }
}

TEST_F(KatalogusLogikaTest, new_rows_carry_their_defaults_and_labour_its_part)
{
    b.auto_cikkszam = true;
    cikk("00010", "fékbetét");
    Kurzor cikkek(db, masterdata::cikktorzsLeiro());
    Kurzor munkak(db, masterdata::munkatorzsLeiro());

    const auto c = katalogus.ujCikk(cikkek);
    const auto m = katalogus.ujMunka(munkak, "00010");

    // The only part is 00010, so the next part code is 00011. The labour table is empty, so its
    // code stays empty while the defaults are still filled in.
    EXPECT_EQ(c.ertekek, (QVariantMap{{"KOD", "00011"}, {"AFA", "27"}, {"MEGYSEG", "db"},
                                      {"TIPUS", "A"}}));
    // The part code passed to ujMunka becomes AGCIKKSZAM of the new labour row.
    EXPECT_EQ(m.ertekek, (QVariantMap{{"KOD", ""}, {"AFA", "27"}, {"MEGYSEG", "óra"},
                                      {"TIPUS", "M"}, {"AGCIKKSZAM", "00010"}}));
}

// Numbering from the labour items of the part shown would give 00003 again.
TEST_F(KatalogusLogikaTest, labour_numbers_come_from_the_whole_table_while_one_part_is_shown)
{
    b.auto_cikkszam = true;
    munka("00001", "A1");
    munka("00002", "A1");
    munka("00003", "B2");
    munka("00004", "B2");
    Kurzor munkak(db, masterdata::munkatorzsLeiro());
    // Binding restricts the cursor to the two labour items of part A1.
    munkak.kotes("AGCIKKSZAM", "A1");
    ASSERT_EQ(munkak.darab(), 2);

    EXPECT_EQ(katalogus.ujMunka(munkak, "A1").ertekek.value("KOD").toString(), "00005");
}

TEST_F(KatalogusLogikaTest, a_hand_typed_code_warns_when_another_row_has_it)
{
    cikk("ABC12", "szűrő");
    cikk(" X1", "blank előtte");
    cikk("00003", "harmadik");
    const qlonglong sajat =
        db.scalar("SELECT id FROM cikktorzs WHERE KOD = 'ABC12'").toLongLong();
    Kurzor cikkek(db, masterdata::cikktorzsLeiro());
    const QString figyelmeztetes = "Ez a cikkszám már létezik.";
    struct Eset {
        const char* kod;
        qlonglong kulcs;
        bool automatikus;
        bool figyelmeztet;
    } esetek[] = {
        {"ABC12", 0, false, true},     // a new row
        {" abc12  ", 0, false, true},  // case and blanks ignored
        {"x1", 0, false, true},        // a stored code with a leading blank
        {"ABC12", sajat, false, false}, // the row's own unchanged code
        {"ABC1", 0, false, false},
        {"", 0, false, false},
        {"ABC12", 0, true, false},     // automatic codes: no warning
    };
    for (const Eset& e : esetek) {
        b.auto_cikkszam = e.automatikus;

        // A key of 0 stands for a row not yet saved, so any row with the same normalised code
        // triggers the warning.
        const QString v = katalogus.kodFigyelmeztetes(cikkek, e.kod, e.kulcs);

        EXPECT_EQ(v, e.figyelmeztet ? figyelmeztetes : QString()) << e.kod;
    }
    // The labour table is searched for labour codes.
    b.auto_cikkszam = false;
    munka("M-1", "ABC12");
    Kurzor munkak(db, masterdata::munkatorzsLeiro());
    EXPECT_EQ(katalogus.kodFigyelmeztetes(munkak, "m-1", 0), figyelmeztetes);
    // ABC12 exists only as a part code, so a labour code check finds nothing.
    EXPECT_EQ(katalogus.kodFigyelmeztetes(munkak, "ABC12", 0), "");
}

TEST_F(KatalogusLogikaTest, part_type_ahead_searches_code_name_barcode_and_makers_code)
{
    cikk("00001", "Ablaktörlő lapát bal oldali", "5990000000001", "GY-A-123456789");
    cikk("00002", "Olajszűrő", "5990000000002", "GY-B-123456789");
    cikk("10001", "Levegőszűrő betét nagy méretű", "", "");
    Kurzor k(db, masterdata::cikktorzsLeiro());
    struct Eset {
        const char* kezdo; // the row the cursor stands on
        const char* szoveg;
        const char* talalt; // code of the row found; nullptr: not found
    } esetek[] = {
        {"00001", "1000", "10001"},                   // code
        {"00001", "olaj", "00002"},                   // name, case ignored
        {"00001", "Levegőszűrő betét", "10001"},      // 17 characters: name, not code
        {"00001", "Levegőszűrő betét nagy", nullptr}, // 22 characters: no name search
        {"00001", "599000000000", "00001"},           // barcode, 12 characters
        {"10001", "599000000000", nullptr},           // the current row has no barcode
        {"00001", "gy-b-1234567", "00002"},           // maker's code, case ignored
        {"10001", "gy-b-1234567", nullptr},           // the current row has no maker's code
    };
    for (const Eset& e : esetek) {
        // The search starts from a chosen row, because that row's values decide which columns are
        // tried.
        ASSERT_TRUE(k.keresPontosan("KOD", e.kezdo));

        const Kurzor::Gepeles g = k.gepeles(e.szoveg);

        EXPECT_EQ(g.talalt, e.talalt != nullptr) << e.szoveg;
        // On success, betuk holds the typed text; otherwise it is empty.
        EXPECT_EQ(g.betuk, e.talalt ? QString(e.szoveg) : QString()) << e.szoveg;
        if (e.talalt) {
            EXPECT_EQ(k.kod(), e.talalt) << e.szoveg;
        }
        // In the part table the cursor returns to code order after each search, whatever column
        // matched.
        EXPECT_EQ(k.rendezes(), "KOD") << "the order of foindex 1 comes back";
    }
}

TEST_F(KatalogusLogikaTest, labour_type_ahead_stays_in_the_order_of_the_last_column_tried)
{
    munka("00002", "", "Fékcsere", "11");
    munka("00001", "", "Olajcsere", "12345");
    Kurzor k(db, masterdata::munkatorzsLeiro());
    // Ordered by code, so the first row is 00001 even though it was inserted second.
    k.elso(); // 00001

    EXPECT_TRUE(k.gepeles("fék").talalt);
    EXPECT_EQ(k.kod(), "00002");
    // Unlike the part table, the labour cursor keeps the order of the column that matched.
    EXPECT_EQ(k.rendezes(), "NEV");

    // The current row's values are the length limits: a barcode longer than "11" is not
    // looked for.
    EXPECT_FALSE(k.gepeles("123").talalt);
    // Moving to 00001, whose barcode "12345" has five characters, lets the three-character text be
    // looked up as a barcode.
    k.keresPontosan("KOD", "00001");
    EXPECT_TRUE(k.gepeles("123").talalt);
    EXPECT_EQ(k.rendezes(), "VONALKOD");
}
