/*
 * Builds a small stock history for part OLAJ and checks the material card window that
 * AnyagkartonAblak opens on it. The fixture's bizonylat writes one header and one line per
 * document. A code starting with B goes into the receipt tables and any other code goes into the
 * delivery-note tables. Each test then builds the window on OLAJ and reads its grid model, its
 * total fields, its filter bar and its buttons. The static megnyitas and valasztottKod are tested
 * apart from any stored movement, with the picker replaced by a lambda.
 */
#include "documents/DokumentumTesztAlap.h"

#include "documents/windows/AnyagkartonAblak.h"
#include "platform/ui/ColumnFilterBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using documents::windows::AnyagkartonAblak;

// Uses db() and b from DokumentumTesztAlap. Every movement added here is for the single part OLAJ.
class AnyagkartonAblakTest : public DokumentumTesztAlap {
protected:
    /// A receipt ("B...") or delivery note ("S...") with one line of OLAJ.
    void bizonylat(const QString& kod, const QString& datum, bool keszletbol, double keszlet,
                   double ar)
    {
        // Only the first character chooses the tables and the counterparty: B1 and B2 become
        // receipts from E0001, and S1 becomes a delivery note to 00002.
        const bool bevetel = kod.startsWith(u'B');
        // The keszletbol flag is stored in the EGYEDIVEVO column of the header.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, AVKOD, AVNEV, DATUM, EGYEDIVEVO) "
                                 "VALUES (?, ?, ?, ?, ?)")
                      .arg(bevetel ? "kulbefej" : "szallkifej"),
                  {kod, bevetel ? QStringLiteral("E0001") : QStringLiteral("00002"),
                   bevetel ? QStringLiteral("Nagyker") : QStringLiteral("Szabó Péter"), datum,
                   keszletbol});
        // The line shares KOD with its header, which is how the card pairs a movement with its
        // document. CIKKSZAM is fixed to OLAJ, so every movement counts on the same card.
        db().exec(QStringLiteral("INSERT INTO %1 (KOD, CIKKSZAM, KESZLET, EGYSEGAR) "
                                 "VALUES (?, 'OLAJ', ?, ?)")
                      .arg(bevetel ? "kbtet" : "szktet"),
                  {kod, keszlet, ar});
    }
};

TEST_F(AnyagkartonAblakTest, shows_the_card_with_rounded_columns_and_the_totals)
{
    // One receipt of 10 at 90 and one delivery of 2.5 at 230 on the same day, so the card has
    // exactly two rows, receipt first.
    bizonylat("B1", "2024-03-01", true, 10, 90);
    bizonylat("S1", "2024-03-01", false, 2.5, 230);
    AnyagkartonAblak ablak(db(), b, QStringLiteral("OLAJ"));

    const auto* m = ablak.racs()->model();
    ASSERT_EQ(m->rowCount(), 2);
    // Reads a cell through the display role, so every value is compared as the text the user sees.
    auto cella = [m](int sor, int oszlop) { return m->index(sor, oszlop).data().toString(); };
    EXPECT_EQ(cella(0, 3), QStringLiteral("Bevételezés"));
    // Column 7 holds the incoming quantity and column 9 the outgoing one, so the receipt row
    // leaves column 9 empty.
    EXPECT_EQ(cella(0, 7), QStringLiteral("10"));
    EXPECT_EQ(cella(0, 9), QString());
    // The row shows the 2.5 outgoing as the whole number 2, while the total field below keeps 2,5.
    EXPECT_EQ(cella(1, 9), QStringLiteral("2"));
    EXPECT_EQ(cella(1, 10), QStringLiteral("230,00"));
    // S1 was written with the flag false, and its column 11 reads x.
    EXPECT_EQ(cella(1, 11), QStringLiteral("x"));
    // The totals trace back to the two rows: incoming 10, outgoing 2,5, and the balance 10 − 2,5 =
    // 7,5, each with a decimal comma.
    EXPECT_EQ(ablak.bevetelMezo()->text(), QStringLiteral("10"));
    EXPECT_EQ(ablak.kiadasMezo()->text(), QStringLiteral("2,5"));
    EXPECT_EQ(ablak.egyenlegMezo()->text(), QStringLiteral("7,5"));
    EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Anyagkarton"));
}

TEST_F(AnyagkartonAblakTest, a_cancelled_pick_opens_no_card)
{
    // elfogadva is never set on megszakitva, so this answer counts as not accepted even though it
    // carries typed letters.
    masterdata::KatalogusValasz megszakitva;
    megszakitva.valasz.betuk = QStringLiteral("xxx");
    masterdata::KatalogusValasz valasztott;
    valasztott.valasz.elfogadva = true;
    valasztott.valasz.kod = QStringLiteral("OLAJ");
    valasztott.valasz.betuk = QStringLiteral("OL");
    int hivas = 0;

    // The picker lambda counts its calls and answers with the unaccepted value. No window may open
    // after that, and the parent is null.
    AnyagkartonAblak::megnyitas(db(), b, [&] { ++hivas; return megszakitva; }, nullptr);

    EXPECT_EQ(hivas, 1);
    // valasztottKod gives a code only for an accepted answer. It gives an empty string both for an
    // unaccepted answer and for no answer at all.
    EXPECT_TRUE(AnyagkartonAblak::valasztottKod(megszakitva).isEmpty());
    EXPECT_TRUE(AnyagkartonAblak::valasztottKod(std::nullopt).isEmpty());
    EXPECT_EQ(AnyagkartonAblak::valasztottKod(valasztott), QStringLiteral("OLAJ"));
}

TEST_F(AnyagkartonAblakTest, the_filter_bar_narrows_the_movements_and_the_filter_button_clears_it)
{
    // Three movements on different days, all with the flag true. Two are receipts (10 and 4) and
    // one is a delivery, which the filters below narrow step by step.
    bizonylat("B1", "2024-03-01", true, 10, 90);
    bizonylat("B2", "2024-03-04", true, 4, 95);
    bizonylat("S1", "2024-03-02", true, 2, 230);
    AnyagkartonAblak ablak(db(), b, QStringLiteral("OLAJ"));
    ablak.show();
    const auto* m = ablak.racs()->model();
    // Finds the bar's edit for a field by its object name szuro_ plus the field name. It sets the
    // text and emits editingFinished as leaving the edit would, then returns the row count, or −1
    // when no edit has that name.
    const auto szures = [&](const char* mezo, const char* szoveg) {
        QLineEdit* e = ablak.szurok()->findChild<QLineEdit*>(QString("szuro_") + mezo);
        EXPECT_NE(e, nullptr);
        if (!e)
            return -1;
        e->setText(QString::fromUtf8(szoveg));
        emit e->editingFinished();
        return m->rowCount();
    };
    QList<int> sorok;

    // Filters add up. BEVÉT matches the two receipts whatever its case (3 → 2). The date 03.04
    // keeps only B2 (→ 1). The name filter then removes B2 as well (→ 0), since the delivery it
    // would match is already filtered out.
    sorok << m->rowCount() << szures("allomany", "BEVÉT") << szures("datum", "03.04")
          << szures("avnev", "szabó");
    // The filter button drops every filter at once and empties the edits, bringing back all three
    // rows.
    ablak.szuroGomb()->click();

    EXPECT_EQ(sorok, (QList<int>{3, 2, 1, 0}));
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(ablak.szurok()->findChild<QLineEdit*>("szuro_allomany")->text(), QString());
    // the totals stay those of the whole card
    EXPECT_EQ(ablak.bevetelMezo()->text(), QStringLiteral("14"));
}

TEST_F(AnyagkartonAblakTest, enter_in_a_filter_field_filters_and_leaves_the_card_open)
{
    bizonylat("B1", "2024-03-01", true, 10, 90);
    bizonylat("S1", "2024-03-02", true, 2, 230);
    AnyagkartonAblak ablak(db(), b, QStringLiteral("OLAJ"));
    ablak.show();
    QApplication::setActiveWindow(&ablak);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    // Lists every push button that Enter could press. The test expects none, so Enter in a filter
    // edit cannot accept or close the dialog.
    QStringList alapok;
    for (const QPushButton* g : ablak.findChildren<QPushButton*>()) {
        if (g->autoDefault() || g->isDefault())
            alapok << g->text();
    }
    QLineEdit* e = ablak.szurok()->findChild<QLineEdit*>(QStringLiteral("szuro_allomany"));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    // Lowercase bev must still match the receipt row, since filtering ignores case.
    QTest::keyClicks(e, QStringLiteral("bev"));

    // Return is sent to the edit itself, which applies the typed filter.
    QTest::keyClick(e, Qt::Key_Return);

    EXPECT_EQ(alapok, QStringList());
    EXPECT_TRUE(ablak.isVisible());
    // result() stays 0 because nothing accepted or rejected the dialog, and the filter leaves only
    // the single receipt.
    EXPECT_EQ(ablak.result(), 0);
    EXPECT_EQ(ablak.racs()->model()->rowCount(), 1);
}
