/*
 * Tests Naptar over the naptar1 table, and the NaptarAblak window built on it. The Naptar tests
 * load rows and check the 366 initial days, the weekday for a year and key, type-ahead search, the
 * fragment filter with its SZURO marks, writes of names and notes, and setting the active year in
 * kozos::Beallitasok. The window tests drive NaptarAblak with QTest keys and clicks and read its
 * grid model, the database, the messages ScriptedMessages recorded and the sounds collected in
 * hangok. ScriptedMessages also supplies the scripted answers to questions.
 */
#include "kozos/Beallitasok.h"
#include "shell/Naptar.h"
#include "shell/windows/NaptarAblak.h"
#include "support/EnterProba.h"
#include "support/ModalValasz.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using shell::Naptar;
using shell::NaptarAblak;

namespace {

// One naptar1 row to insert: its key, name and note.
struct Sor {
    QString kod;
    QString nev;
    QString informacio;
};

// Replaces the initial days with a small set that shows one case clearly.
void napok(platform::db::Connection& db, const QList<Sor>& sorok)
{
    // Deleting first leaves exactly the given rows, so searches and filters see only those days.
    db.exec("DELETE FROM naptar1");
    for (const Sor& s : sorok)
        db.exec("INSERT INTO naptar1 (KOD, NEV, INFORMACIO) VALUES (?, ?, ?)",
                {s.kod, s.nev, s.informacio});
}

// Key order and name order differ here. By key, 01.05 ("Zoé, Anna") comes first, but by name
// Andrea (09.01) precedes Anna (05.01). 11.11 has a lower-case name for the case-insensitive
// search.
const QList<Sor> kMinta = {
    {"01.05", "Zoé, Anna", ""},
    {"05.01", "Anna", ""},
    {"09.01", "Andrea", "Olajcsere, szerviz"},
    {"10.10", "Kelemen, Klementina, Kund", ""},
    {"11.11", "márton", ""},
};

// Keys in the order Naptar currently lists its rows, which after szures means only the days left.
QStringList kodok(const Naptar& naptar)
{
    QStringList out;
    for (int sor = 0; sor < naptar.sorokSzama(); ++sor)
        out << naptar.nap(sor).kod;
    return out;
}

} // namespace

// db and b are declared before naptar, so both exist when it is constructed from them.
class NaptarTest : public ::testing::Test {
protected:
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    Naptar naptar{db, b};
    ScriptedMessages uzenetek;
};

TEST_F(NaptarTest, the_initial_database_holds_every_day_of_a_leap_year_with_its_name_days)
{
    naptar.betoltes();

    // 366 rows with 366 distinct keys, each a real day in the leap year 2024 according to
    // milyennap, so 02.29 is present.
    ASSERT_EQ(naptar.sorokSzama(), 366);
    QSet<QString> kulonbozo;
    for (int sor = 0; sor < naptar.sorokSzama(); ++sor) {
        const Naptar::Nap& nap = naptar.nap(sor);
        kulonbozo.insert(nap.kod);
        EXPECT_FALSE(Naptar::milyennap("2024", nap.kod).isEmpty()) << nap.kod.toStdString();
        EXPECT_FALSE(nap.nev.isEmpty()) << nap.kod.toStdString();
        EXPECT_TRUE(nap.informacio.isEmpty());
    }
    EXPECT_EQ(kulonbozo.size(), 366);
    // 02.29 carries the same name as 02.28, and the first and last rows are 01.01 and 12.31.
    const QList<Sor> ismert = {{"01.01", "Fruzsina", ""},      {"03.15", "Kristóf", ""},
                               {"08.20", "István", ""},        {"12.24", "Ádám, Éva", ""},
                               {"02.28", "Elemér", ""},        {"02.29", "Elemér", ""},
                               {"11.23", "Kelemen, Klementina", ""}};
    for (const Sor& s : ismert)
        EXPECT_EQ(naptar.nap(naptar.kodHelye(s.kod)).nev, s.nev) << s.kod.toStdString();
    EXPECT_EQ(naptar.nap(0).kod, "01.01");
    EXPECT_EQ(naptar.nap(365).kod, "12.31");

    // Calling kezdoSorok again on a filled table must leave it at 366 rows, with nothing added a
    // second time.
    Naptar::kezdoSorok(db);

    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM naptar1").toInt(), 366);
}

// The year is text. 02.29 gets a weekday only in leap years: 2020 and 2024 do, but 2021 does not,
// and neither does 2100, which is divisible by 100 but not by 400. An empty year or month 13 gives
// an empty string.
TEST(NaptarMilyennap, gives_the_weekday_of_the_day_in_the_chosen_year)
{
    struct Eset {
        const char* ev;
        const char* kod;
        const char* nap;
    };
    const Eset esetek[] = {
        {"2024", "01.01", "Hétfő"},     {"2024", "01.02", "Kedd"},
        {"2024", "01.03", "Szerda"},    {"2024", "01.04", "Csütörtök"},
        {"2024", "01.05", "Péntek"},    {"2024", "01.06", "Szombat"},
        {"2024", "01.07", "Vasárnap"},  {"2020", "02.29", "Szombat"},
        {"2024", "02.29", "Csütörtök"}, {"2021", "02.29", ""},
        {"2100", "02.29", ""},          {"2021", "02.28", "Vasárnap"},
        {"", "08.26", ""},              {"2026", "13.01", ""},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(Naptar::milyennap(e.ev, e.kod), QString::fromUtf8(e.nap))
            << e.ev << " " << e.kod;
    }
}

// The text is tried first as a key prefix, then as a case-insensitive prefix of the names in name
// order. "0" finds 01.05, the first key. "An" finds 09.01, and "MÁRT" finds "márton". A text that
// matches nothing returns -1.
TEST_F(NaptarTest, type_ahead_tries_the_key_then_the_name_in_name_order)
{
    napok(db, kMinta);
    naptar.betoltes();
    struct Eset {
        const char* szoveg;
        const char* kod; // "" = nothing found
    };
    const Eset esetek[] = {
        {"0", "01.05"},
        {"05", "05.01"},
        {"10.1", "10.10"},
        {"An", "09.01"}, // Andrea comes before Anna by name, after it by key
        {"anna", "05.01"},
        {"MÁRT", "11.11"},
        {"Kelemen, Klementina,", "10.10"},  // 20 characters: still a name search
        {"Kelemen, Klementina, ", ""},      // 21 characters: none
        {"10.10x", ""},
        {"Zs", ""},
        {"", ""},
    };
    for (const Eset& e : esetek) {
        const int sor = naptar.kereses(QString::fromUtf8(e.szoveg));
        EXPECT_EQ(sor < 0 ? QString() : naptar.nap(sor).kod, QString::fromUtf8(e.kod)) << e.szoveg;
    }

    // Search covers only the rows the filter left. With just 01.05 remaining, "An" finds nothing,
    // because that name starts with Zoé, while "01" still finds 01.05.
    naptar.szures("Zoé", Naptar::Oszlop::Nev);

    EXPECT_EQ(naptar.kereses("An"), -1);
    EXPECT_EQ(naptar.nap(naptar.kereses("01")).kod, "01.05");
}

// Keeps the days whose chosen column contains the fragment anywhere, matching case: "anna" keeps
// none, and " Anna" keeps only 01.05, where Anna follows a comma and blank. An empty fragment
// shows every day and leaves szurt() false.
TEST_F(NaptarTest, fragment_filter_keeps_the_days_whose_column_contains_the_fragment)
{
    napok(db, kMinta);
    // Marking 11.11 beforehand shows that each filter rewrites the mark on every row instead of
    // only setting new ones.
    db.exec("UPDATE naptar1 SET SZURO = 1 WHERE KOD = '11.11'"); // left by an earlier filter
    naptar.betoltes();
    struct Eset {
        const char* toredek;
        Naptar::Oszlop oszlop;
        QStringList kodok;
    };
    const QStringList mind = {"01.05", "05.01", "09.01", "10.10", "11.11"};
    const Eset esetek[] = {
        {"Anna", Naptar::Oszlop::Nev, {"01.05", "05.01"}},
        {"anna", Naptar::Oszlop::Nev, {}},
        {"05", Naptar::Oszlop::Kod, {"01.05", "05.01"}},
        {"szerviz", Naptar::Oszlop::Informacio, {"09.01"}},
        {" Anna", Naptar::Oszlop::Nev, {"01.05"}},
        {"", Naptar::Oszlop::Nev, mind},
    };
    for (const Eset& e : esetek) {
        naptar.szures(QString::fromUtf8(e.toredek), e.oszlop);
        EXPECT_EQ(kodok(naptar), e.kodok) << e.toredek;
        EXPECT_EQ(naptar.szurt(), !QString::fromUtf8(e.toredek).isEmpty()) << e.toredek;
        // Every day carries its mark in `SZURO`; an empty fragment marks none.
        const QStringList jelolt = e.toredek[0] ? e.kodok : QStringList{};
        QStringList tarolt;
        // Every row must hold a non-NULL SZURO after each filter, and only the kept days a nonzero
        // one.
        for (const auto sor : db.select("SELECT KOD, SZURO FROM naptar1 ORDER BY KOD")) {
            EXPECT_FALSE(sor.isNull("SZURO")) << sor.text("KOD").toStdString();
            if (sor.value("SZURO").toInt() != 0)
                tarolt << sor.text("KOD");
        }
        EXPECT_EQ(tarolt, jelolt) << e.toredek;
    }

    // The heading "Dátum" maps to Kod. An unknown heading returns false and leaves the out value
    // as it was.
    Naptar::Oszlop oszlop = Naptar::Oszlop::Nev;
    EXPECT_TRUE(Naptar::oszlopFelirathoz("Dátum", &oszlop));
    EXPECT_EQ(oszlop, Naptar::Oszlop::Kod);
    EXPECT_TRUE(Naptar::oszlopFelirathoz("Információ", &oszlop));
    EXPECT_EQ(oszlop, Naptar::Oszlop::Informacio);
    EXPECT_FALSE(Naptar::oszlopFelirathoz("Sorszám", &oszlop));
    EXPECT_EQ(oszlop, Naptar::Oszlop::Informacio);
}

TEST_F(NaptarTest, names_and_notes_are_written_to_the_table)
{
    naptar.betoltes();
    const qlonglong id = naptar.nap(naptar.kodHelye("03.15")).id;

    naptar.informacioMentese(id, "Műszaki vizsga: ABC-123");
    EXPECT_EQ(naptar.nevJavitasa(id, "Kristóf, Műhelynap"), "");
    // 26 characters is refused with kTulHosszuNev, and the select below shows the accepted name
    // stayed in the table. An accepted name returns an empty string.
    const QString hosszu = QString(26, u'x');
    EXPECT_EQ(naptar.nevJavitasa(id, hosszu), QString::fromUtf8(Naptar::kTulHosszuNev));

    const auto sor = db.select("SELECT NEV, INFORMACIO FROM naptar1 WHERE KOD = '03.15'");
    ASSERT_EQ(sor.size(), 1);
    EXPECT_EQ(sor.first().text("NEV"), "Kristóf, Műhelynap");
    EXPECT_EQ(sor.first().text("INFORMACIO"), "Műszaki vizsga: ABC-123");
    // The corrected name takes its place in the name order at once.
    EXPECT_EQ(naptar.nap(naptar.kereses("Kristóf, M")).kod, "03.15");
    // A second Naptar loading from the same db shows that the note reached the table, not just
    // memory.
    Naptar ujra(db, b);
    ujra.betoltes();
    EXPECT_EQ(ujra.nap(ujra.kodHelye("03.15")).informacio, "Műszaki vizsga: ABC-123");
}

// Only aktiv_ev changes; aktiv_ev_szam keeps 2026. Each of the five bad years returns false, keeps
// aktiv_ev at 2020 and shows kHibasEv once.
TEST_F(NaptarTest, ok_sets_only_the_active_year_of_the_run)
{
    b.aktiv_ev = "2026";
    b.aktiv_ev_szam = 2026;

    EXPECT_TRUE(naptar.aktivEvBeallitasa("2020"));
    EXPECT_EQ(b.aktiv_ev, "2020");
    EXPECT_EQ(b.aktiv_ev_szam, 2026);

    // Drops what the 2020 change showed, so only the five error messages are compared.
    uzenetek.clear();
    for (const char* rossz : {"", "20", "abcd", "0999", "20201"}) {
        EXPECT_FALSE(naptar.aktivEvBeallitasa(rossz));
        EXPECT_EQ(b.aktiv_ev, "2020");
    }
    EXPECT_EQ(uzenetek.texts(), QStringList(5, QString::fromUtf8(Naptar::kHibasEv)));
}

// A year other than aktiv_ev is first asked about, as a Question with No as its default. Answering
// No returns false and keeps 2026. The year in force is set without asking. The last change shows
// a question with no answer scripted, and it goes through.
TEST_F(NaptarTest, another_year_is_asked_about_first_because_new_documents_are_numbered_in_it)
{
    b.aktiv_ev = "2026";
    const QString kerdes = QString::fromUtf8(Naptar::kEvValtasKerdes).arg("2025");
    uzenetek.answerNext(platform::ui::Answer::No);

    EXPECT_FALSE(naptar.aktivEvBeallitasa("2025"));

    EXPECT_EQ(b.aktiv_ev, "2026");
    ASSERT_EQ(uzenetek.shown().size(), 1);
    EXPECT_EQ(uzenetek.shown()[0].kind, platform::ui::MessageKind::Question);
    EXPECT_EQ(uzenetek.shown()[0].defaultAnswer, platform::ui::Answer::No);
    EXPECT_EQ(uzenetek.shown()[0].text, kerdes);
    EXPECT_TRUE(kerdes.contains("a(z) 2025. évben kapnak sorszámot")) << kerdes.toStdString();

    // The year in force is not asked about.
    EXPECT_TRUE(naptar.aktivEvBeallitasa("2026"));
    EXPECT_EQ(uzenetek.shown().size(), 1);

    EXPECT_TRUE(naptar.aktivEvBeallitasa("2025"));
    EXPECT_EQ(b.aktiv_ev, "2025");
}

// For current year 2026 the list runs from 2016 to 2027, ten years before and one after. An active
// year outside that range is added at the front or the end. An empty or non-numeric active year
// adds nothing.
TEST(NaptarEvek, offer_the_years_around_the_current_one_and_the_active_year)
{
    QStringList alap;
    for (int ev = 2016; ev <= 2027; ++ev)
        alap << QString::number(ev);
    struct Eset {
        const char* aktiv_ev;
        QStringList evek;
    };
    const Eset esetek[] = {
        {"2026", alap},
        {"", alap},
        {"abc", alap},
        {"2003", QStringList{"2003"} + alap},
        {"2030", alap + QStringList{"2030"}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(Naptar::evek(2026, e.aktiv_ev), e.evek) << e.aktiv_ev;
}

// w is declared after t, b and uzenetek, so the database, the settings and the message recorder
// exist when its constructor loads the days. SetUp sets aktiv_ev to 2021 and collects each sound
// name into hangok.
class NaptarAblakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        b.aktiv_ev = "2021";
        b.kell_hang = true;
        w.hangBeallitasa([this](const QString& c) { hangok << c; });
    }

    // Finds the grid row whose column 0 equals kod and returns the text of the given column; in
    // these tests column 1 is the name and column 2 the weekday. "(nincs sor)" makes a missing row
    // fail the comparison visibly.
    QString napOszlop(const QString& kod, int oszlop)
    {
        auto* m = w.racs()->model();
        for (int sor = 0; sor < m->rowCount(); ++sor) {
            if (m->index(sor, 0).data().toString() == kod)
                return m->index(sor, oszlop).data().toString();
        }
        return "(nincs sor)";
    }

    QStringList latottKodok()
    {
        QStringList out;
        auto* m = w.racs()->model();
        for (int sor = 0; sor < m->rowCount(); ++sor)
            out << m->index(sor, 0).data().toString();
        return out;
    }

    TestDatabase t;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    NaptarAblak w{t.db(), b};
    QStringList hangok;
};

// Changing the year box recomputes the weekday column (02.29 gets Szombat for 2020) but leaves
// b.aktiv_ev at 2021 until OK.
TEST_F(NaptarAblakTest, the_weekday_column_follows_the_year_box)
{
    w.show();

    EXPECT_EQ(w.cmbaktev()->currentText(), "2021");
    EXPECT_EQ(napOszlop("02.28", 2), "Vasárnap");
    EXPECT_EQ(napOszlop("02.29", 2), "");
    EXPECT_EQ(napOszlop("02.29", 1), "Elemér");

    w.cmbaktev()->setCurrentText("2020");

    EXPECT_EQ(napOszlop("02.29", 2), "Szombat");
    EXPECT_EQ(b.aktiv_ev, "2021");
}

TEST_F(NaptarAblakTest, a_blank_active_year_opens_on_the_current_year_and_ok_sets_it)
{
    const QString iden = QString::number(QDate::currentDate().year());
    b.aktiv_ev = "";
    w.show();
    w.napraAll("03.15");

    EXPECT_TRUE(w.cmbaktev()->findText(iden) >= 0);
    EXPECT_EQ(w.cmbaktev()->currentText(), iden);
    // Return in the grid acts as OK: it sets aktiv_ev, writes the current key into betuk, and
    // accepts and hides the window.
    QTest::keyClick(w.racs(), Qt::Key_Return);

    EXPECT_EQ(b.aktiv_ev, iden);
    EXPECT_EQ(w.betuk()->text(), "03.15");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

// Typed keys collect in betuk, and the grid moves to the first match. A key after which the text
// matches nothing empties betuk, keeps the row and plays "nincs", but only while kell_hang is
// true.
TEST_F(NaptarAblakTest, typing_in_the_grid_searches_by_key_then_by_name_else_sounds_nincs)
{
    w.show();

    QTest::keyClicks(w.racs(), "08.2");
    EXPECT_EQ(w.aktualisKod(), "08.20");
    EXPECT_EQ(w.betuk()->text(), "08.2");

    QTest::keyClicks(w.racs(), "q");
    EXPECT_EQ(w.betuk()->text(), "");
    EXPECT_EQ(w.aktualisKod(), "08.20");
    EXPECT_EQ(hangok, QStringList{"nincs"});

    QTest::keyClicks(w.racs(), "kelem");
    EXPECT_EQ(w.aktualisKod(), "11.23");

    // Return in betuk searches without accepting the window.
    w.betuk()->setText("12.2");
    QTest::keyClick(w.betuk(), Qt::Key_Return);
    EXPECT_EQ(w.aktualisKod(), "12.20");
    EXPECT_TRUE(w.isVisible());

    b.kell_hang = false;
    QTest::keyClicks(w.racs(), "x");
    EXPECT_EQ(w.betuk()->text(), "");
    EXPECT_EQ(hangok, QStringList{"nincs"});
}

TEST_F(NaptarAblakTest, the_fragment_filter_shows_the_matching_days_and_an_empty_one_all)
{
    w.show();
    QApplication::setActiveWindow(&w); // leaving a box needs an active window
    // Focus goes to mszuro before the text is set, and Return applies the filter.
    const auto szuro = [this](const QString& toredek) {
        w.mszuro()->setFocus();
        w.mszuro()->setText(toredek);
        QTest::keyClick(w.mszuro(), Qt::Key_Return);
    };

    szuro("Anna");
    EXPECT_EQ(latottKodok(), (QStringList{"07.01", "07.26"}));

    // The column chosen counts once its box is left.
    w.msturomezonev()->setFocus();
    w.msturomezonev()->setCurrentText("Dátum");
    szuro("12.");
    // "12." on the Dátum column keeps the 31 December days, moves to 12.01 and marks exactly those
    // 31 rows in SZURO. An empty fragment clears every mark.
    EXPECT_EQ(latottKodok().size(), 31);
    EXPECT_EQ(w.aktualisKod(), "12.01");
    EXPECT_EQ(t.db().scalar("SELECT COUNT(*) FROM naptar1 WHERE SZURO <> 0").toInt(), 31);

    szuro("");
    EXPECT_EQ(latottKodok().size(), 366);
    EXPECT_EQ(t.db().scalar("SELECT COUNT(*) FROM naptar1 WHERE SZURO <> 0").toInt(), 0);
}

TEST_F(NaptarAblakTest, the_name_correction_is_written_only_onto_the_day_it_was_opened_on)
{
    w.show();
    // Clicks every button whose text equals gomb.
    const auto kattint = [this](const char* gomb) {
        for (auto* g : w.findChildren<QPushButton*>())
            if (g->text() == gomb)
                QTest::mouseClick(g, Qt::LeftButton);
    };
    const auto nev = [this](const char* kod) {
        return t.db().scalar("SELECT NEV FROM naptar1 WHERE KOD = ?", {QString(kod)}).toString();
    };
    w.napraAll("03.15");
    kattint("Név Javítása");
    ASSERT_TRUE(w.nevpanel()->isVisible());
    w.nevmezo()->setText("Kristóf, Zoltán");

    // Moving away saves the correction on its own day and closes the panel.
    kattint(">");
    EXPECT_EQ(w.aktualisKod(), "03.16");
    EXPECT_FALSE(w.nevpanel()->isVisible());
    // Return in nevmezo after the panel has closed must not write onto 03.16, as the check on its
    // name below confirms.
    QTest::keyClick(w.nevmezo(), Qt::Key_Return);

    EXPECT_EQ(nev("03.15"), "Kristóf, Zoltán");
    EXPECT_EQ(nev("03.16"), "Henrietta");
    EXPECT_EQ(napOszlop("03.15", 1), "Kristóf, Zoltán");

    // Enter after the row moved under the open panel by a key.
    kattint("Név Javítása");
    w.nevmezo()->setText("Henrietta, Szerviznap");
    // Moving down while the panel is open saves the name on 03.16, where it was opened, and leaves
    // 03.17 as it was.
    QTest::keyClick(w.racs(), Qt::Key_Down);
    EXPECT_EQ(nev("03.16"), "Henrietta, Szerviznap");
    EXPECT_EQ(nev("03.17"), "Gertrúd, Patrik");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(NaptarAblakTest, enter_in_a_field_keeps_the_window_and_what_was_typed)
{
    w.show();

    // Enter in the grid is the window's OK, in the search box the search (which empties a
    // text that finds no day).
    const QStringList hibak = enterMindenMezoben(
        &w, [this](QWidget* mezo) { return mezo == w.racs() || mezo == w.betuk(); });

    EXPECT_TRUE(hibak.isEmpty()) << hibak.join('\n').toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(b.aktiv_ev, "2021");
}

TEST_F(NaptarAblakTest, ok_answered_no_keeps_the_year_and_the_window_open)
{
    w.show();
    w.cmbaktev()->setCurrentText("2020");
    uzenetek.answerNext(platform::ui::Answer::No);

    // With 2020 chosen, Return asks kEvValtasKerdes for 2020. No keeps aktiv_ev at 2021 and the
    // window open.
    QTest::keyClick(w.racs(), Qt::Key_Return);

    EXPECT_EQ(uzenetek.texts(),
              QStringList{QString::fromUtf8(Naptar::kEvValtasKerdes).arg("2020")});
    EXPECT_EQ(b.aktiv_ev, "2021");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(NaptarAblakTest, cancel_leaves_xxx_and_the_active_year_unchanged)
{
    w.show();
    w.cmbaktev()->setCurrentText("2020");

    // Escape rejects the window, and betuk then holds "xxx".
    QTest::keyClick(w.racs(), Qt::Key_Escape);

    EXPECT_EQ(w.betuk()->text(), "xxx");
    EXPECT_EQ(b.aktiv_ev, "2021");
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(NaptarAblakTest, notes_and_corrected_names_reach_the_table)
{
    w.show();
    w.napraAll("03.15");

    // The note typed on 03.15 is stored when Key_Down leaves that row.
    QTest::keyClicks(w.DBMemo1(), "Olajcsere");
    QTest::keyClick(w.racs(), Qt::Key_Down);
    EXPECT_EQ(w.aktualisKod(), "03.16");
    const QRect cella = w.racs()->visualRect(w.racs()->currentIndex());
    QTest::mousePress(w.racs()->viewport(), Qt::LeftButton, {}, cella.center());
    // A double-click on the current cell opens the name panel, and Return in nevmezo saves the
    // name and closes the panel but keeps the window.
    QTest::mouseDClick(w.racs()->viewport(), Qt::LeftButton, {}, cella.center());
    ASSERT_TRUE(w.nevpanel()->isVisible());
    w.nevmezo()->setText("Henrietta, Szerviznap");
    QTest::keyClick(w.nevmezo(), Qt::Key_Return);

    EXPECT_FALSE(w.nevpanel()->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(napOszlop("03.16", 1), "Henrietta, Szerviznap");
    const auto sorok = t.db().select(
        "SELECT KOD, NEV, INFORMACIO FROM naptar1 WHERE KOD IN ('03.15', '03.16') ORDER BY KOD");
    ASSERT_EQ(sorok.size(), 2);
    EXPECT_EQ(sorok.row(0).text("INFORMACIO"), "Olajcsere");
    EXPECT_EQ(sorok.row(1).text("NEV"), "Henrietta, Szerviznap");

    QTest::keyClicks(w.DBMemo1(), "Zarva");
    // reject() still stores the note typed since the last move.
    w.reject();
    EXPECT_EQ(t.db().scalar("SELECT INFORMACIO FROM naptar1 WHERE KOD = '03.16'").toString(),
              "Zarva");
}

TEST_F(NaptarAblakTest, the_next_opening_starts_on_the_day_chosen_the_first_time)
{
    // modalValasz arranges for the key to be pressed while the dialog's modal loop runs, so
    // megnyitas can return.
    const auto kilep = [this](Qt::Key key) {
        modalValasz([this, key] { QTest::keyClick(w.racs(), key); });
    };

    kilep(Qt::Key_Return);
    // megnyitas returns betuk's text: the accepted key on Return, "xxx" on Escape.
    EXPECT_EQ(w.megnyitas(QDate(2026, 8, 26)), "08.26");

    kilep(Qt::Key_Escape);
    EXPECT_EQ(w.megnyitas(QDate(2026, 8, 27)), "xxx");
    // The second opening, dated 08.27, still stands on 08.26, the day accepted the first time.
    EXPECT_EQ(w.aktualisKod(), "08.26");

    kilep(Qt::Key_Return);
    EXPECT_EQ(w.megnyitas(QDate(2026, 9, 1)), "09.01");
}

TEST(NaptarAblakSerult, a_missing_day_table_is_said_in_hungarian_and_leaves_an_empty_calendar)
{
    TestDatabase t;
    kozos::Beallitasok b;
    ScriptedMessages uzenetek;
    // With naptar1 dropped, loading fails inside the NaptarAblak constructor.
    t.db().exec("DROP TABLE naptar1");

    NaptarAblak w{t.db(), b};

    // Exactly one message is shown, and it carries the server's answer after \r. The grid stays
    // empty with no current key, and no exception escapes.
    ASSERT_EQ(uzenetek.texts().size(), 1);
    EXPECT_TRUE(uzenetek.texts()[0].startsWith("A naptár napjai nem tölthetők be.\r(A kiszolgáló "
                                               "válasza: "))
        << uzenetek.texts()[0].toStdString();
    EXPECT_EQ(w.racs()->model()->rowCount(), 0);
    EXPECT_EQ(w.aktualisKod(), "");
}
