/*
 * Tests for the archive names built by MentesNevek and for NapiMentes. A quick backup writes one
 * archive per minute. A closing backup writes one per day. The closing backup is skipped after a
 * failed start, on a developer machine or after a restore. A failed closing backup is logged and
 * reported once at the next start. Also tested: a chosen target folder gets the archive, and a
 * name with path parts is refused.
 */
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "app/NapiMentes.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using shell::MentesNevek;
using app::NapiMentes;
using Kimenet = app::NapiMentes::Kimenet;

TEST(MentesNevekTest, names_are_built_from_date_time_and_the_name_parts)
{
    kozos::Beallitasok b;
    struct Eset {
        QDateTime ido;
        const char* ablak;
        const char* gyors;
        const char* automatikus;
        const char* biztonsagi;
    };
    // Window and quick names keep minutes only, and the automatic name keeps the date only; only
    // the safety name keeps seconds. Fields are zero-padded, so 2009-01-05 07:04 gives 090105_0704
    // and seconds 00.
    const QList<Eset> esetek = {
        {{{2021, 8, 26}, {15, 30, 59}},
         "m210826_1530_kolvrx_mdp300.zip",
         "A210826_1530_kolvrx300.zip",
         "A210826__kolvrx300.zip",
         "visszatoltes_elott_210826_153059_kolvrx_mdp300.zip"},
        {{{2009, 1, 5}, {7, 4}},
         "m090105_0704_kolvrx_mdp300.zip",
         "A090105_0704_kolvrx300.zip",
         "A090105__kolvrx300.zip",
         "visszatoltes_elott_090105_070400_kolvrx_mdp300.zip"},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(MentesNevek::ablakNev(b, e.ido), e.ablak);
        EXPECT_EQ(MentesNevek::gyorsNev(b, e.ido), e.gyors);
        EXPECT_EQ(MentesNevek::automatikusNev(b, e.ido.date()), e.automatikus);
        // the safety backup carries the restore mark, so it restores without a warning
        EXPECT_EQ(MentesNevek::biztonsagiNev(b, e.ido), e.biztonsagi);
        EXPECT_TRUE(QString(e.biztonsagi).contains(MentesNevek::visszatoltesiJel(b)));
    }
    EXPECT_EQ(MentesNevek::visszatoltesiJel(b), "_kolvrx_mdp30");
    // The suffix goes right after the time in the window name, and after the date's underscore in
    // the automatic name.
    b.mentes_kiegeszites = "X";
    EXPECT_EQ(MentesNevek::ablakNev(b, esetek[0].ido), "m210826_1530X_kolvrx_mdp300.zip");
    EXPECT_EQ(MentesNevek::automatikusNev(b, esetek[0].ido.date()), "A210826_X_kolvrx300.zip");
}

class NapiMentesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.munkakonyvtar = mappa.filePath("munka");
        QDir().mkpath(b.munkakonyvtar);
        // A successful start is required, or the closing backup is skipped.
        b.sikeres_indulas = true;
    }

    QStringList archivumok() const
    {
        return QDir(MentesNevek::mentesMappa(b.munkakonyvtar)).entryList(QDir::Files);
    }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    // Only the path; the marker file is created in just one case.
    const QString jelzo = mappa.filePath("fejlesztoi_gep");
    // At 15:30:05, fifty seconds later is still 15:30, while sixty seconds later is 15:31.
    const QDateTime most{{2021, 8, 26}, {15, 30, 5}};
};

TEST_F(NapiMentesTest, two_quick_backups_in_one_minute_write_one_archive)
{
    const auto elso = NapiMentes(db, b).gyorsMentes(most);
    // The write time is kept to show that the second call does not rewrite the archive.
    const QDateTime irva =
        QFileInfo(MentesNevek::mentesMappa(b.munkakonyvtar) + "/" + "A210826_1530_kolvrx300.zip")
            .lastModified();
    // The data changes between calls, so MarLetezik comes from the name already existing, not from
    // unchanged data.
    db.exec("INSERT INTO ugyfelek (KOD) VALUES ('00001')");

    const auto masodik = NapiMentes(db, b).gyorsMentes(most.addSecs(50));
    const auto kovetkezo_perc = NapiMentes(db, b).gyorsMentes(most.addSecs(60));

    EXPECT_EQ(elso, Kimenet::Megirva);
    EXPECT_EQ(masodik, Kimenet::MarLetezik);
    EXPECT_EQ(kovetkezo_perc, Kimenet::Megirva);
    EXPECT_EQ(archivumok(),
              (QStringList{"A210826_1530_kolvrx300.zip", "A210826_1531_kolvrx300.zip"}));
    EXPECT_EQ(
        QFileInfo(MentesNevek::mentesMappa(b.munkakonyvtar) + "/" + "A210826_1530_kolvrx300.zip")
            .lastModified(),
        irva);
    // Only the two archives written report a message; the MarLetezik call shows none.
    EXPECT_EQ(uzenetek.texts(),
              (QStringList{"Mentés sikeresen befejeződött.", "Mentés sikeresen befejeződött."}));
}

TEST_F(NapiMentesTest, closing_twice_on_one_day_writes_one_automatic_backup)
{
    const auto elso = NapiMentes(db, b).zarasiMentes(jelzo, most.date());
    const auto masodik = NapiMentes(db, b).zarasiMentes(jelzo, most.date());
    // A new day gives a new name, so the backup is written again.
    const auto masnap = NapiMentes(db, b).zarasiMentes(jelzo, most.date().addDays(1));

    EXPECT_EQ(elso, Kimenet::Megirva);
    EXPECT_EQ(masodik, Kimenet::MarLetezik);
    EXPECT_EQ(masnap, Kimenet::Megirva);
    EXPECT_EQ(archivumok(), (QStringList{"A210826__kolvrx300.zip", "A210827__kolvrx300.zip"}));
}

TEST_F(NapiMentesTest, no_automatic_backup_after_failed_start_on_developer_machine_or_restore)
{
    struct Eset {
        const char* nev;
        std::function<void()> elokeszites;
    };
    const QList<Eset> esetek = {
        {"start-up failed", [&] { b.sikeres_indulas = false; }},
        {"developer marker", [&] { QFile(jelzo).open(QIODevice::WriteOnly); }},
        {"after a restore", [&] { shell::AdatbazisBetoltes(db, b).befejezes(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Reset before each case, because the preparations change the settings and create the
        // marker file.
        b.sikeres_indulas = true;
        b.mentes_nelkuli_kilepes = false;
        QFile::remove(jelzo);
        e.elokeszites();

        const auto kimenet = NapiMentes(db, b).zarasiMentes(jelzo, most.date());

        EXPECT_EQ(kimenet, Kimenet::Kihagyva);
        EXPECT_TRUE(archivumok().isEmpty());
    }
    // Across all three cases, this one text is the only message.
    EXPECT_EQ(uzenetek.texts(), QStringList{"A programot ujra kell inditani."});
}

TEST_F(NapiMentesTest, a_failed_automatic_backup_is_logged_and_told_once_at_the_next_start)
{
    // A file where the backup folder should be makes the closing backup fail.
    QFile foglalt(MentesNevek::mentesMappa(b.munkakonyvtar)); // a file where the folder goes
    ASSERT_TRUE(foglalt.open(QIODevice::WriteOnly));
    foglalt.close();

    const auto kimenet = NapiMentes(db, b).zarasiMentes(jelzo, most.date());
    const QString elso = NapiMentes::elozoHibakJelzese(b.munkakonyvtar);
    // The second call is empty, so the failure is told only once.
    const QString masodik = NapiMentes::elozoHibakJelzese(b.munkakonyvtar);

    EXPECT_EQ(kimenet, Kimenet::Sikertelen);
    QFile naplo(QDir(b.munkakonyvtar).filePath("mentes_hiba.log"));
    ASSERT_TRUE(naplo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(naplo.readAll()).contains("A210826__kolvrx300.zip: "));
    EXPECT_TRUE(
        elso.startsWith("A program bezárásakor az automatikus adatmentés nem sikerült:\r"));
    EXPECT_TRUE(elso.contains("A210826__kolvrx300.zip"));
    EXPECT_TRUE(masodik.isEmpty());
    EXPECT_EQ(uzenetek.texts(), QStringList{elso}); // nothing at the close itself
}

TEST_F(NapiMentesTest, a_chosen_folder_receives_the_archive_and_the_message_names_it)
{
    const QString masik = mappa.filePath("pendrive");
    QDir().mkpath(masik);

    // The second argument sends the archive to the chosen folder instead of the default one.
    const auto e = shell::MentesFuttatas(db, b).futtatas("m210826_1530_kolvrx_mdp300.zip", masik);

    EXPECT_TRUE(e.sikeres);
    EXPECT_TRUE(QFileInfo::exists(masik + "/m210826_1530_kolvrx_mdp300.zip"));
    EXPECT_TRUE(archivumok().isEmpty());
    EXPECT_EQ(uzenetek.texts(),
              QStringList{"Mentés sikeresen befejeződött.\r" +
                          QDir::toNativeSeparators(masik + "/m210826_1530_kolvrx_mdp300.zip")});
}

TEST_F(NapiMentesTest, a_name_that_leaves_the_folder_is_refused)
{
    // A parent step, a subfolder, an empty name and ".." are each refused, with the name quoted in
    // the message.
    for (const QString nev : {"../kivul.zip", "a/b.zip", "", ".."}) {
        uzenetek.clear();

        const auto e = shell::MentesFuttatas(db, b).futtatas(nev);

        EXPECT_FALSE(e.sikeres);
        EXPECT_EQ(uzenetek.texts(), QStringList{"Hibás mentési azonosító: " + nev});
    }
    // The refused parent-step name must not have created a file next to the working folder.
    EXPECT_FALSE(QFileInfo::exists(mappa.filePath("kivul.zip")));
}
