/*
 * Tests the start-up logic of app::Inditas in two ways. In-process tests run
 * letrehozasNyitottKapcsolaton and aktivalas on an already open TestDatabase connection, with the
 * messages shown captured by ScriptedMessages. Because the embedded server starts only once per
 * process, whole start-ups run in separate probe programs inside a temporary folder, and the tests
 * read their standard output: SIKERES, SZERKEZET, TARTALOM and KILEPES lines, plus one UZENET line
 * for each message shown. These checks cover a first start that creates the data folder and a
 * second that changes nothing, failed starts that end with the connection message and its reason,
 * and a data folder that is a file, locked or missing a table. They also cover a restore left
 * behind by a killed program.
 */
#include "app/Allapotsorok.h"
#include "app/Inditas.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "platform/text/Dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Compared as one whole string, so any change to the reminder's wording or line breaks must be
// made here too; \r separates its lines.
const QString kReminder = QStringLiteral(
    "A program talált olyan nagy értékű számlát (1 Db.)\rmelynek beküldése kötelező az "
    "adóhatóság számára, és még nem fejeződött be.\r\rIndítsa el a feladatütemező pontot és "
    "biztostison időt hogy az automata\rmodul befejezhesse a beküldést.");

} // namespace

class StartupTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the connection reference, the settings and
    // inditas, which takes both, must stay declared in this sequence after t.
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    app::Inditas inditas{db, b};
    ScriptedMessages messages;
    QTemporaryDir dir;
};

TEST_F(StartupTest, an_empty_settings_table_gets_the_demonstration_row_and_the_start_succeeds)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));

    EXPECT_TRUE(b.sikeres_indulas);
    // An empty settings table gets exactly one row, the demonstration one.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM `system`").toInt(), 1);
    EXPECT_EQ(b.sajat_nev, "DEMO KFT");
    // The active year follows the current date, so the expectation is computed when the test runs.
    EXPECT_EQ(b.aktiv_ev, QString::number(QDate::currentDate().year()));
    EXPECT_EQ(db.scalar("SELECT FAD_KOD FROM `system`").toString(), "00000");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM system1").toInt(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StartupTest, a_database_without_the_work_sheet_texts_starts_at_the_first_attempt)
{
    // Dropping the five work sheet text columns imitates an older table; the start must add them
    // back (mlapszoveg2 is checked) and succeed at the first attempt.
    db.exec("ALTER TABLE `system` DROP COLUMN mlapszoveg1, DROP COLUMN mlapszoveg2, "
            "DROP COLUMN mlapszoveg3, DROP COLUMN mlapszoveg4, DROP COLUMN mlapszoveg5");
    db.exec("INSERT INTO `system` (AKTEV, TULAJDONOS) VALUES ('2026', 'Régi Kft')");

    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));

    EXPECT_EQ(b.sajat_nev, "Régi Kft");
    EXPECT_TRUE(db.hasColumn("system", "mlapszoveg2"));
    EXPECT_TRUE(inditas.aktivalas());
}

TEST_F(StartupTest, the_environment_follows_online_conf)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    // With no online.conf in the folder the test environment is chosen; creating an empty
    // online.conf is enough to switch to the live one.
    EXPECT_TRUE(b.nav_teszt);
    EXPECT_EQ(app::Allapotsorok::keszit(b).kornyezet, "Online számla üzemmód:  TESZT");

    QFile f(dir.filePath("online.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    EXPECT_FALSE(b.nav_teszt);
    EXPECT_EQ(app::Allapotsorok::keszit(b).kornyezet, "Online számla üzemmód:  ÉLES");
}

TEST_F(StartupTest, the_reminder_counts_reports_without_a_result_beginning_with_rendben)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    // Rendben and Rendben sk both begin with Rendben, so only the Elutasítva report counts, which
    // gives the (1 Db.) in the reminder.
    for (const char* eredmeny : {"Rendben", "Rendben sk", "Elutasítva"})
        db.exec("INSERT INTO nav_online_szamlak (szamlaszam, result_kod) VALUES (?, ?)",
                {QString("2026-00001/BSZ"), QString::fromUtf8(eredmeny)});

    EXPECT_TRUE(inditas.aktivalas());

    EXPECT_EQ(messages.texts(), QStringList{kReminder});
}

TEST_F(StartupTest, the_reminder_also_counts_empty_results_and_stays_quiet_when_all_are_done)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    EXPECT_EQ(inditas.vanDolgaAzUtemezonek(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());

    // The NULL result, the empty one and the lower-case rendben are all expected to count, giving
    // 3, so the check on the prefix is case-sensitive.
    db.exec("INSERT INTO nav_online_szamlak (szamlaszam, result_kod) VALUES ('a', NULL), "
            "('b', ''), ('c', 'rendben')");
    EXPECT_EQ(inditas.vanDolgaAzUtemezonek(), 3);
}

TEST_F(StartupTest, the_first_activation_reads_the_standing_invoice_note_once)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    db.exec("INSERT INTO szamlaszoveg (kod, INFORMACIO) VALUES ('000', 'Állandó szöveg')");

    ASSERT_TRUE(inditas.aktivalas());
    // The note changes after the first activation; the second activation must keep the text read
    // the first time.
    db.exec("UPDATE szamlaszoveg SET INFORMACIO = 'később'");
    ASSERT_TRUE(inditas.aktivalas());

    EXPECT_EQ(b.szamla_informacio, "Állandó szöveg");
}

TEST_F(StartupTest, a_changed_date_format_gives_both_warnings_at_each_activation)
{
    ASSERT_TRUE(inditas.letrehozasNyitottKapcsolaton(dir.path()));
    ASSERT_TRUE(inditas.aktivalas());
    EXPECT_TRUE(messages.texts().isEmpty());

    // A format the start-up rejects; each activation gives both warnings, so two activations give
    // four texts. The accepted format is set back before the expectations, so later tests see it
    // even if one fails.
    platform::setDateFormat("yyyy-MM-dd");
    inditas.aktivalas();
    inditas.aktivalas();
    platform::setDateFormat("yyyy.MM.dd.");

    EXPECT_EQ(messages.texts().size(), 4);
    EXPECT_TRUE(messages.texts()[0].startsWith("Hibás az operációs rendszer dátum formátuma."));
    EXPECT_TRUE(messages.texts()[1].startsWith("Hibás az operációs rendszer dátum formátumában az elválasztó jel"));
}

// The embedded server starts once per process, so whole start-ups run in a probe program.
class StartupProcessTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Starts a probe with the folder as its first argument and working directory, plus an optional
    // statement that startup_probe runs at its end; returns the output and also stores it in
    // kimenet when given.
    QString run(QString* kimenet = nullptr, const QString& probe = "startup_probe",
                const QString& sql = {})
    {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        QStringList args{dir.path()};
        if (!sql.isEmpty())
            args << sql;
        p.start(QCoreApplication::applicationDirPath() + "/" + probe, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (kimenet)
            *kimenet = out;
        return out;
    }
};

TEST_F(StartupProcessTest, the_first_start_creates_data_and_the_second_changes_nothing)
{
    QString elso;
    run(&elso);
    ASSERT_TRUE(elso.contains("SIKERES 1")) << elso.toStdString();
    EXPECT_TRUE(QDir(dir.filePath("data")).exists());
    QString masodik;
    run(&masodik);

    ASSERT_TRUE(masodik.contains("SIKERES 1")) << masodik.toStdString();
    // Everything after SZERKEZET is compared, so the table definitions, the row counts and the
    // checksums of both starts must all match.
    const auto szerkezet = [](const QString& out) { return out.section("SZERKEZET ", 1); };
    EXPECT_EQ(szerkezet(elso), szerkezet(masodik));
    EXPECT_FALSE(szerkezet(elso).isEmpty());
}

// The program's run as main does it: the messages shown, each in Hungarian, the last one the
// connection message with the reason.
QStringList uzenetek(const QString& out)
{
    QStringList u;
    // Keeps the text after the seven characters "UZENET ".
    for (const QString& sor : out.split(u'\n')) {
        if (sor.startsWith("UZENET "))
            u << sor.mid(7);
    }
    return u;
}

TEST_F(StartupProcessTest, a_failed_start_ends_with_the_connection_message_and_its_reason)
{
    // Each case prepares the folder, then expects its reason after the fixed connection text.
    struct Eset {
        const char* nev;
        std::function<void()> elokeszites;
        QString ok;
    };
    const Eset esetek[] = {
        {"data folder is a file",
         [this] {
             QFile f(dir.filePath("data"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("nem mappa");
         },
         "Az adatkönyvtár helyén egy fájl áll: "},
        {"settings table missing",
         [this] { ASSERT_TRUE(run(nullptr, "startup_probe", "DROP TABLE system1")
                                  .contains("SIKERES 1")); },
         "A beállítások nem tölthetők be: hiányzik a(z) system1 tábla.\\r(A kiszolgáló válasza: "
         "Table 'kolv_netto_alt_41q.system1' doesn't exist)"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Removes the temporary folder, and mkpath recreates the same path, so each case starts
        // from an empty folder.
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        e.elokeszites();

        const QString out = run(nullptr, "futtatas_probe");

        EXPECT_TRUE(out.contains("KILEPES 1")) << out.toStdString();
        const QStringList u = uzenetek(out);
        ASSERT_FALSE(u.isEmpty()) << out.toStdString();
        // The double backslash gives the literal \r the probe writes in place of a carriage
        // return.
        EXPECT_TRUE(u.last().startsWith("Nem sikerült rákapcsolódni az adatbázisra. \\rA progamot "
                                        "újra kell indítani.\\r" + e.ok))
            << u.last().toStdString();
        // No message may be raw server wording starting with Table or Unknown; the server's text
        // may appear only inside the explained reason.
        for (const QString& s : u)
            EXPECT_FALSE(s.startsWith("Table") || s.startsWith("Unknown")) << s.toStdString();
    }
}

TEST_F(StartupProcessTest, a_data_folder_that_is_a_file_is_left_as_it_is)
{
    QFile f(dir.filePath("data"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nem mappa");
    f.close();

    const QString out = run(nullptr, "futtatas_probe");

    EXPECT_TRUE(out.contains("KILEPES 1")) << out.toStdString();
    QFile again(dir.filePath("data"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "nem mappa");
}

TEST_F(StartupProcessTest, a_data_folder_in_use_by_another_program_is_refused)
{
    QDir(dir.path()).mkpath("data");
    // A lock held by this test process stands for another program using the data folder.
    QLockFile lock(dir.filePath("data/muhely.lock"));
    ASSERT_TRUE(lock.tryLock(0));
    QElapsedTimer timer;
    timer.start();

    const QString out = run(nullptr, "futtatas_probe");

    EXPECT_TRUE(out.contains("KILEPES 1")) << out.toStdString();
    EXPECT_TRUE(out.contains("UZENET Nem sikerült rákapcsolódni az adatbázisra. \\rA progamot "
                             "újra kell indítani.\\rAz adatkönyvtárat egy másik program használja"))
        << out.toStdString();
    // The refusal must come within 20 seconds and without creating the server's system file.
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(QFile::exists(dir.filePath("data/ibdata1")));
}

TEST_F(StartupProcessTest, a_register_table_missing_ends_the_run_with_its_name_and_writes_nothing)
{
    const QString kapcsolodasi = "Nem sikerült rákapcsolódni az adatbázisra. \\rA progamot újra "
                                 "kell indítani.";
    const auto tartalom = [](const QString& out) {
        return out.section("TARTALOM ", 1).section('\n', 0, 0);
    };
    for (const char* tabla : {"auto", "ugyfelek", "varosok"}) {
        SCOPED_TRACE(tabla);
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        // startup_probe drops the table after a successful start, so the folder is complete except
        // for that one table.
        ASSERT_TRUE(run(nullptr, "startup_probe", QString("DROP TABLE ") + tabla).contains("SIKERES 1"));
        // The checksums printed by a plain run before the failing one; they are compared after it
        // to show nothing was written.
        const QString elotte = tartalom(run());
        ASSERT_FALSE(elotte.isEmpty());

        const QString out = run(nullptr, "futtatas_probe");

        EXPECT_TRUE(out.contains("KILEPES 1")) << out.toStdString();
        const QStringList u = uzenetek(out);
        ASSERT_GE(u.size(), 2) << out.toStdString();
        EXPECT_EQ(u.last(), kapcsolodasi);
        // The message before the last must name the missing table; the last is the bare connection
        // message without a reason.
        const QString ok = u[u.size() - 2];
        EXPECT_TRUE(ok.startsWith("A program ablakai nem nyithatók meg:")) << ok.toStdString();
        EXPECT_TRUE(ok.contains(QString(" ") + tabla)) << ok.toStdString();
        for (const QString& s : u)
            EXPECT_FALSE(s.startsWith("Table") || s.startsWith("Unknown")) << s.toStdString();
        // A failed run must not have made a backup.
        EXPECT_TRUE(QDir(dir.filePath("mentes")).entryList({"*.zip"}).isEmpty());
        EXPECT_EQ(tartalom(run()), elotte);
    }
}

TEST_F(StartupProcessTest, a_restore_left_behind_by_a_killed_program_is_removed_at_the_next_start)
{
    struct Eset {
        const char* nev;
        bool foglalt;   ///< the data folder is held by another running program
        bool eltunik;   ///< the restore's scratch folder is gone after the start
    };
    const Eset esetek[] = {
        {"a start of its own", false, true},
        {"the data folder is in use: the restore may be that program's", true, false},
    };
    // Everything under mentes_work/betoltes is the leftover restore; mentes_work/mydump1.sql lies
    // outside it and must survive.
    const QString szkript = "mentes_work/betoltes/mydump1.sql";
    const QString szerver = "mentes_work/betoltes/szerver/data/ibdata1";
    const QString mentesDump = "mentes_work/mydump1.sql";
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.filePath("mentes_work/betoltes/szerver/data")));
        for (const QString& f : {szkript, szerver, mentesDump}) {
            QFile fajl(dir.filePath(f));
            ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
            fajl.write("CREATE TABLE maradek (a int);\n");
        }
        // Held only in the busy case, and released when the iteration ends.
        std::optional<QLockFile> lock;
        if (e.foglalt) {
            ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
            ASSERT_TRUE(lock.emplace(dir.filePath("data/muhely.lock")).tryLock(0));
        }

        const QString out = run();

        EXPECT_TRUE(out.contains(e.foglalt ? "SIKERES 0" : "SIKERES 1")) << out.toStdString();
        // With the folder held by another program the start fails and keeps the restore folder,
        // since it may belong to that program.
        EXPECT_EQ(QFileInfo::exists(dir.filePath("mentes_work/betoltes")), !e.eltunik);
        EXPECT_EQ(QFileInfo::exists(dir.filePath(szkript)), !e.eltunik);
        // the backup's own dump is not the restore's
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(mentesDump)));
    }
}
