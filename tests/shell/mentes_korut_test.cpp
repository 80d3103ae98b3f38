/*
 * Round-trip tests for backup and restore on a real test database. The fixture points the working
 * folder at a temporary folder, and mentes() runs one MentesFuttatas backup and returns the
 * archive's path. One test changes data after a backup, restores it and compares table snapshots.
 * Another inspects the archive's single entry and the dump's SQL text. A third checks that a large
 * table is written as several bounded INSERT lines and comes back whole.
 */
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "support/MentesMinta.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using shell::AdatbazisBetoltes;
using shell::MentesFuttatas;
using shell::MentesNevek;

class MentesKorutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.upgrade();
        b.munkakonyvtar = mappa.path();
    }

    QString mentes(const QString& nev)
    {
        // EXPECT rather than ASSERT, so a failed backup is reported and the caller still gets the
        // returned path.
        const auto e = MentesFuttatas(db, b).futtatas(nev);
        EXPECT_TRUE(e.sikeres) << e.hiba.toStdString();
        return e.utvonal;
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
};

TEST_F(MentesKorutTest, every_table_comes_back_exactly_as_it_was_at_the_backup)
{
    mindenTablabaSorok(db);
    const auto mentett = adatbazis_allapot(db);
    const QString zip = mentes("m210826_1530_kolvrx_mdp300.zip");
    // Each statement changes a different kind of thing: values, deleted rows, a MyISAM table, an
    // added row, a dropped table and a column added later.
    db.exec("UPDATE ugyfelek SET NEV1 = 'más', VAROS = NULL");
    db.exec("DELETE FROM mktet");
    db.exec("UPDATE afakulcsok SET nev = 'átírt' WHERE id = 1"); // MyISAM
    db.exec("INSERT INTO orszagok (kod, nev) VALUES ('XX', 'Új ország')");
    db.exec("DROP TABLE `auto`");
    db.exec("ALTER TABLE mszkifej ADD COLUMN utolag int");
    ASSERT_NE(adatbazis_allapot(db), mentett);
    uzenetek.clear();
    // The session sql_mode is noted so the check after the restore shows that the restore put it
    // back.
    const QString sql_mod = db.scalar("SELECT @@SESSION.sql_mode").toString();

    const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip);

    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    ASSERT_EQ(uzenetek.texts().size(), 2); // the question, then the outcome
    EXPECT_TRUE(uzenetek.texts()[1].startsWith(
        "Betöltés sikeresen befejeződött.1 adatfile, a  1 adatfile-ből.\r"));
    const auto visszatoltott = adatbazis_allapot(db);
    // Equal key lists show that the dropped `auto` came back and no table was left over.
    EXPECT_EQ(visszatoltott.keys(), mentett.keys());
    for (const QString& tabla : mentett.keys())
        EXPECT_EQ(visszatoltott.value(tabla), mentett.value(tabla)) << tabla.toStdString();
    EXPECT_EQ(db.currentDatabase(), t.name());
    EXPECT_EQ(db.scalar("SELECT @@SESSION.sql_mode").toString(), sql_mod);
    EXPECT_TRUE(adatbazisok(db, t.name() + "_").isEmpty());
}

TEST_F(MentesKorutTest, archive_holds_one_deflated_dump_in_the_style_of_a_mysql_dump)
{
    // In C++ 'B\\\\C' is the SQL literal 'B\\C', which stores B\C; the doubled quotes store Kovács
    // 'Kis' Ödön.
    db.exec("INSERT INTO ugyfelek (KOD, NEV1, NEV2, IRSZAM) VALUES "
            "('00001', 'Kovács ''Kis'' Ödön', NULL, '1111'), ('00002', 'B\\\\C', '', NULL)");

    const QString zip = mentes("m210826_1530_kolvrx_mdp300.zip");

    EXPECT_EQ(zip, QDir(mappa.path()).filePath("mentes/m210826_1530_kolvrx_mdp300.zip"));
    const auto bejegyzesek = platform::zip::entries(zip);
    ASSERT_EQ(bejegyzesek.size(), 1);
    EXPECT_EQ(bejegyzesek[0].name, "mydump1.sql");
    EXPECT_TRUE(bejegyzesek[0].deflated);
    QFile dump(MentesNevek::dumpFajl(mappa.path()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    // The dump file's size must equal the entry's stated uncompressed size.
    EXPECT_EQ(dump.size(), bejegyzesek[0].size);
    const QString sql = QString::fromUtf8(dump.readAll());
    EXPECT_TRUE(sql.contains("SET NAMES utf8mb4;\n"));
    EXPECT_TRUE(sql.contains("DROP TABLE IF EXISTS `ugyfelek`;\nCREATE TABLE `ugyfelek` ("));
    EXPECT_TRUE(sql.contains("DROP TABLE IF EXISTS `afakulcsok`;\nCREATE TABLE `afakulcsok`"));
    // one multi-row INSERT for the two customers, NULL kept, quotes and backslashes escaped
    const qsizetype insert = sql.indexOf("INSERT INTO `ugyfelek` (`KOD`,`NEV1`,`NEV2`,`IRSZAM`,");
    ASSERT_GE(insert, 0);
    // Takes the statement from its INSERT up to the first ";\n".
    const QString sor = sql.mid(insert, sql.indexOf(";\n", insert) - insert);
    EXPECT_TRUE(sor.contains("('00001','Kovács \\'Kis\\' Ödön',NULL,'1111',"))
        << sor.toStdString();
    // In C++ "'B\\\\C'" is the dump text 'B\\C', the stored backslash escaped once.
    EXPECT_TRUE(sor.contains("),('00002','B\\\\C','',NULL,")) << sor.toStdString();
}

TEST_F(MentesKorutTest, large_tables_are_read_page_by_page_and_written_in_several_inserts)
{
    // 20 000 rows: two full pages and an empty one; long notes: several INSERT batches.
    db.exec("SET SESSION max_recursive_iterations = 100000");
    db.exec("INSERT INTO mktet (KOD, NEV, MEGJEGYZ1, EGYSEGAR) "
            "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 20000) "
            "SELECT CONCAT('2021-', LPAD(n, 5, '0')), CONCAT('tétel ', n, REPEAT('ő', 60)), "
            "REPEAT('ű', 70), n / 7e0 FROM s");
    const auto mentett = adatbazis_allapot(db);
    const QString zip = mentes("A210826_1530_kolvrx300.zip");
    QFile dump(MentesNevek::dumpFajl(mappa.path()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray szkript = dump.readAll();
    // Deleting every third row means the restore must bring those rows back.
    db.exec("DELETE FROM mktet WHERE id % 3 = 0");

    // The outcome is not checked here; the snapshot comparison below decides.
    AdatbazisBetoltes(db, b).beolvasas(zip);

    EXPECT_EQ(adatbazis_allapot(db), mentett);
    int insertek = 0;
    for (const QByteArray& ut : szkript.split('\n')) {
        if (!ut.startsWith("INSERT INTO `mktet`"))
            continue;
        ++insertek;
        // (1 << 20) + 4096 is 1,052,672 bytes per INSERT line.
        EXPECT_LT(ut.size(), (1 << 20) + 4096); // about 1 MB each, whatever was written before
    }
    EXPECT_GE(insertek, 8);
}
