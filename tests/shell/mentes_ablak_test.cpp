/*
 * Drives the backup window and the restore window with Qt Test clicks and key presses against a
 * per-test database. It checks the archives they write, the messages they raise through
 * ScriptedMessages, the progress gauge and whether each window stays open. The fixture puts a
 * working folder inside a temporary directory and inserts one known customer. mentesDump produces
 * a real dump by running one backup. Restore windows opened modally are driven from callbacks
 * given to modalValasz, which run while the modal call blocks. Allasok records gauge changes so a
 * test can require that the gauge only rises and passes through a step between empty and full.
 */
#include "shell/AdatbazisBetoltes.h"
#include "kozos/Beallitasok.h"
#include "shell/MentesNevek.h"
#include "shell/windows/VisszatoltesAblak.h"
#include "shell/windows/MentesAblak.h"
#include "shell/windows/MentesFedoSav.h"
#include "kozos/windows/UzenetAblak.h"
#include "support/EnterProba.h"
#include "support/MentesMinta.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using shell::AdatbazisBetoltes;

namespace {

// Returns the first descendant button whose text equals the caption exactly, or nullptr if none
// matches. Callers pass the result straight to clicks, so a changed caption shows up as a null
// target rather than as a lookup error.
QPushButton* gomb(QWidget* ablak, const QString& felirat)
{
    for (auto* g : ablak->findChildren<QPushButton*>()) {
        if (g->text() == felirat)
            return g;
    }
    return nullptr;
}

// Every value the gauge takes while it is watched.
class Allasok {
public:
    // Only changes are recorded, not the value the gauge holds at construction. The lambda
    // captures this, so the object must stay where it is while the gauge can still emit;
    // std::optional::emplace in the restore test builds it in place for that reason.
    explicit Allasok(shell::MentesFedoSav* sav)
    {
        QObject::connect(sav->mero(), &QProgressBar::valueChanged,
                         [this](int v) { m_ertekek << v; });
    }
    const QList<int>& ertekek() const { return m_ertekek; }
    // Moves forward through steps between empty and full.
    bool halad() const
    {
        // Fails on any drop and requires at least one value strictly inside 0..100. For example,
        // [0,25,50,100] passes, [100] fails for lacking a middle step, [0,50,30] fails on the
        // drop, and an empty list fails.
        bool kozbenso = false;
        for (qsizetype i = 0; i < m_ertekek.size(); ++i) {
            if (i > 0 && m_ertekek[i] < m_ertekek[i - 1])
                return false;
            kozbenso = kozbenso || (m_ertekek[i] > 0 && m_ertekek[i] < 100);
        }
        return kozbenso;
    }

private:
    QList<int> m_ertekek;
};

} // namespace

class MentesAblakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own working folder under the temporary directory, so backup, work and
        // dump paths never collide between tests.
        b.munkakonyvtar = mappa.filePath("munka");
        QDir().mkpath(b.munkakonyvtar);
        // A single known customer lets restore tests tell the backed-up name apart from the names
        // written afterwards.
        db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00001', 'Ablak Ágnes')");
    }

    // t is declared before db because db binds to t's connection, and members are initialised in
    // declaration order.
    TestDatabase t;
    platform::db::Connection& db = t.db();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;

    // A backup of the fixture's data written by the backup window; its dump as it wrote it.
    QByteArray mentesDump()
    {
        // Runs a backup under the proposed name and clears its success message, so callers see
        // only their own messages. It returns the dump left in the working folder, or an empty
        // array if that file cannot be opened, which callers assert against.
        shell::MentesAblak mentes(db, b);
        QTest::mouseClick(gomb(&mentes, "Mentés indítása"), Qt::LeftButton);
        uzenetek.clear();
        QFile f(shell::MentesNevek::dumpFajl(b.munkakonyvtar));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(MentesAblakTest, backup_window_proposes_a_name_and_writes_into_the_chosen_folder)
{
    const QString pendrive = mappa.filePath("pendrive");
    QDir().mkpath(pendrive);
    shell::MentesAblak ablak(db, b);
    // The folder chooser is replaced so that "Mentés választott helyre" selects this folder
    // without opening a dialog.
    ablak.setMappavalaszto([&] { return pendrive; });
    ablak.show();
    // The proposed name is read right after show, before any click, to prove the file written
    // carries that same name.
    const QString nev = ablak.mentesnev()->text();

    QTest::mouseClick(gomb(&ablak, "Mentés választott helyre"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Mentés indítása"), Qt::LeftButton);

    EXPECT_TRUE(QRegularExpression("^m\\d{6}_\\d{4}_kolvrx_mdp300\\.zip$").match(nev).hasMatch());
    EXPECT_TRUE(QFileInfo(shell::MentesNevek::munkaMappa(b.munkakonyvtar)).isDir());
    EXPECT_EQ(ablak.Edceldrv()->text(), QDir::toNativeSeparators(pendrive));
    EXPECT_TRUE(QFileInfo::exists(pendrive + "/" + nev));
    // The success text joins its two lines with \r and shows the target in native separators.
    EXPECT_EQ(uzenetek.texts(), QStringList{"Mentés sikeresen befejeződött.\r" +
                                            QDir::toNativeSeparators(pendrive + "/" + nev)});
    EXPECT_FALSE(ablak.isVisible());
}

TEST_F(MentesAblakTest, backup_gauge_starts_empty_and_fills_with_the_work)
{
    shell::MentesAblak ablak(db, b);
    ablak.show();
    // Read before Allasok starts watching, because the watcher only sees changes and cannot report
    // the starting value.
    const int elotte = ablak.sav()->mero()->value();
    Allasok allasok(ablak.sav());

    QTest::mouseClick(gomb(&ablak, "Mentés indítása"), Qt::LeftButton);

    EXPECT_EQ(elotte, 0);
    EXPECT_TRUE(allasok.halad()) << QDebug::toString(allasok.ertekek()).toStdString();
    EXPECT_EQ(ablak.sav()->mero()->value(), 100);
    EXPECT_FALSE(ablak.isVisible());
}

TEST_F(MentesAblakTest, the_name_shown_is_the_file_written_when_the_minute_turns_between)
{
    QList<QDateTime> orak = {QDateTime({2026, 3, 2}, {15, 29, 59}),
                             QDateTime({2026, 3, 2}, {15, 30, 0})};
    shell::MentesAblak ablak(db, b);
    // The first clock call returns 15:29:59 and every later call returns 15:30:00. If the window
    // read the clock again when writing, the file would be named with 1530 instead of the 1529
    // shown.
    ablak.setOra([&] { return orak.size() > 1 ? orak.takeFirst() : orak.first(); });
    ablak.show();
    const QString mutatott = ablak.mentesnev()->text();

    QTest::mouseClick(gomb(&ablak, "Mentés indítása"), Qt::LeftButton);

    EXPECT_EQ(mutatott, "m260302_1529_kolvrx_mdp300.zip");
    EXPECT_EQ(QDir(shell::MentesNevek::mentesMappa(b.munkakonyvtar)).entryList(QDir::Files),
              QStringList{mutatott});
}

TEST_F(MentesAblakTest, a_failed_backup_says_so_and_closes_the_window)
{
    // A file where the chosen folder should be: the archive cannot be written.
    const QString nemMappa = mappa.filePath("fajl");
    // An ordinary file stands at the chosen path, so the archive cannot be created beneath it.
    QFile f(nemMappa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    shell::MentesAblak ablak(db, b);
    ablak.setMappavalaszto([&] { return nemMappa; });
    ablak.show();

    QTest::mouseClick(gomb(&ablak, "Mentés választott helyre"), Qt::LeftButton);
    QTest::mouseClick(gomb(&ablak, "Mentés indítása"), Qt::LeftButton);

    EXPECT_EQ(uzenetek.texts(), QStringList{"Mentés nem sikerült."});
    EXPECT_FALSE(ablak.isVisible());
    EXPECT_EQ(ablak.result(), QDialog::Rejected);
    // After a failure the gauge goes back to empty rather than stopping partway.
    EXPECT_EQ(ablak.sav()->mero()->value(), 0);
}

TEST_F(MentesAblakTest, a_name_that_cannot_be_a_file_is_said_and_can_be_corrected)
{
    shell::MentesAblak ablak(db, b);
    ablak.show();
    // A slash makes the name unusable as a single file name; the window must keep the text and
    // stay open for correction.
    ablak.mentesnev()->setText("m/rossz.zip");

    QTest::mouseClick(gomb(&ablak, "Mentés indítása"), Qt::LeftButton);

    EXPECT_EQ(uzenetek.texts(), QStringList{"Hibás mentési azonosító: m/rossz.zip"});
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_EQ(ablak.mentesnev()->text(), "m/rossz.zip");
}

TEST_F(MentesAblakTest, enter_in_the_name_box_neither_writes_nor_closes)
{
    shell::MentesAblak ablak(db, b);
    ablak.show();

    // The returned list is expected to be empty; its lines are printed if it is not.
    const QStringList hibak = enterMindenMezoben(&ablak);

    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_EQ(ablak.mentesnev()->text(), "E7");
    EXPECT_EQ(ablak.Edceldrv()->text(), "");
    EXPECT_TRUE(uzenetek.texts().isEmpty());
    EXPECT_TRUE(QDir(shell::MentesNevek::mentesMappa(b.munkakonyvtar))
                    .entryList(QDir::Files)
                    .isEmpty());
}

TEST_F(MentesAblakTest, enter_in_the_restore_windows_file_box_starts_no_restore)
{
    shell::MentesAblak mentes(db, b);
    // A fixed name makes the archive path known in advance for the restore window below.
    mentes.mentesnev()->setText("m210826_1530_kolvrx_mdp300.zip");
    QTest::mouseClick(gomb(&mentes, "Mentés indítása"), Qt::LeftButton);
    uzenetek.clear();
    const QString zip = QDir::toNativeSeparators(
        shell::MentesNevek::mentesMappa(b.munkakonyvtar) + "/m210826_1530_kolvrx_mdp300.zip");
    shell::VisszatoltesAblak ablak(db, b);
    ablak.show();
    ablak.tartalom()->setText(zip);
    ablak.tartalom()->setFocus();

    // Enter in the file box must not raise the restore question; the window stays open with the
    // text untouched.
    QTest::keyClick(ablak.tartalom(), Qt::Key_Return);

    EXPECT_FALSE(uzenetek.texts().contains(AdatbazisBetoltes::kerdes(zip)))
        << uzenetek.texts().join('\n').toStdString();
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_EQ(ablak.tartalom()->text(), zip);
}

TEST_F(MentesAblakTest, restore_window_reads_the_named_archive_and_the_program_must_end)
{
    shell::MentesAblak mentes(db, b);
    mentes.mentesnev()->setText("m210826_1530_kolvrx_mdp300.zip");
    QTest::mouseClick(gomb(&mentes, "Mentés indítása"), Qt::LeftButton);
    // The row is changed after the backup, so a successful restore is visible as the old name
    // coming back.
    db.exec("UPDATE ugyfelek SET NEV1 = 'más'");
    uzenetek.clear();
    const QString zip =
        shell::MentesNevek::mentesMappa(b.munkakonyvtar) + "/m210826_1530_kolvrx_mdp300.zip";
    AdatbazisBetoltes::Kimenet kimenet{};
    int kezdo_allas = -1;
    int nem_utan = -1;
    bool nyitva_marad = false;
    std::optional<Allasok> allasok;
    int vegso_allas = -1;
    // Runs once the restore window opens modally from megnyitas below. Pressing "Beolvasás" while
    // the box still holds the starting pattern gives "Ismeretlen adatmentés". Answering No to the
    // question leaves the window open with an empty gauge. The third click is watched by Allasok
    // and restores.
    modalValasz([&] {
        auto* ablak = qobject_cast<shell::VisszatoltesAblak*>(QApplication::activeModalWidget());
        ASSERT_NE(ablak, nullptr);
        EXPECT_EQ(ablak->tartalom()->text(), AdatbazisBetoltes::kezdoSzoveg(b.munkakonyvtar));
        kezdo_allas = ablak->sav()->mero()->value();
        QTest::mouseClick(gomb(ablak, "Beolvasás"), Qt::LeftButton); // still the pattern
        ablak->tartalom()->setText(QDir::toNativeSeparators(zip));
        uzenetek.answerNext(platform::ui::Answer::No);
        QTest::mouseClick(gomb(ablak, "Beolvasás"), Qt::LeftButton);
        nyitva_marad = ablak->isVisible();
        nem_utan = ablak->sav()->mero()->value();
        allasok.emplace(ablak->sav());
        QTest::mouseClick(gomb(ablak, "Beolvasás"), Qt::LeftButton);
        vegso_allas = ablak->sav()->mero()->value();
    });

    // Blocks until the modal window closes; the callback above does all the clicking meanwhile.
    kimenet = shell::VisszatoltesAblak::megnyitas(nullptr, db, b);

    EXPECT_EQ(kimenet, AdatbazisBetoltes::Kimenet::Betoltve);
    const QString kerdes = AdatbazisBetoltes::kerdes(zip);
    const QStringList texts = uzenetek.texts();
    // The five messages are, in order: unknown backup, the question answered No, the question
    // again, success, and restart required.
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0],
              "Ismeretlen adatmentés.\r" + AdatbazisBetoltes::kezdoSzoveg(b.munkakonyvtar));
    EXPECT_EQ(texts[1], kerdes); // answered "Nem": the window stays open
    EXPECT_EQ(texts[2], kerdes);
    EXPECT_TRUE(
        texts[3].startsWith("Betöltés sikeresen befejeződött.1 adatfile, a  1 adatfile-ből."));
    EXPECT_EQ(texts[4], "A programot ujra kell inditani.");
    EXPECT_TRUE(nyitva_marad);
    EXPECT_EQ(db.scalar("SELECT NEV1 FROM ugyfelek").toString(), "Ablak Ágnes");
    // A successful restore sets this settings flag.
    EXPECT_TRUE(b.mentes_nelkuli_kilepes);
    EXPECT_EQ(kezdo_allas, 0);
    EXPECT_EQ(nem_utan, 0);
    ASSERT_TRUE(allasok);
    EXPECT_TRUE(allasok->halad()) << QDebug::toString(allasok->ertekek()).toStdString();
    EXPECT_EQ(vegso_allas, 100);
}

TEST_F(MentesAblakTest, a_restore_keeps_the_window_alive_and_its_stop_changes_nothing)
{
    // The last statement would keep the restore's server busy for a minute.
    const QByteArray dump = mentesDump();
    ASSERT_FALSE(dump.isEmpty());
    const QString zip = mappa.filePath("alvo_kolvrx_mdp300.zip");
    // The dump ends in a statement that sleeps for 60 seconds, so the restore can only finish
    // quickly if the stop actually interrupts it.
    zip_keszites(zip, {{"mydump1.sql", dump + "CREATE TABLE alvas AS SELECT SLEEP(60) AS a;\n"}});
    db.exec("UPDATE ugyfelek SET NEV1 = 'Élő Ede'");
    // Snapshot compared at the end to show that a stopped restore leaves every table as it was.
    const auto elotte = adatbazis_allapot(db);
    QElapsedTimer ora;
    bool tuzelt = false;
    bool futott = false;
    QList<int> allasok;
    bool kert = false;
    shell::VisszatoltesAblak ablak(db, b);
    ablak.show();
    ablak.tartalom()->setText(QDir::toNativeSeparators(zip));
    ablak.tartalom()->setFocus();
    // Unpacking and the statement check end at half the gauge: beyond it the child's own
    // steps move it. A second later its server sleeps, and a timer asks for the stop.
    QObject::connect(ablak.sav()->mero(), &QProgressBar::valueChanged, &ablak, [&](int v) {
        allasok << v;
        if (v <= 50 || kert)
            return;
        kert = true;
        QTimer::singleShot(1000, &ablak, [&] {
            tuzelt = true;
            // A visible stop button together with a hidden "Beolvasás" means the restore was still
            // running when the stop came.
            futott = ablak.megszakitasGomb()->isVisible() && !gomb(&ablak, "Beolvasás")->isVisible();
            QTest::mouseClick(ablak.megszakitasGomb(), Qt::LeftButton);
        });
    });
    ora.start();

    QTest::mouseClick(gomb(&ablak, "Beolvasás"), Qt::LeftButton);

    EXPECT_TRUE(tuzelt);
    EXPECT_TRUE(futott);
    // A bound well below the 60 second sleep shows the stop cut the statement short instead of
    // waiting it out.
    EXPECT_LT(ora.elapsed(), 50000) << QDebug::toString(allasok).toStdString(); // not the minute
    EXPECT_EQ(uzenetek.texts(), (QStringList{AdatbazisBetoltes::kerdes(zip),
                                             "A visszatöltés megszakítva.\rAz adatbázis nem változott."}));
    EXPECT_EQ(ablak.kimenet(), AdatbazisBetoltes::Kimenet::Megszakitva);
    EXPECT_EQ(adatbazis_allapot(db), elotte);
    // No leftover database whose name starts with the test database's name and an underscore.
    EXPECT_TRUE(adatbazisok(db, t.name() + "_").isEmpty());
    // The working folder must be empty, so nothing unpacked from the archive is left behind.
    EXPECT_EQ(QDir(shell::MentesNevek::munkaMappa(b.munkakonyvtar))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
    // the window is back as it was, for another archive or for going back
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_FALSE(ablak.megszakitasGomb()->isVisible());
    EXPECT_TRUE(gomb(&ablak, "Beolvasás")->isVisible());
    EXPECT_EQ(ablak.sav()->mero()->value(), 0);
}

TEST_F(MentesAblakTest, one_click_on_beolvasas_after_a_name_without_the_mark_warns_and_restores)
{
    // The quick backup's name carries no restore mark. The warning is the real box, and the
    // release of the click comes while it is open, as a user's does.
    const QByteArray dump = mentesDump();
    ASSERT_FALSE(dump.isEmpty());
    const QString zip = mappa.filePath("A210826__kolvrx300.zip");
    zip_keszites(zip, {{"mydump1.sql", dump}});
    db.exec("UPDATE ugyfelek SET NEV1 = 'más'");
    shell::VisszatoltesAblak ablak(db, b);
    ablak.show();
    ablak.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    ablak.tartalom()->setFocus();
    // Typed key by key, as a user would, rather than set with setText.
    QTest::keyClicks(ablak.tartalom(), QDir::toNativeSeparators(zip));
    // The warning is a real box; the question and the outcome go to the script again.
    const platform::ui::MessageHandler szkript = platform::ui::setMessageHandler({});
    platform::ui::setMessageHandler(szkript);
    // From here on messages appear as real message boxes, so the name warning can be found as the
    // active modal widget.
    kozos::uzenetablakokTelepitese(&ablak);
    QPushButton* beolvasas = gomb(&ablak, "Beolvasás");
    QString figyelmeztetes;
    // The press below opens the warning before any release arrives. This zero-delay timer delivers
    // the release from inside the warning's own event loop.
    QTimer::singleShot(0, &ablak, [&] { QTest::mouseRelease(beolvasas, Qt::LeftButton); });
    modalValasz([&] {
        auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(doboz, nullptr);
        figyelmeztetes = doboz->text();
        platform::ui::setMessageHandler(szkript);
        QTest::mouseClick(doboz->button(QMessageBox::Ok), Qt::LeftButton);
    });

    QTest::mousePress(beolvasas, Qt::LeftButton);
    // Waits up to 60 seconds for the restore to finish and the window to hide.
    const bool bezarult = QTest::qWaitFor([&] { return !ablak.isVisible(); }, 60000);

    // The real box separates its lines with \n, unlike the \r the scripted texts use.
    EXPECT_TRUE(figyelmeztetes.startsWith("Valóban ezt a mentést fájlt kivánja betölteni ?\nNem "
                                          "szerepel a megnevezésében a _kolvrx_mdp30 kifejezés."))
        << figyelmeztetes.toStdString();
    EXPECT_TRUE(bezarult);
    const QStringList texts = uzenetek.texts();
    // The warning went to the real box, so the script holds only the question and the success
    // message.
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[0], AdatbazisBetoltes::kerdes(zip));
    EXPECT_TRUE(texts[1].startsWith("Betöltés sikeresen befejeződött.")) << texts[1].toStdString();
    EXPECT_EQ(ablak.kimenet(), AdatbazisBetoltes::Kimenet::Betoltve);
    EXPECT_EQ(db.scalar("SELECT NEV1 FROM ugyfelek").toString(), "Ablak Ágnes");
}
