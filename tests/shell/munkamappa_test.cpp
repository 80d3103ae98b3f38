/*
 * Starts the munkamappa_probe program found beside the test binary, as a separate process on a
 * folder inside a temporary directory. It reads the probe's UZENET, FOABLAK and LATHATO lines to
 * learn what that start showed. The failing cases first set the folder up so it cannot be used,
 * including one where a second probe holds it. Each must end with exactly one message that names
 * the folder and the fault, and with no main window. A usable empty folder must reach the main
 * window without any message.
 */
#include "irasvedelem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString probe()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/munkamappa_probe");
}

// What one start of the program showed: its messages, and whether the main window came.
struct Inditas {
    QStringList uzenetek;
    QString foablak;
    QString lathato;
    QString kimenet;
};

// Runs one probe on mappa without "tart", so it does not hold the folder. Its stdin is closed at
// once, and it gets two minutes to finish.
Inditas indit(const QString& mappa)
{
    QProcess p;
    p.start(probe(), {mappa});
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    Inditas i;
    i.kimenet = QString::fromUtf8(p.readAllStandardOutput());
    // The start's messages come before the main window; its closing writes the day's backup
    // and says so, which is not part of the start.
    for (const QString& sor : i.kimenet.split(u'\n', Qt::SkipEmptyParts)) {
        // i.foablak stays empty until the FOABLAK line has been read, so only messages printed
        // before it go into uzenetek.
        if (sor.startsWith(QLatin1String("UZENET ")) && i.foablak.isEmpty())
            i.uzenetek << sor.mid(7);
        else if (sor.startsWith(QLatin1String("FOABLAK ")))
            i.foablak = sor.mid(8);
        else if (sor.startsWith(QLatin1String("LATHATO ")))
            i.lathato = sor.mid(8);
    }
    return i;
}

} // namespace

// tmp is declared first because munka and data are built from it in declaration order. Each test
// gets a fresh temporary directory.
class MunkamappaTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString munka = tmp.filePath(QStringLiteral("munka"));
    QString data = munka + QStringLiteral("/data");
};

// A folder the program cannot use: one message that names the folder and the fault, and the
// program ends before its main window.
TEST_F(MunkamappaTest, an_unusable_working_folder_gives_one_message_and_no_main_window)
{
    struct Eset {
        const char* nev;
        std::function<void()> elokeszit;
        QString mappa;
        QString hiba;
    };
    // masik and vedelem live outside the setup lambdas so that what a case set up still holds
    // while indit runs.
    QProcess masik; // another copy of the program on the folder
    std::unique_ptr<Irasvedelem> vedelem;
    const QList<Eset> esetek = {
        {"a file stands where the data folder should be",
         [&] {
             QFile f(data);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("nem mappa");
         },
         data, "Az adatkönyvtár helyén egy fájl áll"},
        {"the working folder cannot be written",
         [&] {
             vedelem = std::make_unique<Irasvedelem>(munka);
             ASSERT_TRUE(vedelem->vedett());
         },
         data, "Az adatkönyvtár nem hozható létre (nincs írási jog?)"},
        {"the data folder cannot be written",
         [&] {
             QDir().mkpath(data);
             vedelem = std::make_unique<Irasvedelem>(data);
             ASSERT_TRUE(vedelem->vedett());
         },
         data, "Az adatkönyvtárba nem lehet írni (nincs írási jog)"},
        {"another copy of the program holds the folder",
         [&] {
             // Started with "tart", the second probe keeps the folder until its stdin closes.
             // Reading until its LATHATO line, which it prints only from the event loop, means it
             // really holds the folder before the tested start begins.
             masik.start(probe(), {munka, QStringLiteral("tart")});
             ASSERT_TRUE(masik.waitForReadyRead(120000));
             while (!masik.readAllStandardOutput().contains("LATHATO"))
                 ASSERT_TRUE(masik.waitForReadyRead(120000));
         },
         data, "Az adatkönyvtárat egy másik program használja"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QDir(munka).removeRecursively();
        QDir().mkpath(munka);
        e.elokeszit();

        const Inditas i = indit(munka);

        // Lifting the Irasvedelem here lets the next case's removeRecursively clear the folder.
        vedelem.reset();
        ASSERT_EQ(i.uzenetek.size(), 1) << i.kimenet.toStdString();
        EXPECT_TRUE(i.uzenetek[0].contains(e.hiba)) << i.uzenetek[0].toStdString();
        EXPECT_TRUE(i.uzenetek[0].contains(QDir::toNativeSeparators(e.mappa)))
            << i.uzenetek[0].toStdString();
        EXPECT_EQ(i.foablak, "0");
        EXPECT_EQ(i.lathato, "0");
    }
    // Closing stdin ends the second probe's wait, so it leaves its event loop and must exit with
    // 0.
    masik.closeWriteChannel();
    EXPECT_TRUE(masik.waitForFinished(60000));
    EXPECT_EQ(masik.exitCode(), 0);
}

TEST_F(MunkamappaTest, a_usable_working_folder_starts_quietly_to_the_main_window)
{
    QDir().mkpath(munka);

    const Inditas i = indit(munka);

    EXPECT_TRUE(i.uzenetek.isEmpty()) << i.kimenet.toStdString();
    EXPECT_EQ(i.foablak, "1");
}
