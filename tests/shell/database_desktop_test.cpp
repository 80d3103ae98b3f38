/*
 * Drives the table browser window through its widgets. A table is opened by a typed name and
 * sorted by a chosen column. Cells are edited and rows are added and deleted with the navigator
 * buttons, and later pages are reached with the end button. Buttons are found by their captions,
 * the model behind the grid is read directly, and results are checked both in the grid and in the
 * database. Messages go to ScriptedMessages, which records what is shown and supplies scripted
 * answers.
 */
#include "shell/TablaBongeszo.h"
#include "shell/windows/TablaBongeszoAblak.h"
#include "kozos/windows/UzenetAblak.h"
#include "support/EnterProba.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::ui::Answer;

namespace {

// Error texts the window must show word for word when a table cannot be opened or ordered.
const QString kMegnyitasiHiba = "Adatábla megnyitási hiba.";
const QString kRendezesiHiba = "Adatábla rendezési hiba.";

} // namespace

class DatabaseDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The codes are inserted out of order, so a sort by KOD visibly changes the row order from
        // the id order.
        db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES ('00003', 'Harmadik'), "
                "('00001', 'Első'), ('00002', 'Második')");
        ablak.show();
    }

    void kattint(const QString& felirat)
    {
        // Takes the first button whose caption matches exactly. FAIL is fatal, so when none
        // matches it ends only this helper, and the test carries on.
        for (auto* g : ablak.findChildren<QAbstractButton*>()) {
            if (g->text() == felirat) {
                QTest::mouseClick(g, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "nincs gomb: " << felirat.toStdString();
    }
    void megnyit(const QString& nev)
    {
        ablak.nev()->setText(nev);
        kattint("Megnyitás");
    }
    void rendez(const QString& oszlop)
    {
        // Sets the combo's edit text rather than picking an item, so any typed text, valid or not,
        // reaches the window.
        ablak.rendezes()->setEditText(oszlop);
        kattint("Beállítás");
    }
    // The texts of one column as the grid shows them.
    QStringList oszlop(const QString& nev)
    {
        // Looks up the column by its exact name in the model's column list.
        const int o = int(modell().oszlopok().indexOf(nev));
        QStringList out;
        for (int r = 0; r < modell().rowCount(); ++r)
            out << modell().index(r, o).data().toString();
        return out;
    }
    QString ertek(const QString& sql) { return db.scalar(sql).toString(); }
    shell::TablaBongeszo& modell() { return *ablak.modell(); }

    TestDatabase t;
    platform::db::Connection& db = t.db();
    ScriptedMessages uzenetek;
    // Declared after db, whose connection it takes at construction.
    shell::TablaBongeszoAblak ablak{db};
};

TEST_F(DatabaseDesktopTest, only_a_table_of_the_database_opens)
{
    const QStringList rossz = {"nincs_ilyen", "ugyfelek; DROP TABLE auto", "ugyfelek`", "",
                               "information_schema.tables", "ugyfelek WHERE 1=0"};
    // The valid table is reopened before each bad name. This shows that a failed open closes the
    // table already open and leaves no columns, not just that it refuses to switch.
    for (const QString& nev : rossz) {
        megnyit("ugyfelek");
        ASSERT_EQ(modell().rowCount(), 3);
        uzenetek.clear();

        megnyit(nev);

        EXPECT_EQ(uzenetek.texts(), QStringList{kMegnyitasiHiba}) << nev.toStdString();
        EXPECT_FALSE(modell().nyitva());
        EXPECT_EQ(modell().columnCount(), 0);
    }
    // The table named in the injected text still exists afterwards.
    EXPECT_TRUE(db.hasTable("auto"));
}

TEST_F(DatabaseDesktopTest, the_technical_users_secrets_are_never_browsed)
{
    // The tech user table holds credentials; the test checks it is neither listed nor opened,
    // whatever the case of the name or the spaces around it.
    db.exec("INSERT INTO nav_tech_user (techn_user_name, techn_user_password) "
            "VALUES ('tech', 'titok')");

    EXPECT_FALSE(modell().tablak().contains("nav_tech_user", Qt::CaseInsensitive));
    EXPECT_TRUE(modell().tablak().contains("ugyfelek"));
    for (const QString& nev : {QString("nav_tech_user"), QString(" NAV_Tech_User ")}) {
        uzenetek.clear();
        megnyit(nev);
        EXPECT_EQ(uzenetek.texts(), QStringList{kMegnyitasiHiba}) << nev.toStdString();
        EXPECT_FALSE(modell().nyitva());
    }
}

TEST_F(DatabaseDesktopTest, a_typed_name_opens_its_table_in_any_case)
{
    // The typed name is trimmed and matched without regard to case, and the canonical lower-case
    // name is stored.
    megnyit("  UgyFelek ");

    EXPECT_TRUE(uzenetek.texts().isEmpty());
    EXPECT_EQ(modell().tabla(), "ugyfelek");
    EXPECT_EQ(modell().oszlopok(), db.columns("ugyfelek"));
    // With no order set, rows appear in id order and the first row is current.
    EXPECT_EQ(oszlop("NEV1"), (QStringList{"Harmadik", "Első", "Második"}));
    EXPECT_EQ(ablak.racs()->currentIndex().row(), 0);
}

TEST_F(DatabaseDesktopTest, the_order_comes_only_from_the_tables_own_columns)
{
    // Sorting before any table is open is refused with the same error as a bad column.
    rendez("kod");
    EXPECT_EQ(uzenetek.texts(), QStringList{kRendezesiHiba});
    megnyit("ugyfelek");
    uzenetek.clear();

    rendez("kod");

    EXPECT_TRUE(uzenetek.texts().isEmpty());
    EXPECT_EQ(oszlop("KOD"), (QStringList{"00001", "00002", "00003"}));

    // Only a bare column name of the open table is accepted, matched without regard to case. A
    // direction suffix, backticks, extra SQL or an unknown name is refused, and the earlier order
    // stays.
    const QStringList rosszak = {"NEV1 DESC", "kod; DROP TABLE auto", "nincs", "`kod`"};
    for (const QString& rossz : rosszak) {
        uzenetek.clear();

        rendez(rossz);

        EXPECT_EQ(uzenetek.texts(), QStringList{kRendezesiHiba}) << rossz.toStdString();
        EXPECT_EQ(oszlop("KOD"), (QStringList{"00001", "00002", "00003"}));
    }
    EXPECT_TRUE(db.hasTable("auto"));

    // `system` has no "kod" column.
    megnyit("system");
    uzenetek.clear();
    rendez("kod");
    EXPECT_EQ(uzenetek.texts(), QStringList{kRendezesiHiba});
}

TEST_F(DatabaseDesktopTest, edited_cells_are_written_by_the_rows_key)
{
    // The two rows share a KOD, so a write located by KOD would reach both; only the second row
    // may change.
    db.exec("INSERT INTO auto (KOD, NEV, ORG_SZAM) VALUES ('ABC-123', 'Első', 1), "
            "('ABC-123', 'Második', 2)");
    megnyit("auto");
    const int nev = int(modell().oszlopok().indexOf("NEV"));
    const int zold = int(modell().oszlopok().indexOf("ZOLD_LEJAR"));
    const int szam = int(modell().oszlopok().indexOf("ORG_SZAM"));

    EXPECT_TRUE(modell().setData(modell().index(1, nev), "Javított"));
    // A date typed in the display format is stored in ISO form and shown again in the display
    // format.
    EXPECT_TRUE(modell().setData(modell().index(1, zold), "2024.03.05."));

    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(CONCAT_WS('|', NEV, ZOLD_LEJAR) ORDER BY id) FROM auto"),
              "Első,Javított|2024-03-05");
    EXPECT_EQ(modell().index(1, zold).data().toString(), "2024.03.05.");

    // An empty text stores NULL. A non-number in the numeric column is refused with one error
    // message, and the cell still shows the stored value.
    EXPECT_TRUE(modell().setData(modell().index(1, zold), ""));
    EXPECT_FALSE(modell().setData(modell().index(1, szam), "nem szám"));

    // Two NULLs: the first row was never given a date, and the second was just cleared.
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM auto WHERE ZOLD_LEJAR IS NULL"), "2");
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(ORG_SZAM ORDER BY id) FROM auto"), "1,2");
    ASSERT_EQ(uzenetek.shown().size(), 1);
    EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(modell().index(1, szam).data().toString(), "2");
}

TEST_F(DatabaseDesktopTest, an_added_row_is_stored_by_its_first_written_cell_and_never_empty)
{
    megnyit("ugyfelek");
    const int nev = int(modell().oszlopok().indexOf("NEV1"));

    // Left untouched: nothing stored, and the row goes.
    kattint("+");
    EXPECT_EQ(modell().rowCount(), 4);
    EXPECT_EQ(ablak.racs()->currentIndex().row(), 3);
    // Moving off an untouched new row removes it from the grid without writing anything.
    QTest::keyClick(ablak.racs(), Qt::Key_Up);
    EXPECT_EQ(modell().rowCount(), 3);
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "3");

    // Typed into: the cell the user wrote stores the row, once.
    kattint("+");
    // A second "+" while a new row is pending adds no further row, so the count stays at four.
    kattint("+");
    ASSERT_EQ(modell().rowCount(), 4);
    ablak.racs()->setCurrentIndex(modell().index(3, nev));
    QTest::keyClick(ablak.racs(), Qt::Key_F2);
    auto* szerkeszto = ablak.racs()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(szerkeszto, nullptr);
    QTest::keyClicks(szerkeszto, "Negyedik");
    QTest::keyClick(szerkeszto, Qt::Key_Return);
    QApplication::processEvents(); // the grid writes the cell once the key is handled
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(NEV1 ORDER BY id) FROM ugyfelek"),
              "Harmadik,Első,Második,Negyedik");
    // Once written, the row stays when the cursor leaves it, and its id cell shows the id the
    // database gave it.
    QTest::keyClick(ablak.racs(), Qt::Key_Up);
    EXPECT_EQ(modell().rowCount(), 4);
    EXPECT_EQ(oszlop("id").last(), ertek("SELECT MAX(id) FROM ugyfelek"));

    // A new row left open when the window closes stores nothing either.
    kattint("+");
    // Closing the window with an empty new row pending writes nothing.
    kattint("Kilépés");
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "4");
}

TEST_F(DatabaseDesktopTest, enter_in_a_field_keeps_the_window_and_the_text)
{
    megnyit("ugyfelek");
    const QString elotte = ertek("SELECT GROUP_CONCAT(CONCAT_WS('|', KOD, NEV1)) FROM ugyfelek");

    // Enter in the name box opens the table named.
    const QStringList hibak = enterMindenMezoben(
        &ablak, [this](QWidget* mezo) { return mezo == ablak.nev(); });

    // enterMindenMezoben returns a list of failures, so an empty list means every field passed.
    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(CONCAT_WS('|', KOD, NEV1)) FROM ugyfelek"), elotte);
}

TEST_F(DatabaseDesktopTest, the_navigator_adds_and_deletes_rows)
{
    megnyit("ugyfelek");

    kattint("+");

    // "+" only adds a grid row; the database gets the row when a cell is first written.
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "3");
    EXPECT_EQ(modell().rowCount(), 4);
    EXPECT_EQ(ablak.racs()->currentIndex().row(), 3);
    EXPECT_TRUE(modell().setData(modell().index(3, int(modell().oszlopok().indexOf("NEV1"))),
                                 "Negyedik"));
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "4");

    ablak.racs()->setCurrentIndex(modell().index(0, 0));
    // The first delete question is answered No and nothing is removed. The second click has no
    // answer queued and removes the current first row.
    uzenetek.answerNext(Answer::No);
    kattint("-");
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "4");

    kattint("-");

    EXPECT_EQ(ertek("SELECT GROUP_CONCAT(NEV1 ORDER BY id) FROM ugyfelek"),
              "Első,Második,Negyedik");
    EXPECT_EQ(oszlop("NEV1"), (QStringList{"Első", "Második", "Negyedik"}));
    EXPECT_EQ(uzenetek.texts(), (QStringList{"Törli a kijelölt sort?", "Törli a kijelölt sort?"}));
    // The delete question offers No as its default answer.
    EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, Answer::No);
}

TEST_F(DatabaseDesktopTest, enter_on_the_delete_question_of_the_real_message_box_keeps_the_row)
{
    megnyit("ugyfelek");
    ablak.racs()->setCurrentIndex(modell().index(0, 0));
    kozos::uzenetablakokTelepitese(&ablak); // the fixture's script handler comes back after
    bool nem_az_alap = false;
    // The lambda runs against the real message box. It records whether No is the default button
    // and presses Return, so Return on the question must leave the row in place.
    modalValasz([&] {
        auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(doboz, nullptr);
        nem_az_alap = doboz->defaultButton() == doboz->button(QMessageBox::No);
        QTest::keyClick(doboz, Qt::Key_Return);
    });

    kattint("-");

    EXPECT_TRUE(nem_az_alap);
    EXPECT_EQ(ertek("SELECT COUNT(*) FROM ugyfelek"), "3");
}

TEST_F(DatabaseDesktopTest, later_pages_show_every_row_once_after_changes)
{
    QStringList sorok;
    // Two full pages plus 200 rows, besides the three fixture rows, so the data runs to a third
    // page.
    for (int i = 0; i < 2 * shell::TablaBongeszo::kLap + 200; ++i)
        sorok << QString("('%1', 'Tömeg')").arg(10000 + i);
    db.exec("INSERT INTO ugyfelek (KOD, NEV1) VALUES " + sorok.join(','));
    megnyit("ugyfelek");
    rendez("kod");
    ASSERT_EQ(modell().rowCount(), shell::TablaBongeszo::kLap);

    // A deleted row pulls the later pages up, an added one sorts before the page end.
    ASSERT_TRUE(modell().sorTorlese(10));
    const int uj = modell().ujSor();
    ASSERT_GE(uj, 0);
    ASSERT_TRUE(modell().setData(modell().index(uj, int(modell().oszlopok().indexOf("KOD"))),
                                 "99999"));
    kattint(">|");

    const QStringList idk = oszlop("id");
    EXPECT_EQ(QSet<QString>(idk.begin(), idk.end()).size(), idk.size());
    EXPECT_EQ(QString::number(idk.size()), ertek("SELECT COUNT(*) FROM ugyfelek"));
    EXPECT_EQ(ablak.racs()->currentIndex().row(), idk.size() - 1);
}
