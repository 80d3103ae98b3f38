/*
 * Calls AdatbazisBetoltes directly on archives built with zip_keszites. It checks each outcome and
 * message text, and that a refused or failed restore leaves tables, current database, server
 * variables, working folder and file system unchanged. SetUp upgrades the test database, writes a
 * real backup of one customer through MentesFuttatas, and keeps its path and dump. It then changes
 * rows, so a successful restore is visible and a failed one must preserve the changes. Most tests
 * append statements to that dump to build a bad case and loop over the cases under SCOPED_TRACE,
 * clearing messages before each one. A run usually leaves two messages: the confirmation question,
 * then the result.
 */
#include "shell/AdatbazisBetoltes.h"
#include "kozos/BeallitasBetolto.h"
#include "kozos/Beallitasok.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "support/MentesMinta.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "platform/zip/Zip.h"
#include "irasvedelem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using platform::ui::Answer;
using shell::AdatbazisBetoltes;
using shell::MentesNevek;

namespace {

QByteArray olvas(const QString& fajl)
{
    QFile f(fajl);
    // An unreadable file gives an empty array, which callers then assert against or compare.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ir(const QString& fajl, const QByteArray& tartalom)
{
    QFile f(fajl);
    // Truncate lets the same path be reused across loop iterations. A failed ASSERT here returns
    // only from this helper, not from the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tartalom);
}

} // namespace

class MentesBetoltesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.upgrade();
        b.munkakonyvtar = mappa.filePath("munka");
        QDir().mkpath(b.munkakonyvtar);
        db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Eredeti Éva')");
        // Runs a full backup under a fixed name; utvonal is the archive path it wrote.
        mentes = shell::MentesFuttatas(db, b).futtatas("m210826_1530_kolvrx_mdp300.zip").utvonal;
        // The dump text left in the working folder is the base that the failure cases extend.
        dump = olvas(MentesNevek::dumpFajl(b.munkakonyvtar));
        // changed since the backup: a failed restore must keep these
        db.exec("UPDATE ugyfelek SET NEV1 = 'Módosított Mária'");
        db.exec("UPDATE afakulcsok SET nev = 'módosított' WHERE id = 2"); // MyISAM
        db.exec("INSERT INTO orszagok (kod, nev) VALUES ('XX', 'Új')");   // MyISAM
        // Clears the backup's own success message so each test counts only its restore messages.
        uzenetek.clear();
    }

    QString zip(const QString& nev) const { return mappa.filePath(nev); }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    QString mentes;
    QByteArray dump;
};

TEST_F(MentesBetoltesTest, a_failed_restore_leaves_every_table_as_it_was_and_says_so)
{
    const QByteArray torolve =
        "DROP TABLE IF EXISTS `afakulcsok`;\nDROP TABLE IF EXISTS `ugyfelek`;\n";
    // One bad archive: its entries, the name of an entry stored as a link (empty when there is
    // none), and a fragment the failure message must contain.
    struct Eset {
        const char* nev;
        QList<QPair<QString, QByteArray>> bejegyzesek;
        QString link;
        const char* ok;
    };
    // A statement naming the live database explicitly, to check that the restore does not write
    // outside its own target.
    const QString kulso = "INSERT INTO `" + t.name() + "`.`ugyfelek` (KOD) VALUES ('x');\n";
    const QString naplo = mappa.filePath("kivul.log");
    const QList<Eset> esetek = {
        {"script fails at its last statement",
         {{"mydump1.sql", dump + "INSERT INTO `ugyfelek` (x"}},
         {},
         "SQL syntax"},
        {"script drops tables, then fails",
         {{"mydump1.sql", torolve + "INSERT INTO `ugyfelek` (KOD) VALUES ('1');"}},
         {},
         "doesn't exist"},
        {"statement no backup holds", {{"mydump1.sql", dump + "SELEKT 1;"}}, {}, "nem való"},
        {"script reaches into the live database",
         {{"mydump1.sql", dump + kulso.toUtf8()}},
         {},
         "nem való"},
        {"script drops a database",
         {{"mydump1.sql", "DROP DATABASE `" + t.name().toUtf8() + "`;"}},
         {},
         "nem való"},
        {"script sets a server-wide variable",
         {{"mydump1.sql", "SET GLOBAL max_connections = 7;\n" + dump}},
         {},
         "SET GLOBAL max_connections"},
        {"script sets a server-wide variable inside a version comment",
         {{"mydump1.sql", dump + "/*!40101 SET @@GLOBAL.sql_mode='' */;"}},
         {},
         "nem való"},
        {"script sets another session variable",
         {{"mydump1.sql", "SET SESSION sql_log_bin = 0;\n" + dump}},
         {},
         "nem való"},
        {"script goes on after a version comment",
         {{"mydump1.sql", "/*!40101 SET @a=1 */, @@GLOBAL.max_connections = 7;\n" + dump}},
         {},
         "nem való"},
        {"script names a log file outside the data folder, a comment inside",
         {{"mydump1.sql", dump + "SET @a = 1, /* napló */ @@GLOBAL.general_log_file = '"
                              + naplo.toUtf8() + "';\nSET GLOBAL general_log = 1;\n"}},
         {},
         "nem való"},
        {"script without tables", {{"mydump1.sql", "SET NAMES utf8mb4;\n"}}, {}, "adattáblát"},
        {"no dump in the archive", {{"masik.sql", dump}}, {}, "nincs mydump1.sql"},
        {"entry leaving the folder",
         {{"mydump1.sql", dump}, {"../kivul.txt", "x"}},
         {},
         "nem biztonságos"},
        {"absolute entry",
         {{"mydump1.sql", dump}, {"/tmp/abszolut.txt", "x"}},
         {},
         "nem biztonságos"},
        {"dump as a link", {{"mydump1.sql", "/etc/passwd"}}, "mydump1.sql", "nem biztonságos"},
    };
    const auto elotte = adatbazis_allapot(db);
    // Server-wide values captured before the loop and checked after it, proving that the SET
    // GLOBAL cases changed nothing on the server.
    const QVariant kapcsolatok = db.scalar("SELECT @@GLOBAL.max_connections");
    const QVariant mod = db.scalar("SELECT @@GLOBAL.sql_mode");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Each case overwrites the same archive path.
        zip_keszites(zip("hibas_kolvrx_mdp300.zip"), e.bejegyzesek, e.link);
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("hibas_kolvrx_mdp300.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        // ASSERT here ends the whole test at the first case with the wrong message count, because
        // the messages are indexed below.
        ASSERT_EQ(uzenetek.texts().size(), 2); // the question, then the failure
        EXPECT_TRUE(uzenetek.texts()[1].startsWith(
            "A betöltés nem sikerült.\rAz adatbázis nem változott.\r"));
        EXPECT_TRUE(uzenetek.texts()[1].contains(QString::fromUtf8(e.ok)))
            << uzenetek.texts()[1].toStdString();
        EXPECT_EQ(adatbazis_allapot(db), elotte);
        // The connection must still be using the test database after a failed restore.
        EXPECT_EQ(db.currentDatabase(), t.name());
        // No temporary database with the test database's name plus an underscore prefix remains
        // after a failure.
        EXPECT_TRUE(adatbazisok(db, t.name() + "_").isEmpty());
        // nothing of the archive stays behind
        EXPECT_EQ(QDir(MentesNevek::munkaMappa(b.munkakonyvtar))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{});
    }
    EXPECT_EQ(db.scalar("SELECT @@GLOBAL.max_connections"), kapcsolatok);
    EXPECT_EQ(db.scalar("SELECT @@GLOBAL.sql_mode"), mod);
    // The log-file case must not have redirected the general log to the path outside the data
    // folder, nor created that file.
    EXPECT_NE(db.scalar("SELECT @@GLOBAL.general_log_file").toString(), naplo);
    EXPECT_FALSE(QFile::exists(naplo));
    // The entries whose paths lead outside the folder must not have been written anywhere.
    EXPECT_FALSE(QFile::exists(QDir(b.munkakonyvtar).filePath("kivul.txt")));
    EXPECT_FALSE(QFile::exists("/tmp/abszolut.txt"));
}

TEST_F(MentesBetoltesTest, a_damaged_archive_is_refused_and_nothing_changes)
{
    const QByteArray ep = olvas(mentes);
    QByteArray serult = ep;
    // Inverts 64 bytes starting a third of the way in; for a 3000-byte archive, bytes 1000 to
    // 1063. The archive must be at least 96 bytes for the range to stay inside it.
    for (qsizetype i = ep.size() / 3; i < ep.size() / 3 + 64; ++i)
        serult[i] = char(~serult[i]);
    const QList<QPair<const char*, QByteArray>> esetek = {
        {"truncated", ep.left(ep.size() / 2)}, {"bytes changed", serult}, {"not a zip", dump}};
    const auto elotte = adatbazis_allapot(db);
    for (const auto& [nev, tartalom] : esetek) {
        SCOPED_TRACE(nev);
        ir(zip("serult.zip"), tartalom);
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("serult.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_TRUE(uzenetek.texts()[1].startsWith("A betöltés nem sikerült.\r"));
        EXPECT_EQ(adatbazis_allapot(db), elotte);
    }
}

TEST_F(MentesBetoltesTest, only_the_dump_is_extracted_from_an_archive_with_more_entries)
{
    zip_keszites(zip("tobb_kolvrx_mdp300.zip"),
                 {{"olvass.txt", "szöveg"}, {"mydump1.sql", dump}, {"alma/korte.sql", "x"}});

    const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("tobb_kolvrx_mdp300.zip"));

    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(uzenetek.texts()[1].startsWith(
        "Betöltés sikeresen befejeződött.1 adatfile, a  3 adatfile-ből.\r"));
    EXPECT_EQ(db.scalar("SELECT NEV1 FROM ugyfelek").toString(), "Eredeti Éva");
    // The XX row added in SetUp is gone, so orszagok came from the backup.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM orszagok WHERE kod = 'XX'").toInt(), 0);
    // the dump is removed once it was read
    EXPECT_EQ(QDir(MentesNevek::munkaMappa(b.munkakonyvtar))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST_F(MentesBetoltesTest, missing_file_or_pattern_is_an_unknown_backup)
{
    const QStringList nevek = {AdatbazisBetoltes::kezdoSzoveg(b.munkakonyvtar),
                               zip("nincs_ilyen_kolvrx_mdp300.zip"), zip("*")};
    const auto elotte = adatbazis_allapot(db);
    for (const QString& nev : nevek) {
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(nev);

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Ismeretlen);
        EXPECT_EQ(uzenetek.texts(), QStringList{"Ismeretlen adatmentés.\r" + nev});
    }
    EXPECT_EQ(adatbazis_allapot(db), elotte);
}

TEST_F(MentesBetoltesTest, name_check_warns_only_about_names_without_the_restore_mark)
{
    const QString figyelmeztetes =
        "Valóban ezt a mentést fájlt kivánja betölteni ?\rNem szerepel a megnevezésében a "
        "_kolvrx_mdp30 kifejezés.\rElképzelhető hogy ez egy másik Dorvmark program mentése.";
    struct Eset {
        QString beirt;
        QString marad;
        bool figyelmeztet;
    };
    const QString kezdo = AdatbazisBetoltes::kezdoSzoveg(b.munkakonyvtar);
    const QList<Eset> esetek = {
        {"/m/m210826_1530_kolvrx_mdp300.zip", "/m/m210826_1530_kolvrx_mdp300.zip", false},
        {"\"/m/m210826_1530_kolvrx_mdp300.zip\"", "/m/m210826_1530_kolvrx_mdp300.zip", false},
        {kezdo, kezdo, false},
        {"/m/A210826__kolvrx300.zip", "/m/A210826__kolvrx300.zip", true},
        {"/m/m210826_1530_kolvrx_mdp200.zip", "/m/m210826_1530_kolvrx_mdp200.zip", true},
    };
    for (const Eset& e : esetek) {
        uzenetek.clear();

        // Returns the text to keep in the box: surrounding quotes are dropped, and a warning is
        // shown only when the name lacks "_kolvrx_mdp30". The starting pattern passes without a
        // warning, and a name ending "mdp200" does warn.
        const QString marad = AdatbazisBetoltes(db, b).nevEllenorzes(e.beirt);

        EXPECT_EQ(marad, e.marad);
        EXPECT_EQ(uzenetek.texts(), e.figyelmeztet ? QStringList{figyelmeztetes} : QStringList{})
            << e.beirt.toStdString();
    }
}

TEST_F(MentesBetoltesTest, an_automatic_backup_restores_despite_the_warning)
{
    // The automatic name for a date ends in "A210826__kolvrx300.zip" and lacks the mark, so
    // nevEllenorzes warns but still returns the path.
    const QString automatikus = shell::MentesFuttatas(db, b)
                                    .futtatas(MentesNevek::automatikusNev(b, {2021, 8, 26}))
                                    .utvonal;
    // Emptying the table makes the restored row visible. The expected name is the one SetUp wrote
    // before this backup was taken.
    db.exec("DELETE FROM ugyfelek");
    AdatbazisBetoltes betoltes(db, b);
    const QString nev = betoltes.nevEllenorzes(automatikus);
    uzenetek.clear();

    const auto kimenet = betoltes.beolvasas(nev);

    EXPECT_TRUE(nev.endsWith("A210826__kolvrx300.zip"));
    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    EXPECT_EQ(db.scalar("SELECT NEV1 FROM ugyfelek").toString(), "Módosított Mária");
}

TEST_F(MentesBetoltesTest, a_script_in_mysqldump_style_with_comments_and_locks_is_restored)
{
    // The customers' table as the program has it, written by mysqldump with column names.
    const QByteArray ugyfelek = db.select("SHOW CREATE TABLE ugyfelek").at(0, 1).toString().toUtf8();
    const QByteArray szkript =
        "-- MySQL dump 10.13\n"
        "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n"
        "/*!40101 SET NAMES utf8mb4 */;\n"
        "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `kolv_netto_alt_41q`;\n"
        "USE `kolv_netto_alt_41q`;\n"
        "DROP TABLE IF EXISTS `ugyfelek`;\n"
        "/* the customers */\n" +
        ugyfelek + ";\n"
        "LOCK TABLES `ugyfelek` WRITE;\n"
        "/*!40000 ALTER TABLE `ugyfelek` DISABLE KEYS */;\n"
        "INSERT INTO `ugyfelek` (`id`, `KOD`, `NEV1`) VALUES (1,'00001','Régi; \\'Bt.\\''),"
        "(2,'00002',NULL);\n"
        "/*!40000 ALTER TABLE `ugyfelek` ENABLE KEYS */;\n"
        "UNLOCK TABLES;\n"
        "/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;\n"
        "/*M!999999 SET @a = 1, @@GLOBAL.max_connections = 7 */;\n"
        "/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;\n";
    zip_keszites(zip("idegen_kolvrx_mdp300.zip"), {{"mydump1.sql", szkript}});

    const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("idegen_kolvrx_mdp300.zip"));

    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    const auto sorok = db.select("SELECT KOD, NEV1 FROM ugyfelek ORDER BY id");
    ASSERT_EQ(sorok.size(), 2);
    // The escaped quotes and the semicolon inside the string survive statement splitting.
    EXPECT_EQ(sorok.row(0).text("NEV1"), "Régi; 'Bt.'");
    EXPECT_TRUE(sorok.row(1).isNull("NEV1"));
    // the tables the script lacks come as at a first start, not from the live data
    EXPECT_EQ(db.scalar("SELECT nev FROM afakulcsok WHERE id = 2").toString().left(17),
              "Tárgyi adómentes ");
    // The script's CREATE DATABASE and USE for another name did not create that database.
    EXPECT_TRUE(adatbazisok(db, "kolv_netto_alt_41q").isEmpty()); // CREATE DATABASE skipped
}

TEST_F(MentesBetoltesTest, the_question_names_the_archive_and_its_date_and_no_changes_nothing)
{
    {
        QFile f(mentes);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The file time is set to 15:30:12; the question shows it to the minute as 15:30.
        ASSERT_TRUE(f.setFileTime(QDateTime({2021, 8, 26}, {15, 30, 12}),
                                  QFileDevice::FileModificationTime));
    }
    const auto elotte = adatbazis_allapot(db);
    uzenetek.answerNext(Answer::No);

    const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(mentes);

    // Answering No ends in Megszakitva. The question is of kind Question with No as its default
    // answer.
    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Megszakitva);
    ASSERT_EQ(uzenetek.shown().size(), 1);
    EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Question);
    EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No);
    EXPECT_EQ(uzenetek.texts()[0],
              "Valóban visszatölti ezt az adatmentést?\rm210826_1530_kolvrx_mdp300.zip\r"
              "Készült: 2021.08.26. 15:30\rA program minden jelenlegi adata helyére a mentés "
              "adatai kerülnek. Előtte a jelenlegi adatokról biztonsági mentés készül a "
              "\"mentes\" mappába.");
    EXPECT_EQ(adatbazis_allapot(db), elotte);
    // Only the original archive is in the backup folder, so No writes no safety backup either.
    EXPECT_EQ(QDir(MentesNevek::mentesMappa(b.munkakonyvtar)).entryList(QDir::Files),
              QStringList{"m210826_1530_kolvrx_mdp300.zip"});
}

TEST_F(MentesBetoltesTest, yes_writes_the_safety_backup_first_and_it_leads_back)
{
    const auto elotte = adatbazis_allapot(db);
    AdatbazisBetoltes betoltes(db, b);
    // A fixed clock makes the safety backup's name predictable.
    betoltes.setOra([] { return QDateTime({2026, 3, 2}, {10, 11, 12}); });
    const QString biztonsagi = MentesNevek::mentesMappa(b.munkakonyvtar) +
                               "/visszatoltes_elott_260302_101112_kolvrx_mdp300.zip";

    const auto kimenet = betoltes.beolvasas(mentes);

    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    EXPECT_EQ(db.scalar("SELECT NEV1 FROM ugyfelek").toString(), "Eredeti Éva");
    ASSERT_TRUE(QFile::exists(biztonsagi));
    const QString kibontott = mappa.filePath("biztonsagi.sql");
    // The safety backup holds the data as it was before the restore, including the row SetUp
    // modified.
    platform::zip::extractEntry(biztonsagi, "mydump1.sql", kibontott);
    EXPECT_TRUE(olvas(kibontott).contains("'Módosított Mária'"));
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_EQ(uzenetek.texts()[1],
              "Betöltés sikeresen befejeződött.1 adatfile, a  1 adatfile-ből.\r"
              "A visszatöltés előtti adatok mentése: " +
                  QDir::toNativeSeparators(biztonsagi));

    // The way back: the safety backup restores every table as it was, and the second safety
    // backup of the same second does not overwrite the first.
    EXPECT_EQ(betoltes.beolvasas(biztonsagi), AdatbazisBetoltes::Kimenet::Betoltve);

    EXPECT_EQ(adatbazis_allapot(db), elotte);
    // The second restore in the same clock second gets a "_2" suffix instead of overwriting the
    // first safety backup.
    EXPECT_EQ(QDir(MentesNevek::mentesMappa(b.munkakonyvtar)).entryList(QDir::Files),
              (QStringList{"m210826_1530_kolvrx_mdp300.zip",
                           "visszatoltes_elott_260302_101112_kolvrx_mdp300.zip",
                           "visszatoltes_elott_260302_101112_kolvrx_mdp300_2.zip"}));
}

TEST_F(MentesBetoltesTest, without_the_safety_backup_nothing_is_restored)
{
    const QString archivum = zip("m210826_1530_kolvrx_mdp300.zip");
    // The archive is copied out of the backup folder because the cases below remove or replace
    // that folder.
    ASSERT_TRUE(QFile::copy(mentes, archivum));
    const QString mentes_mappa = MentesNevek::mentesMappa(b.munkakonyvtar);
    const QString munka_mappa = MentesNevek::munkaMappa(b.munkakonyvtar);
    // Removes the folder and writes an ordinary file at its path, so nothing can be created under
    // it.
    const auto fajl_a_helyen = [](const QString& mappa) {
        QDir(mappa).removeRecursively();
        ir(mappa, "nem mappa");
    };
    const auto elotte = adatbazis_allapot(db);
    for (const char* eset : {"mentes is a file", "mentes_work is a file", "mentes unwritable"}) {
        SCOPED_TRACE(eset);
        // Recreated on each iteration because a previous case may have replaced it with a file.
        QDir().mkpath(mentes_mappa);
        std::optional<Irasvedelem> vedelem;
        if (QString(eset) == "mentes is a file")
            fajl_a_helyen(mentes_mappa);
        else if (QString(eset) == "mentes_work is a file")
            fajl_a_helyen(munka_mappa);
        else if (vedelem.emplace(mentes_mappa); !vedelem->vedett())
            continue; // neither permissions nor the immutable flag can be set here
        uzenetek.clear();

        // The safety backup cannot be written, so the restore must stop before touching the
        // database.
        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(archivum);

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_TRUE(uzenetek.texts()[1].startsWith(
            "A visszatöltés előtti biztonsági mentés nem sikerült, ezért a program nem töltötte "
            "vissza az adatmentést.\rAz adatbázis nem változott.\r"))
            << uzenetek.texts()[1].toStdString();
        EXPECT_EQ(adatbazis_allapot(db), elotte);
        EXPECT_TRUE(adatbazisok(db, t.name() + "_").isEmpty());
        // Removes the plain files left by the first two cases; a directory left by the third is
        // not removed by QFile::remove.
        QFile::remove(mentes_mappa);
        QFile::remove(munka_mappa);
    }
}

TEST_F(MentesBetoltesTest, a_backup_the_program_could_not_start_on_is_refused_with_the_reason)
{
    struct Eset {
        const char* nev;
        // Appended statements replace a table with a shape that the checks after loading must
        // refuse.
        QByteArray utana; ///< statements after the valid dump
        const char* ok;
    };
    const QList<Eset> esetek = {
        {"settings table without its columns",
         "DROP TABLE system1;\nCREATE TABLE system1 (id int);\n",
         "A mentés system1 táblájából hiányzik a(z) STRING1 oszlop, amelyet a program használ."},
        {"customers cut to their code",
         "DROP TABLE ugyfelek;\nCREATE TABLE ugyfelek (KOD varchar(5));\n",
         "A mentés ugyfelek táblájából hiányzik a(z) NEV1 oszlop, amelyet a program használ."},
        {"the upgrade cannot add the sound cues",
         "DROP TABLE hang;\nCREATE TABLE hang (id int unsigned NOT NULL AUTO_INCREMENT PRIMARY "
         "KEY, KOD int, NEV varchar(40), HANGFILE varchar(60), HANGERO double);\n",
         "A mentés adatbázisán nem fut le a program adatbázis-frissítése: Incorrect integer "
         "value"},
        {"the start cannot write the settings row it needs",
         "DROP TABLE system1;\nCREATE TABLE system1 (id int unsigned NOT NULL AUTO_INCREMENT "
         "PRIMARY KEY, STRING1 varchar(40) NOT NULL, SZORZO1 double);\n",
         "A mentés adataival a program nem indulna el, a beállítások nem tölthetők be: Column "
         "'STRING1' cannot be null"},
    };
    const auto elotte = adatbazis_allapot(db);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Same archive path for every case; the dump is valid up to the appended statements.
        zip_keszites(zip("m210826_1531_kolvrx_mdp300.zip"), {{"mydump1.sql", dump + e.utana}});
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("m210826_1531_kolvrx_mdp300.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_TRUE(uzenetek.texts()[1].startsWith(
            "A betöltés nem sikerült.\rAz adatbázis nem változott.\r" + QString::fromUtf8(e.ok)))
            << uzenetek.texts()[1].toStdString();
        EXPECT_EQ(adatbazis_allapot(db), elotte);
        EXPECT_EQ(QDir(MentesNevek::munkaMappa(b.munkakonyvtar))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{});
    }
}

TEST_F(MentesBetoltesTest, a_foreign_key_in_a_backup_is_refused)
{
    const QList<QPair<const char*, QByteArray>> esetek = {
        {"to a table the dump dropped",
         "DROP TABLE orszagok;\nALTER TABLE ugyfelek ADD CONSTRAINT orszag FOREIGN KEY (KOD) "
         "REFERENCES orszagok (kod);\n"},
        {"between the program's own tables",
         "ALTER TABLE ugyfelek ADD COLUMN szulo int unsigned, ADD FOREIGN KEY (szulo) "
         "REFERENCES ugyfelek (id);\n"},
    };
    const auto elotte = adatbazis_allapot(db);
    for (const auto& [nev, utana] : esetek) {
        SCOPED_TRACE(nev);
        zip_keszites(zip("m210826_1531_kolvrx_mdp300.zip"), {{"mydump1.sql", dump + utana}});
        uzenetek.clear();

        const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("m210826_1531_kolvrx_mdp300.zip"));

        EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Sikertelen);
        ASSERT_EQ(uzenetek.texts().size(), 2);
        EXPECT_TRUE(uzenetek.texts()[1].startsWith(
            "A betöltés nem sikerült.\rAz adatbázis nem változott.\rA mentés ugyfelek táblája "
            "külső kulccsal hivatkozik"))
            << uzenetek.texts()[1].toStdString();
        EXPECT_EQ(adatbazis_allapot(db), elotte);
        // No foreign-key constraint is left in the current database after a refused backup.
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS "
                            "WHERE CONSTRAINT_SCHEMA = DATABASE()")
                      .toInt(),
                  0);
    }
}

TEST_F(MentesBetoltesTest, a_restore_replaces_the_whole_database_with_the_backups_tables)
{
    // What the live database has beyond the backup: a table of its own and rows in tables
    // the (older) backup does not hold.
    db.exec("CREATE TABLE sajat_jegyzet (szoveg varchar(20))");
    db.exec("INSERT INTO sajat_jegyzet VALUES ('élő adat')");
    // An older backup: it drops two of the program's tables and adds one of its own.
    const QByteArray regebbi = dump + "DROP TABLE ugyfelek;\nDROP TABLE afakulcsok;\n"
                                      "CREATE TABLE idegen_tabla (a int);\n"
                                      "INSERT INTO idegen_tabla VALUES (1);\n";
    zip_keszites(zip("m210826_1531_kolvrx_mdp300.zip"), {{"mydump1.sql", regebbi}});
    // A freshly upgraded second database is the reference for which tables and columns a restore
    // should produce.
    TestDatabase uj;
    uj.upgrade();

    const auto kimenet = AdatbazisBetoltes(db, b).beolvasas(zip("m210826_1531_kolvrx_mdp300.zip"));

    ASSERT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve) << uzenetek.texts().join('|').toStdString();
    // the program's tables, no more, each with the columns of a new database
    QStringList tablak = db.tables();
    QStringList ujTablak = uj.db().tables();
    tablak.sort();
    ujTablak.sort();
    // The restored database has exactly a new database's tables, so sajat_jegyzet and idegen_tabla
    // are gone.
    EXPECT_EQ(tablak, ujTablak);
    EXPECT_EQ(db.columns("ugyfelek"), uj.db().columns("ugyfelek"));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ugyfelek").toInt(), 0);
    // afakulcsok, dropped by the backup, is refilled as at a first start with 16 rows, not taken
    // from the live data.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt(), 16);
    EXPECT_EQ(db.scalar("SELECT nev FROM afakulcsok WHERE id = 2").toString().left(17),
              "Tárgyi adómentes ");
    // the backup's own tables as they were
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM orszagok WHERE kod = 'XX'").toInt(), 0);
    EXPECT_TRUE(adatbazisok(db, t.name() + "_").isEmpty());
    // and the start's settings load runs on it
    kozos::Beallitasok inditott;
    // Loading the settings the way a program start does must succeed on the restored data.
    EXPECT_NO_THROW(kozos::BeallitasBetolto(db, inditott).mindetBetolt());
}
