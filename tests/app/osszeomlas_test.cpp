// A kill at any moment (as a crash or a power loss would end the program) loses nothing that
// was committed and never leaves a data folder that the next start cannot open.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString probe()
{
    // The probe program is looked up in the test executable's own directory, so both must be built
    // into the same output folder.
    return QCoreApplication::applicationDirPath() + "/osszeomlas_probe";
}

// Every file of a folder with the hash of its content.
QStringList lenyomat(const QString& mappa)
{
    QStringList sorok;
    // Walks every file, hidden ones and subfolders included; each entry is the path relative to
    // mappa, a space and the hex MD5 of the file's content.
    QDirIterator it(mappa, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ut = it.next();
        QFile f(ut);
        f.open(QIODevice::ReadOnly);
        sorok << QDir(mappa).relativeFilePath(ut) + ' ' +
                     QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
    }
    // Sorting makes the list independent of the order the iterator visits files, so two
    // fingerprints of an unchanged folder compare equal as whole lists.
    sorok.sort();
    return sorok;
}

} // namespace

class OsszeomlasTest : public ::testing::Test {
protected:
    // Each test gets its own fresh temporary folder; the probe creates its data folder inside it,
    // so tests never share a database.
    QTemporaryDir dir;

    QString futtat(const QStringList& args)
    {
        QProcess p;
        p.start(probe(), args);
        // Two minutes leaves room for a first start that builds the whole database; on a timeout
        // the test fails but the output read so far is still returned.
        EXPECT_TRUE(p.waitForFinished(120000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString olvas() { return futtat({"olvas", dir.path()}); }

    // Runs a step that ends waiting, and kills the program once the step has reported success.
    QString lelovesKeszUtan(const QStringList& args)
    {
        QProcess p;
        p.start(probe(), args);
        QString kimenet;
        // Reads until the probe prints KESZ (it then sleeps forever) or stops on its own, as after
        // a failed start; in that case KESZ is missing and the caller's assertion prints the
        // output.
        while (!kimenet.contains("KESZ") && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(1000);
            kimenet += QString::fromUtf8(p.readAllStandardOutput());
        }
        // QProcess::kill sends SIGKILL on Unix, so none of the probe's shutdown code runs, just as
        // in a crash.
        p.kill();
        p.waitForFinished();
        megvarjaAGyermeket();
        return kimenet;
    }

    // Kills the program `ms` milliseconds after its start, whatever it is doing.
    void lelovesIdoben(int ms)
    {
        QProcess p;
        // The olvas mode runs the full start-up, so the kill lands at whatever point that start
        // has reached after ms milliseconds.
        p.start(probe(), {"olvas", dir.path()});
        p.waitForStarted();
        QThread::msleep(ms);
        p.kill();
        p.waitForFinished();
        megvarjaAGyermeket();
    }

    // The child that creates a new folder dies with the program, but under load only a little later;
    // the next start must not meet it still writing.
    void megvarjaAGyermeket()
    {
        // Polls every 50 ms for at most 200 rounds, about ten seconds, then goes on even if such a
        // process is still alive.
        for (int i = 0; i < 200 && elo_probak(); ++i)
            QThread::msleep(50);
    }

    bool elo_probak() const
    {
        const QByteArray ut = dir.path().toUtf8();
        // Reads /proc, so this check only works on Linux; any process whose command line contains
        // the folder's path counts, not only children of this test.
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmd("/proc/" + pid + "/cmdline");
            if (cmd.open(QIODevice::ReadOnly) && cmd.readAll().contains(ut)) {
                QFile stat("/proc/" + pid + "/stat");
                // a zombie has finished writing
                if (stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z "))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(OsszeomlasTest, a_row_committed_in_the_first_session_of_a_new_folder_survives_a_kill)
{
    // The note is saved in the very session that created the folder, and the kill comes only after
    // KESZ, that is after the save has returned.
    const QString elso = lelovesKeszUtan({"ir", dir.path(), "első jegyzet"});
    ASSERT_TRUE(elso.contains("KESZ")) << elso.toStdString();

    const QString masodik = olvas();

    EXPECT_TRUE(masodik.contains("SIKERES 1")) << masodik.toStdString();
    EXPECT_TRUE(masodik.contains("ERTEK első jegyzet")) << masodik.toStdString();
}

TEST_F(OsszeomlasTest, a_kill_during_the_creation_leaves_a_folder_that_the_next_start_completes)
{
    // A reference run in a separate untouched folder gives the table count of a complete start;
    // the two section calls keep the text between "TABLAK " and the line end, e.g. the line
    // "TABLAK 12" yields "12".
    const QString teljes = [&] {
        QTemporaryDir masik;
        QProcess p;
        p.start(probe(), {"olvas", masik.path()});
        p.waitForFinished(120000);
        return QString::fromUtf8(p.readAllStandardOutput()).section("TABLAK ", 1).section('\n', 0, 0);
    }();
    ASSERT_FALSE(teljes.isEmpty());

    // The delays spread the kill over the folder's creation; each round deletes the data folder
    // first, so every round starts a new creation.
    for (int ms : {30, 300, 700, 1000, 1300, 1600}) {
        QDir(dir.filePath("data")).removeRecursively();
        lelovesIdoben(ms);

        const QString kimenet = olvas();

        EXPECT_TRUE(kimenet.contains("SIKERES 1")) << ms << " ms: " << kimenet.toStdString();
        // An equal table count shows the next start completed the half-made folder instead of
        // leaving it short of tables.
        EXPECT_TRUE(kimenet.contains("TABLAK " + teljes)) << ms << " ms: " << kimenet.toStdString();
    }
}

TEST_F(OsszeomlasTest, tables_of_a_finished_restore_and_of_the_upgrade_survive_a_kill)
{
    // eldob drops afakulcsok and ends cleanly, so the following frissit start has that table to
    // add back; its kill after KESZ checks that the re-added table lasts.
    ASSERT_TRUE(futtat({"eldob", dir.path()}).contains("SIKERES 1"));
    const QString frissites = lelovesKeszUtan({"frissit", dir.path()});
    ASSERT_TRUE(frissites.contains("KESZ")) << frissites.toStdString();
    QFile szkript(dir.filePath("mentes.sql"));
    ASSERT_TRUE(szkript.open(QIODevice::WriteOnly));
    szkript.write("DROP TABLE IF EXISTS `orszagok`;\n"
                  "CREATE TABLE `orszagok` (`id` int NOT NULL, `kod` varchar(3), `nev` varchar(80),"
                  " `uniotag` varchar(1), PRIMARY KEY (`id`));\n"
                  "INSERT INTO `orszagok` VALUES (1,'HU','Visszatöltött ország','X');\n");
    szkript.close();
    const QString visszatoltes = lelovesKeszUtan({"visszatolt", dir.path(), szkript.fileName()});
    ASSERT_TRUE(visszatoltes.contains("KESZ")) << visszatoltes.toStdString();

    const QString kimenet = olvas();

    EXPECT_TRUE(kimenet.contains("SIKERES 1")) << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains("ORSZAG Visszatöltött ország")) << kimenet.toStdString();
    // 16 rows show the upgrade put back the table eldob dropped, and that it survived the kill
    // together with the restored orszagok row.
    EXPECT_TRUE(kimenet.contains("AFAKULCS 16")) << kimenet.toStdString();
}

TEST_F(OsszeomlasTest, a_damaged_folder_is_left_as_it_is_and_the_message_names_it_and_the_backup)
{
    ASSERT_TRUE(olvas().contains("SIKERES 1"));
    QDir(dir.path()).mkpath("mentes");
    // The pause separates the two files' modification times; the expected message names the second
    // file written as the latest backup.
    for (const char* nev : {"A201231__kolvrx300.zip", "m210105_1200_kolvrx_mdp300.zip"}) {
        QFile zip(dir.filePath(QString("mentes/") + nev));
        ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
        zip.write("PK");
        zip.close();
        QThread::msleep(20);
    }
    QFile ibdata(dir.filePath("data/ibdata1"));
    ASSERT_TRUE(ibdata.open(QIODevice::ReadWrite));
    // Writes 64 KiB of zeros from the start of ibdata1 without truncating it, damaging the
    // server's system file.
    ibdata.write(QByteArray(64 * 1024, '\0'));
    ibdata.close();
    const auto adatfajlok = [&] {
        QStringList l = lenyomat(dir.filePath("data"));
        // the server's own logs are written by any attempt to start it
        l.erase(std::remove_if(l.begin(), l.end(),
                               [](const QString& s) { return s.startsWith("aria_log") || s.startsWith("muhely_szerver.log"); }),
                l.end());
        return l;
    };
    // Taken before the failing start and compared at the end, proving the start changed no data
    // file apart from the server's logs.
    const QStringList elotte = adatfajlok();

    const QString kimenet = olvas();

    EXPECT_TRUE(kimenet.contains("SIKERES 0")) << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains("Az adatbázis nem nyitható meg")) << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains(QDir::toNativeSeparators(dir.filePath("data")))) << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains("A legutóbbi adatmentés: " + dir.filePath("mentes/m210105_1200_kolvrx_mdp300.zip")))
        << kimenet.toStdString();
    // The failure is reported in exactly one message.
    EXPECT_EQ(kimenet.count("UZENET"), 1) << kimenet.toStdString();
    EXPECT_EQ(adatfajlok(), elotte);
}

TEST_F(OsszeomlasTest, a_folder_with_tables_but_without_its_system_file_is_not_taken_for_a_new_one)
{
    ASSERT_TRUE(olvas().contains("SIKERES 1"));
    // Only the system file goes; the database folders with their tables stay in place.
    ASSERT_TRUE(QFile::remove(dir.filePath("data/ibdata1")));

    const QString kimenet = olvas();

    EXPECT_TRUE(kimenet.contains("SIKERES 0")) << kimenet.toStdString();
    EXPECT_TRUE(kimenet.contains("A \"mentes\" mappában nincs adatmentés.")) << kimenet.toStdString();
    // The start must not create a fresh system file, which would treat the folder as new, and the
    // database folder must still be there.
    EXPECT_FALSE(QFile::exists(dir.filePath("data/ibdata1")));
    EXPECT_TRUE(QDir(dir.filePath("data/kolv_netto_alt_41q")).exists());
}
