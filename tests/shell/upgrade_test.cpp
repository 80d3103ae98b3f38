/*
 * Tests the schema upgrade, run either through TestDatabase::upgrade() or directly through
 * shell::SemaFrissites::frissites(), against a real database. Most tests first make the fixture's
 * database look older by dropping tables or columns, narrowing types or changing rows, then
 * upgrade it and check rows, columns and information_schema. The tests expect frissites() to
 * return true from a run that had work to do and false from a run that had none, and several tests
 * use a second run to show that nothing is redone. The covered cases are built-in lookup rows,
 * added and widened columns, statements that fail, unique document-number indexes and sound cues.
 */
#include "masterdata/Adoszamosztalyozas.h"
#include "masterdata/Torzsek.h"
#include "platform/db/Error.h"
#include "shell/SemaFrissites.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Returns the SHOW CREATE TABLE text (column 1 of the single result row) for every table, so that
// comparing two lists shows whether a run changed any table definition, index or default.
QStringList createStatements(platform::db::Connection& db)
{
    QStringList out;
    for (const QString& t : db.tables())
        out << db.select("SHOW CREATE TABLE `" + t + "`").at(0, 1).toString();
    return out;
}

} // namespace

// Each test gets a fresh TestDatabase. db is initialised from t.db(), and members are initialised
// in declaration order, so t must stay declared before db.
class UpgradeTest : public ::testing::Test {
protected:
    TestDatabase t;
    platform::db::Connection& db = t.db();
};

TEST_F(UpgradeTest, creates_the_vat_keys_and_countries_with_their_built_in_rows)
{
    // Row indexes below follow id order. VAT rows 15 and 16 share the same name, including its
    // trailing space, so the name comparison must be exact.
    t.upgrade();

    const auto afa = db.select("SELECT id, kod, nev, nev_hosszu, regi_kodok FROM afakulcsok ORDER BY id");
    ASSERT_EQ(afa.size(), 16);
    EXPECT_EQ(afa.row(0).text("kod"), "AAM");
    EXPECT_EQ(afa.row(0).text("nev_hosszu"), "Alanyi adómentes");
    EXPECT_EQ(afa.row(0).text("regi_kodok"), "AM");
    EXPECT_TRUE(afa.row(1).isNull("regi_kodok"));
    EXPECT_EQ(afa.row(1).text("nev_hosszu"), "");
    EXPECT_EQ(afa.row(14).text("nev"), "Az áfa felszámítása a 11. vagy 14. § alapján ");
    EXPECT_EQ(afa.row(15).text("nev"), afa.row(14).text("nev"));
    EXPECT_EQ(afa.row(15).value("id").toInt(), 16);

    const auto orszag = db.select("SELECT id, kod, nev, uniotag FROM orszagok ORDER BY id");
    QList<int> ids;
    for (const auto r : orszag)
        ids << r.value("id").toInt();
    // Ids 4 and 9 are absent, so the 17 rows are indexed 0..16: row(9) is id 12, row(15) is id 18
    // (HR, a member "X") and row(16) is id 19 (not a member, "-").
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(orszag.row(0).text("nev"), "Magyarország");
    EXPECT_EQ(orszag.row(9).text("kod"), "UK");
    EXPECT_EQ(orszag.row(15).text("kod"), "HR");
    EXPECT_EQ(orszag.row(15).text("uniotag"), "X");
    EXPECT_EQ(orszag.row(16).text("uniotag"), "-");
}

TEST_F(UpgradeTest, croatia_becomes_a_union_member_in_an_older_database_with_its_customers_once)
{
    t.upgrade();
    // Marking HR as a non-member makes the database look like one from before Croatia joined,
    // which is the condition the upgrade reacts to.
    db.exec("UPDATE orszagok SET uniotag = '-' WHERE kod = 'HR'");
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, ORSZAGKOD, unios_tagallam) VALUES "
            "('00001', 'Zágrábi', 'HR', 0), ('00002', 'Spliti', 'HR', NULL), "
            "('00003', 'Londoni', 'UK', 0), ('00004', 'Müncheni', 'DE', 1)");
    // Concatenates the country codes in id order, so that a single string comparison shows no
    // stored code was renamed or re-added.
    const auto kodok = [&] {
        return db.select("SELECT GROUP_CONCAT(kod ORDER BY id) FROM orszagok").at(0, 0).toString();
    };
    const QString kodok_elotte = kodok();
    // GROUP_CONCAT skips NULLs, so COALESCE turns a NULL into 'N' and keeps every customer in its
    // place. With KOD order 00001..00004, "1,1,0,1" means both HR customers (stored 0 and NULL)
    // became 1, UK kept 0 and DE kept 1.
    const auto unios = [&] {
        return db.select("SELECT GROUP_CONCAT(COALESCE(unios_tagallam, 'N') ORDER BY KOD) "
                         "FROM ugyfelek").at(0, 0).toString();
    };

    EXPECT_TRUE(shell::SemaFrissites(db).frissites());

    EXPECT_EQ(db.scalar("SELECT uniotag FROM orszagok WHERE kod = 'HR'").toString(), "X");
    EXPECT_EQ(unios(), "1,1,0,1");
    EXPECT_EQ(kodok(), kodok_elotte); // "UK", "NR" and "BH" stay as they are stored
    // A later choice of the user is not undone by the next start.
    db.exec("UPDATE ugyfelek SET unios_tagallam = 0 WHERE KOD = '00002'");
    // HR is already "X" now, so the migration does not run again and returns false. The 0 the user
    // set on 00002 therefore survives.
    EXPECT_FALSE(shell::SemaFrissites(db).frissites());
    EXPECT_EQ(unios(), "1,0,0,1");
}

// Only the dropped orszagok is recreated with its 17 built-in rows. The existing afakulcsok keeps
// its edited row, which shows that a table that exists is not refilled.
TEST_F(UpgradeTest, recreates_only_the_lookup_table_that_is_missing)
{
    t.upgrade();
    db.exec("UPDATE afakulcsok SET nev = 'saját' WHERE id = 1");
    db.exec("DROP TABLE orszagok");

    t.upgrade();

    EXPECT_EQ(db.scalar("SELECT nev FROM afakulcsok WHERE id = 1").toString(), "saját");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM orszagok").toInt(), 17);
}

TEST_F(UpgradeTest, adds_only_the_missing_columns)
{
    db.exec("ALTER TABLE ugyfelek DROP COLUMN unios_tagallam");
    db.exec("ALTER TABLE mktet DROP COLUMN rendszam");
    db.exec("ALTER TABLE `system` DROP COLUMN mlapszoveg1, DROP COLUMN mlapszoveg2, "
            "DROP COLUMN mlapszoveg3, DROP COLUMN mlapszoveg4, DROP COLUMN mlapszoveg5");
    db.exec("ALTER TABLE eladok DROP COLUMN adoszama_ervenyes, DROP COLUMN online_koteles, "
            "DROP COLUMN maganszemely, DROP COLUMN ut_adoszam_ell_datuma, DROP COLUMN forgalom");
    // Captured after the drop, this list also checks that unios_tagallam is appended at the end
    // and that no other ugyfelek column moves or changes.
    const QStringList ugyfelOszlopok = db.columns("ugyfelek");

    t.upgrade();

    QStringList vart = ugyfelOszlopok;
    vart << "unios_tagallam";
    EXPECT_EQ(db.columns("ugyfelek"), vart);
    EXPECT_TRUE(db.hasColumn("mktet", "rendszam"));
    for (const char* c : {"mlapszoveg1", "mlapszoveg5"})
        EXPECT_TRUE(db.hasColumn("system", c)) << c;
    for (const char* c : {"adoszama_ervenyes", "online_koteles", "maganszemely",
                          "ut_adoszam_ell_datuma", "forgalom"})
        EXPECT_TRUE(db.hasColumn("eladok", c)) << c;
}

// Shows that the upgrade goes on past a failing ALTER. The statement that would add
// adoszama_ervenyes fails and leaves it missing, while kulfoldi_adoszam, which is added by another
// statement, still arrives. fadkod is added even though the widening that follows it fails without
// fad_kod.
TEST_F(UpgradeTest, a_failing_column_statement_is_skipped_and_the_rest_goes_on)
{
    // The five-column statement fails on the column that is still there.
    db.exec("ALTER TABLE ugyfelek DROP COLUMN adoszama_ervenyes, DROP COLUMN kulfoldi_adoszam");
    // Without fad_kod the widening fails after fadkod was added.
    db.exec("ALTER TABLE `system` DROP COLUMN fadkod, DROP COLUMN fad_kod");

    t.upgrade();

    EXPECT_FALSE(db.hasColumn("ugyfelek", "adoszama_ervenyes"));
    EXPECT_TRUE(db.hasColumn("ugyfelek", "kulfoldi_adoszam"));
    EXPECT_TRUE(db.hasColumn("system", "fadkod"));
    EXPECT_FALSE(db.hasColumn("system", "fad_kod"));
}

TEST_F(UpgradeTest, widens_the_reverse_charge_counter_with_its_probe_column)
{
    // Dropping fadkod makes the counter look not yet widened. The upgrade then widens FAD_KOD from
    // 3 to 5 characters, and the table still has other columns with data.
    db.exec("ALTER TABLE `system` DROP COLUMN fadkod, MODIFY FAD_KOD varchar(3)");

    t.upgrade();

    const auto r = db.select("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                             "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'system' "
                             "AND COLUMN_NAME = 'fad_kod'");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.at(0, 0).toInt(), 5);
}

TEST_F(UpgradeTest, widens_the_supplier_category_so_a_whole_classification_batch_is_stored)
{
    t.upgrade();
    // An archive of an older version: the category 25 wide, a stored NULL beside a value.
    db.exec("ALTER TABLE eladok MODIFY nav_kategoria varchar(25) DEFAULT NULL");
    db.exec("INSERT INTO eladok (KOD, NEV1, ADOSZAM, nav_kategoria) VALUES "
            "('00001', 'Alfa Kft', '12345676-2-13', NULL), ('00002', 'Béta Bt', '', 'BM'), "
            "('00003', 'Gamma Zrt', 'HU12345676', '?? Ismeretlen')");

    EXPECT_TRUE(shell::SemaFrissites(db).frissites());
    masterdata::Torzsek torzsek(db);
    masterdata::Adoszamosztalyozas(torzsek.kurzor(masterdata::Torzs::Eladok),
                                   masterdata::Partner::Szallito)
        .mind();

    EXPECT_EQ(db.scalar("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'eladok' "
                        "AND COLUMN_NAME = 'nav_kategoria'")
                  .toInt(),
              30);
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(nav_kategoria ORDER BY KOD SEPARATOR '|') "
                        "FROM eladok")
                  .toString(),
              "BK Belföldi cég,válalkozás|BM Magánszemély|BK Belföldi cég,válalkozás");
    // The widening already happened, so a further run finds nothing to do.
    EXPECT_FALSE(shell::SemaFrissites(db).frissites());
}

TEST_F(UpgradeTest, a_second_run_changes_nothing)
{
    // Two full runs must leave the CREATE TABLE texts identical, keep the 16 VAT rows without
    // duplicating them, and keep user data.
    t.upgrade();
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Teszt')");
    const QStringList elotte = createStatements(db);

    t.upgrade();

    EXPECT_EQ(createStatements(db), elotte);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt(), 16);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ugyfelek").toInt(), 1);
}

TEST_F(UpgradeTest, a_missing_probe_table_stops_the_upgrade_with_an_error)
{
    // ugyfelek is not recreated by the upgrade; its absence makes upgrade() throw
    // platform::db::Error.
    db.exec("DROP TABLE ugyfelek");

    EXPECT_THROW(t.upgrade(), platform::db::Error);
}

namespace {

// The document header tables whose numbers must become unique through an index on kod_egyedi.
const QStringList kFejTablak = {"mszkifej", "mszkifej_valuta", "mszkifej_fafa", "kulbefej",
                                "szallkifej", "ajanfej", "munkalapfej"};

// True when information_schema.STATISTICS holds exactly one unique (NON_UNIQUE = 0) entry for
// kod_egyedi in the given table.
bool egyediKod(platform::db::Connection& db, const QString& tabla)
{
    return db.scalar("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                     "DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = 'kod_egyedi' AND "
                     "NON_UNIQUE = 0",
                     {tabla})
               .toInt() == 1;
}

} // namespace

TEST_F(UpgradeTest, each_document_number_becomes_unique_while_placeholders_stay_free)
{
    // Here t is the table name and shadows the fixture member t. The rows include placeholder keys
    // that may repeat: '9999-00001' with NULL or empty AVNEV, two '2025-00001' rows with
    // 'Módositani kell!!', an empty KOD and a NULL KOD.
    for (const QString& t : kFejTablak)
        // Two new documents' keys, two year-close headers, two numberless work sheets.
        db.exec("INSERT INTO " + t + " (KOD, AVNEV) VALUES ('2024-00001', 'A'), "
                "('2024-00002', 'B'), ('9999-00001', NULL), ('9999-00001', ''), "
                "('2025-00001', 'Módositani kell!!'), ('2025-00001', 'Módositani kell!!'), "
                "('', 'C'), (NULL, 'D')");

    EXPECT_TRUE(shell::SemaFrissites(db).frissites());

    for (const QString& t : kFejTablak) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(egyediKod(db, t));
        // A real number such as '2024-00002' is refused both on insert and on update. The index
        // rejects it instead of leaving the check to the program.
        EXPECT_THROW(db.exec("INSERT INTO " + t + " (KOD, AVNEV) VALUES ('2024-00002', 'E')"),
                     platform::db::Error);
        EXPECT_THROW(db.exec("UPDATE " + t + " SET KOD = '2024-00001' WHERE AVNEV = 'B'"),
                     platform::db::Error);
        // Placeholders may still repeat after the index exists. Uniqueness depends on AVNEV as
        // well as on KOD, as the following UPDATEs show.
        db.exec("INSERT INTO " + t + " (KOD, AVNEV) VALUES ('9999-00001', 'F'), "
                "('2025-00001', 'Módositani kell!!'), ('2024-00003', 'G')");
        // The year close's header modified into the year's first document takes its number;
        // the second such header then cannot.
        db.exec("UPDATE " + t + " SET AVNEV = 'H' WHERE KOD = '2025-00001' ORDER BY id LIMIT 1");
        EXPECT_THROW(db.exec("UPDATE " + t + " SET AVNEV = 'I' WHERE KOD = '2025-00001' AND "
                             "AVNEV <> 'H' ORDER BY id LIMIT 1"),
                     platform::db::Error);
    }
    // Every table already has its index, so the next run reports no change.
    EXPECT_FALSE(shell::SemaFrissites(db).frissites());
}

TEST_F(UpgradeTest, a_number_stored_twice_leaves_its_table_without_the_index_until_mended)
{
    // '2024-00003' is stored twice in mszkifej, while kulbefej holds it once. A duplicate only
    // blocks the index of its own table.
    db.exec("INSERT INTO mszkifej (KOD, AVNEV) VALUES ('2024-00003', 'A'), ('2024-00003', 'B')");
    db.exec("INSERT INTO kulbefej (KOD, AVNEV) VALUES ('2024-00003', 'A')");

    // The run still reports a change because the other six tables get their index. The duplicate
    // rows are neither deleted nor altered.
    EXPECT_TRUE(shell::SemaFrissites(db).frissites());

    EXPECT_FALSE(egyediKod(db, "mszkifej"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM mszkifej").toInt(), 2);
    for (const QString& t : kFejTablak.mid(1))
        EXPECT_TRUE(egyediKod(db, t)) << t.toStdString();
    // While the duplicate remains, a run finds nothing it can do and returns false.
    EXPECT_FALSE(shell::SemaFrissites(db).frissites());

    db.exec("UPDATE mszkifej SET KOD = '2024-00004' WHERE AVNEV = 'B'");

    // Once the duplicate is gone, the next run creates the missing index.
    EXPECT_TRUE(shell::SemaFrissites(db).frissites());
    EXPECT_TRUE(egyediKod(db, "mszkifej"));
}

TEST_F(UpgradeTest, the_sound_cues_come_with_the_database_and_missing_ones_are_added_once)
{
    // KOD, file, whether it has a description; in row order
    const auto sorok = [&] {
        QStringList out;
        for (const auto r : db.select("SELECT KOD, HANGFILE, NEV FROM hang ORDER BY id"))
            out << r.text("KOD") + "|" + r.text("HANGFILE") + "|"
                       + (r.text("NEV").trimmed().isEmpty() ? "-" : "N");
        return out;
    };
    EXPECT_EQ(sorok(), (QStringList{"üdv||N", "vége||N", "nincs||N", "bezar||N", "enter||N"}));

    // An older database: one cue with the user's file, one under another case, the rest gone.
    db.exec("DELETE FROM hang");
    // The fixture first shows five built-in cues with empty files. Here only 'vége' with the
    // user's file and 'ENTER' remain.
    db.exec("INSERT INTO hang (KOD, NEV, HANGFILE) VALUES ('vége', 'Saját', 'hangok/vege.wav'), "
            "('ENTER', 'Régi', '')");
    t.upgrade();
    t.upgrade();

    // Existing rows keep their ids and files. The four missing cues follow in built-in order after
    // two runs, with no duplicates. 'ENTER' does not count as 'enter', so 'enter' is added beside
    // it.
    EXPECT_EQ(sorok(), (QStringList{"vége|hangok/vege.wav|N", "ENTER||N", "üdv||N", "nincs||N",
                                    "bezar||N", "enter||N"}));
}
