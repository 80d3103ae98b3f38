/*
 * Exercises the shared dialogs only through what a user or caller can reach: the date-range value
 * type, the date-range dialog, the please-wait window and the about box. The range tests build
 * ranges and compare their first and last days. The dialog tests find child widgets by object
 * name, drive them with key presses or clicks, and then read the dialog's getters. The please-wait
 * tests check which native window it stands above and whether message boxes raised during the work
 * stand above it in turn.
 */
#include "kozos/Datumtartomany.h"
#include "app/windows/Nevjegy.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "kozos/windows/UzenetAblak.h"
#include "kozos/windows/VarakozasAblak.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QWindow>
#include <QDateEdit>

#include "support/EnterProba.h"
#include "support/ModalValasz.h"
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using kozos::Datumtartomany;

// 2000 is a leap year because it divides by 400, and 1900 is not because it divides by 100 only,
// so their Februaries end on the 29th and the 28th.
TEST(DateRangeTest, months_quarters_and_years_give_their_first_and_last_day)
{
    struct Eset {
        kozos::Datumtartomany kapott;
        QDate tol;
        QDate ig;
    };
    const Eset esetek[] = {
        {kozos::Datumtartomany::honap(2021, 2), {2021, 2, 1}, {2021, 2, 28}},
        {kozos::Datumtartomany::honap(2024, 2), {2024, 2, 1}, {2024, 2, 29}},
        {kozos::Datumtartomany::honap(2000, 2), {2000, 2, 1}, {2000, 2, 29}},
        {kozos::Datumtartomany::honap(1900, 2), {1900, 2, 1}, {1900, 2, 28}},
        {kozos::Datumtartomany::honap(2021, 4), {2021, 4, 1}, {2021, 4, 30}},
        {kozos::Datumtartomany::honap(2021, 12), {2021, 12, 1}, {2021, 12, 31}},
        {kozos::Datumtartomany::negyedev(2019, 1), {2019, 1, 1}, {2019, 3, 31}},
        {kozos::Datumtartomany::negyedev(2019, 2), {2019, 4, 1}, {2019, 6, 30}},
        {kozos::Datumtartomany::negyedev(2019, 3), {2019, 7, 1}, {2019, 9, 30}},
        {kozos::Datumtartomany::negyedev(2019, 4), {2019, 10, 1}, {2019, 12, 31}},
        {kozos::Datumtartomany::evEgesze(2019), {2019, 1, 1}, {2019, 12, 31}},
    };
    // Each failure message carries the expected start day, so a failing row names itself.
    for (const Eset& e : esetek) {
        EXPECT_EQ(e.kapott.tol, e.tol) << e.tol.toString().toStdString();
        EXPECT_EQ(e.kapott.ig, e.ig) << e.tol.toString().toStdString();
    }
}

// With no argument the list is expected to run from 1998 to at least next year and to include
// 2030.
TEST(DateRangeTest, the_year_list_reaches_the_current_year_and_beyond)
{
    const QStringList ma = kozos::Datumtartomany::evek();
    EXPECT_EQ(ma.first(), "1998");
    EXPECT_TRUE(ma.contains("2030"));
    EXPECT_TRUE(ma.contains(QString::number(QDate::currentDate().year() + 1)));

    // Given a reference date, the list ends five years after that date's year: 2041 + 5 = 2046.
    const QStringList kesobb = kozos::Datumtartomany::evek(QDate(2041, 6, 1));
    EXPECT_EQ(kesobb.last(), "2046");
}

// A fresh dialog is built for each test, and its combo boxes are looked up by object name when the
// fixture is constructed; findChild gives null for a name the dialog does not use.
class DateRangeDialogTest : public ::testing::Test {
protected:
    kozos::DatumtartomanyAblak dialog;
    QComboBox* ev = dialog.findChild<QComboBox*>("ev");
    QComboBox* honapok = dialog.findChild<QComboBox*>("honapok");
    QComboBox* negyedev = dialog.findChild<QComboBox*>("negyedev");
    const int iden = QDate::currentDate().year();

    // Chooses an item the way the keyboard does, which also announces the choice.
    static void valaszt(QComboBox* box, int index)
    {
        // Starting one below the target and pressing Down makes the change come from a key event.
        // For index 1 it starts at 0 and Down lands on 1; for index 0 it starts at -1 (no
        // selection) and Down picks the first item. A failing ASSERT here leaves only this helper,
        // not the calling test.
        box->setCurrentIndex(index - 1);
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }
};

// Right after showing, the dialog is expected to cover the whole current year with the payment
// mode "Nem érdekes".
TEST_F(DateRangeDialogTest, showing_it_gives_the_current_year_and_a_year_choice_its_whole_range)
{
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Állitsa be a kezdő és záró dátumot");
    EXPECT_EQ(ev->currentText(), QString::number(iden));
    EXPECT_EQ(dialog.Datumtol(), QDate(iden, 1, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(iden, 12, 31));
    EXPECT_EQ(dialog.fizmod(), "Nem érdekes");

    // Choosing a year by keyboard moves both dates to that whole year.
    valaszt(ev, int(ev->findText("2019")));

    EXPECT_EQ(dialog.Datumtol(), QDate(2019, 1, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(2019, 12, 31));
}

TEST_F(DateRangeDialogTest, months_and_quarters_of_the_chosen_year)
{
    dialog.show();
    valaszt(ev, int(ev->findText("2024")));
    // Month index i stands for month i + 1, so index 1 is February; in leap-year 2024 that
    // February ends on the 29th.
    valaszt(honapok, 1);
    EXPECT_EQ(honapok->currentText(), "02 Február");
    EXPECT_EQ(dialog.Datumtol(), QDate(2024, 2, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(2024, 2, 29));

    // The quarter is taken in the year chosen last, 2019, and quarter index 3 is the fourth
    // quarter.
    valaszt(ev, int(ev->findText("2019")));
    valaszt(negyedev, 3);
    EXPECT_EQ(negyedev->currentText(), "IV. Oktober  - December");
    EXPECT_EQ(dialog.Datumtol(), QDate(2019, 10, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(2019, 12, 31));

    // A month chosen after a quarter replaces the quarter's range: index 11 is December 2019.
    valaszt(honapok, 11);
    EXPECT_EQ(dialog.Datumtol(), QDate(2019, 12, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(2019, 12, 31));
}

TEST_F(DateRangeDialogTest, the_first_quarter_of_2019_and_a_second_showing_resets_the_dates)
{
    dialog.show();
    valaszt(ev, int(ev->findText("2019")));
    // This is what valaszt does for index 0; it is written out because valaszt's
    // setCurrentIndex(index - 1) would be -1 anyway.
    negyedev->setCurrentIndex(-1);
    QTest::keyClick(negyedev, Qt::Key_Down);
    EXPECT_EQ(negyedev->currentText(), "I.   Január    - Március");
    EXPECT_EQ(dialog.Datumtol(), QDate(2019, 1, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(2019, 3, 31));
    // Closing with OK hides the dialog; showing it again must bring back the current year and its
    // whole-year dates, while the quarter box keeps its last text.
    dialog.findChild<QPushButton*>("OK")->click();
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();

    EXPECT_EQ(ev->currentText(), QString::number(iden));
    EXPECT_EQ(dialog.Datumtol(), QDate(iden, 1, 1));
    EXPECT_EQ(dialog.Datumig(), QDate(iden, 12, 31));
    EXPECT_EQ(negyedev->currentText(), "I.   Január    - Március");
}

TEST_F(DateRangeDialogTest, dates_typed_by_hand_are_taken_as_they_stand)
{
    dialog.show();
    auto* tol = dialog.findChild<QDateEdit*>("Datumtol");
    // A date set directly in the start field is read back unchanged, and the end date keeps its
    // default.
    tol->setDate(QDate(2023, 5, 17));
    dialog.findChild<QComboBox*>("fizmod")->setCurrentIndex(2);

    EXPECT_EQ(dialog.Datumtol(), QDate(2023, 5, 17));
    EXPECT_EQ(dialog.Datumig(), QDate(iden, 12, 31));
    EXPECT_EQ(dialog.fizmod(), "Átutalás");
    // The field shows the date as year.month.day with a closing dot.
    EXPECT_EQ(tol->text(), "2023.05.17.");
}

// allapot writes the step text on the label mitcsinalok returns; the "ora" label must hold some
// text once the window is shown.
TEST(PleaseWaitTest, the_status_line_shows_the_current_step)
{
    kozos::VarakozasAblak dolgozom;
    dolgozom.show();

    dolgozom.allapot("1/5 Beküldés előkészítése...");

    EXPECT_EQ(dolgozom.windowTitle(), "Várakozás");
    EXPECT_EQ(dolgozom.mitcsinalok()->text(), "1/5 Beküldés előkészítése...");
    EXPECT_FALSE(dolgozom.findChild<QLabel*>("ora")->text().isEmpty());
    dolgozom.hide();
}

TEST(PleaseWaitTest, stands_on_top_of_the_window_that_started_the_work_each_time)
{
    QWidget fo;
    kozos::VarakozasAblak dolgozom(&fo); // created once by the main window
    fo.show();
    // The window that is active when the please-wait window is shown decides its transient parent,
    // not the QWidget parent given at construction.
    QApplication::setActiveWindow(&fo);
    QDialog lista(&fo);
    lista.setModal(true);
    lista.show();
    QApplication::setActiveWindow(&lista);

    dolgozom.show();

    ASSERT_NE(dolgozom.windowHandle(), nullptr);
    EXPECT_EQ(dolgozom.windowHandle()->transientParent(), lista.windowHandle());
    // The please-wait window is also expected to carry the stays-on-top hint.
    EXPECT_TRUE(dolgozom.windowFlags() & Qt::WindowStaysOnTopHint);
    dolgozom.hide();

    lista.hide();
    // After the modal list is gone and the main window is active again, a second show must move
    // the transient parent back to the main window.
    QApplication::setActiveWindow(&fo);
    dolgozom.show();

    EXPECT_EQ(dolgozom.windowHandle()->transientParent(), fo.windowHandle());
    dolgozom.hide();
}

TEST(PleaseWaitTest, a_message_shown_during_the_work_stands_above_it)
{
    QWidget fo;
    kozos::VarakozasAblak dolgozom(&fo);
    fo.show();
    QApplication::setActiveWindow(&fo);
    // The current handler is saved and replaced with an empty one, and it is restored once the two
    // boxes have been answered; uzenetablakokTelepitese then installs the message handler under
    // test.
    const auto elozo = platform::ui::setMessageHandler({});
    kozos::uzenetablakokTelepitese();
    dolgozom.show();
    dolgozom.allapot("1/5 Beküldés előkészítése...");
    struct Doboz {
        QString szoveg;
        QWindow* alatta = nullptr;
        bool felul = false;
    };
    QList<Doboz> dobozok;
    // Because warning and ask block in their own modal loops, modalValasz queues this answer
    // first; it records the active message box's text, transient parent and on-top flag. An ASSERT
    // failing inside the lambda leaves only the lambda, so the size check below still reports a
    // missing box.
    const auto valasz = [&dobozok] {
        auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(doboz, nullptr);
        ASSERT_NE(doboz->windowHandle(), nullptr);
        dobozok << Doboz{doboz->text(), doboz->windowHandle()->transientParent(),
                         doboz->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        // The question box from ask has Yes and the warning has only Ok; clicking Yes is why ask
        // must return true.
        doboz->button(doboz->standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                          : QMessageBox::Ok)
            ->click();
    };

    modalValasz(valasz);
    platform::ui::warning("Már korábban beküldött számla.");
    modalValasz(valasz);
    const bool igen = platform::ui::ask("Folytatja?");

    // The handler is restored before any ASSERT can end the test early, so later tests never run
    // with it installed.
    platform::ui::setMessageHandler(elozo);
    dolgozom.hide();
    EXPECT_TRUE(igen);
    ASSERT_EQ(dobozok.size(), 2);
    for (const Doboz& d : dobozok) {
        SCOPED_TRACE(d.szoveg.toStdString());
        // Each box must be parented to the please-wait window's native window and stay on top, so
        // it is not hidden behind it.
        EXPECT_EQ(d.alatta, dolgozom.windowHandle());
        EXPECT_TRUE(d.felul);
    }
}

TEST_F(DateRangeDialogTest, enter_in_a_date_keeps_the_dialog_open_for_the_other_date)
{
    dialog.show();
    auto* tol = dialog.findChild<QDateEdit*>("Datumtol");
    auto* ig = dialog.findChild<QDateEdit*>("Datumig");
    ASSERT_NE(tol, nullptr);
    // The dialog must be the active window so that focus and key events reach the date field.
    QApplication::setActiveWindow(&dialog);
    tol->setFocus(); // leaving the year box sets its whole year
    tol->setDate(QDate(2024, 3, 1));

    // Return inside a date field must neither accept nor close the dialog, so its result stays 0
    // and the other date can still be set.
    QTest::keyClick(tol, Qt::Key_Return);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    ig->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(dialog.Datumtol(), QDate(2024, 3, 1));
    // enterMindenMezoben returns a list of problems, empty when pressing Enter in every field
    // behaves; the dialog must still be open afterwards.
    const QStringList hibak = enterMindenMezoben(&dialog);
    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_TRUE(dialog.isVisible());
}

TEST(AboutBoxTest, closes_with_its_button_or_esc_and_enter_presses_nothing)
{
    kozos::Beallitasok b;
    // With default settings, Return on the about box presses nothing, and Escape rejects and hides
    // it.
    app::Nevjegy doboz(b);
    doboz.show();

    QTest::keyClick(&doboz, Qt::Key_Return);
    EXPECT_TRUE(doboz.isVisible());

    QTest::keyClick(&doboz, Qt::Key_Escape);
    EXPECT_EQ(doboz.result(), QDialog::Rejected);
    EXPECT_FALSE(doboz.isVisible());
}

TEST(AboutBoxTest, shows_the_program_and_closes_with_ok_with_or_without_its_picture)
{
    QTemporaryDir dir;
    kozos::Beallitasok b;
    b.munkakonyvtar = dir.path();
    b.program_nev = "Műhely";
    b.program_valtozat = "Netto 3.0";
    // The first box is built before the picture file exists and the second after it, so the
    // picture is looked for in the working directory at construction; only the second may have a
    // "kep" label.
    app::Nevjegy nelkule(b);
    QImage kep(40, 20, QImage::Format_RGB32);
    kep.fill(Qt::blue);
    // If the save fails, the second box would have nothing to find, so the test stops here.
    ASSERT_TRUE(kep.save(dir.filePath("nevjegy.jpg")));
    app::Nevjegy keppel(b);

    keppel.show();
    keppel.findChild<QPushButton*>("OK")->click();

    EXPECT_EQ(keppel.windowTitle(), "Impressum");
    EXPECT_EQ(keppel.result(), QDialog::Accepted);
    EXPECT_NE(keppel.findChild<QLabel*>("kep"), nullptr);
    EXPECT_EQ(nelkule.findChild<QLabel*>("kep"), nullptr);
    QStringList szovegek;
    for (const QLabel* l : nelkule.findChildren<QLabel*>())
        szovegek << l->text();
    EXPECT_TRUE(szovegek.contains("Köszönöm hogy megtisztelte figyelmével programomat."));
    EXPECT_TRUE(szovegek.contains("Műhely"));
}

TEST_F(DateRangeDialogTest, enter_or_space_on_ok_reached_by_tab_closes_it_with_the_dates_shown)
{
    struct Eset {
        const char* nev;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
    };
    // The keypad Enter needs KeypadModifier to reach the button the way a real keypad key does.
    const Eset esetek[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                           {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                           {"Space", Qt::Key_Space, Qt::NoModifier}};
    auto* ok = dialog.findChild<QPushButton*>("OK");
    auto* fizmod = dialog.findChild<QComboBox*>("fizmod");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Each case accepts and hides the dialog, so it is shown and activated again before
        // tabbing from the payment mode to OK.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        fizmod->setFocus();
        QTest::keyClick(fizmod, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ok);

        QTest::keyClick(QApplication::focusWidget(), e.key, e.mod);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Accepting with the keyboard keeps the default start day, the first of January of the
        // current year.
        EXPECT_EQ(dialog.Datumtol(), QDate(iden, 1, 1));
    }
}

TEST(AboutBoxTest, enter_or_space_on_its_focused_ok_closes_it)
{
    // Each key gets its own box, because the previous one has already closed; OK is expected to
    // hold the focus as soon as the box is shown.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        kozos::Beallitasok b;
        app::Nevjegy doboz(b);
        doboz.show();
        QApplication::setActiveWindow(&doboz);
        ASSERT_EQ(QApplication::focusWidget(), doboz.findChild<QPushButton*>("OK"));

        QTest::keyClick(QApplication::focusWidget(), key);

        EXPECT_FALSE(doboz.isVisible()) << key;
        EXPECT_EQ(doboz.result(), QDialog::Accepted) << key;
    }
}
