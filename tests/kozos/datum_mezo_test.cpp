/*
 * Drives a DatumMezo date field with real key and mouse events inside a small window that has a
 * line edit on each side, so focus moves by Tab as it does for a user. SetUp lays out the three
 * widgets, seeds the field with 2026.03.10, activates the window and tabs into the field. Each
 * test then types, confirms with Return or Tab, and checks datum(), the shown text, focus and the
 * texts collected by uzenetek. An empty uzenetek list means the input was taken without any
 * message.
 */
#include "kozos/windows/DatumMezo.h"

#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using kozos::windows::DatumMezo;

namespace {

// A date field between two others, as in an editor's header.
class DatumMezoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* l = new QVBoxLayout(&ablak);
        l->addWidget(elotte);
        l->addWidget(mezo);
        l->addWidget(utana);
        mezo->setDatum(QDate(2026, 3, 10));
        ablak.show();
        QApplication::setActiveWindow(&ablak);
        // Key clicks reach the focus widget only in an active window. The wait makes sure of that
        // before belepes tabs in, and a failed wait stops SetUp here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        belepes();
    }

    // Tab from the field before, as the user comes.
    void belepes()
    {
        elotte->setFocus();
        // Tab order follows the order in which the children were created. That is the declaration
        // order of elotte, mezo and utana below, so Tab from elotte must land on mezo.
        QTest::keyClick(elotte, Qt::Key_Tab);
        ASSERT_TRUE(mezo->hasFocus());
    }

    void gepel(const QString& szoveg) { QTest::keyClicks(mezo, szoveg); }

    ScriptedMessages uzenetek;
    QWidget ablak;
    // The three line edits are children of ablak and are deleted with it, so the fixture never
    // deletes them itself.
    QLineEdit* elotte = new QLineEdit(&ablak);
    DatumMezo* mezo = new DatumMezo(&ablak);
    QLineEdit* utana = new QLineEdit(&ablak);
};

} // namespace

TEST_F(DatumMezoTest, a_date_typed_whole_is_taken_as_typed)
{
    struct Eset {
        const char* gepelt;
        int billentyu;
        QDate varhato;
    };
    // The cases cover a date with its trailing dot, eight bare digits, Tab instead of Return as
    // the confirming key, and a leap day typed without the trailing dot.
    const Eset esetek[] = {
        {"2027.01.05.", Qt::Key_Return, {2027, 1, 5}},
        {"20270105", Qt::Key_Return, {2027, 1, 5}},
        {"2025.12.20.", Qt::Key_Tab, {2025, 12, 20}},
        {"2024.02.29", Qt::Key_Return, {2024, 2, 29}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        // A Tab in an earlier case leaves focus on utana, so each case reseeds the field and tabs
        // back in before typing.
        mezo->setDatum(QDate(2026, 3, 10));
        belepes();

        gepel(QString::fromLatin1(e.gepelt));
        QTest::keyClick(mezo, Qt::Key(e.billentyu));

        EXPECT_EQ(mezo->datum(), e.varhato);
        // Whatever form was typed, the field shows the date normalised, so "20270105" reads back
        // as "2027.01.05.".
        EXPECT_EQ(mezo->text(), e.varhato.toString("yyyy.MM.dd."));
    }
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}

TEST_F(DatumMezoTest, backspace_deletes_and_the_rest_is_typed_on)
{
    QTest::keyClick(mezo, Qt::Key_End);
    // Three backspaces from the end remove "10." from "2026.03.10.". Typing "25." then gives
    // 2026.03.25, so the untouched year and month stay in place.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(mezo, Qt::Key_Backspace);
    gepel("25.");

    QTest::keyClick(mezo, Qt::Key_Return);

    EXPECT_EQ(mezo->datum(), QDate(2026, 3, 25));
}

TEST_F(DatumMezoTest, a_text_that_is_no_date_is_refused_in_the_field)
{
    gepel("2027.02.30.");

    QTest::keyClick(mezo, Qt::Key_Return);
    QTest::keyClick(mezo, Qt::Key_Tab);

    // Return and Tab each refuse the impossible 30 February with one message, so there are two.
    // The stored date keeps its seed and focus does not leave the field.
    ASSERT_EQ(uzenetek.texts().size(), 2);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("Nem érvényes dátum: 2027.02.30."));
    EXPECT_EQ(mezo->datum(), QDate(2026, 3, 10));
    EXPECT_TRUE(mezo->hasFocus());

    // The refused text stays in the field. Three backspaces leave "2027.02.", and the valid day
    // typed after it lets Tab move on to utana.
    QTest::keyClick(mezo, Qt::Key_Backspace);
    QTest::keyClick(mezo, Qt::Key_Backspace);
    QTest::keyClick(mezo, Qt::Key_Backspace);
    gepel("28.");
    QTest::keyClick(mezo, Qt::Key_Tab);

    EXPECT_EQ(mezo->datum(), QDate(2027, 2, 28));
    EXPECT_TRUE(utana->hasFocus());
}

TEST_F(DatumMezoTest, a_date_typed_after_a_click_replaces_the_whole_date_shown)
{
    // The click leaves the cursor in the text with no selection. The eight digits must still
    // replace the whole date rather than append to it, and datum() changes with no confirming key.
    QTest::mouseClick(mezo, Qt::LeftButton); // the cursor somewhere, nothing selected
    QTest::keyClick(mezo, Qt::Key_End);

    gepel("20270105");

    EXPECT_EQ(mezo->datum(), QDate(2027, 1, 5));
}

TEST_F(DatumMezoTest, an_emptied_field_is_the_blank_date)
{
    // A single Delete right after tabbing in must empty the field. Return then yields an invalid
    // QDate and no message.
    QTest::keyClick(mezo, Qt::Key_Delete);

    QTest::keyClick(mezo, Qt::Key_Return);

    EXPECT_FALSE(mezo->datum().isValid());
    EXPECT_TRUE(uzenetek.texts().isEmpty());
}
