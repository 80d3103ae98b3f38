/*
 * Tests the stock list and the expiry list, each built in two steps. A query object (KeszletLista
 * or LejaratLista) reads rows from the database, and the matching print class turns them into a
 * Document stamped with kMost. Both fixtures fill the shared settings b and add records to those
 * the base DokumentumTesztAlap already holds. The assertions read single table columns with oszlop
 * and all printed text with szovegek. The stock list drops zero stock and prints no page when
 * nothing is left, while the expiry list keeps its header page over an empty table.
 */
#include "DokumentumTesztAlap.h"

#include "documents/KeszletLista.h"
#include "documents/KeszletListaNyomtatvany.h"
#include "documents/LejaratLista.h"
#include "documents/LejaratListaNyomtatvany.h"
#include "support/NyomtatottSzoveg.h"

using documents::KeszletLista;
using documents::LejaratLista;
using platform::report::Document;

using nyomtatott::szovegek;
using nyomtatott::oszlop;

namespace {

// Print time with seconds. The stock list prints it in full, the expiry list only its date.
const QDateTime kMost(QDate(2024, 4, 2), QTime(9, 30, 15));

} // namespace

/// Besides the base's articles (OLAJ 10 l, SZURO 5 db, olaj 7 db): one in debt, one at zero.
class KeszletListaTest : public DokumentumTesztAlap {
protected:
    // AKKU has negative stock and ABLAK zero: a debt must be listed with a negative value, and a
    // zero must be left out.
    KeszletListaTest()
    {
        b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
        b.sajat_cim = QStringLiteral("Műhely köz 3.");
        b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
        b.program_sor = QStringLiteral("Műhely program sora");
        db().exec(QStringLiteral(
            "INSERT INTO cikktorzs (KOD, NEV, KESZLET, BESZAR, ELADAR, MEGYSEG, ITJSZTJ) VALUES "
            "('AKKU', 'Akkumulátor', -2, 100, 300, 'db', '8507'), "
            "('ABLAK', 'Ablaktörlő', 0, 500, 900, 'db', '')"));
    }

    // The query and the print receive the same price type. abc goes only to the query, which
    // orders the rows.
    Document lista(KeszletLista::Ar ar, bool abc)
    {
        return documents::KeszletListaNyomtatvany(b, ar).keszit(
            KeszletLista(db()).cikkek(ar, abc), kMost);
    }
};

TEST_F(KeszletListaTest, lists_every_nonzero_stock_in_the_asked_order_with_its_value)
{
    using Ar = KeszletLista::Ar;
    struct Eset {
        Ar ar;
        bool abc;
        QStringList kodok;
        QStringList ertekek;
        const char* osszesen;
    };
    // purchase: OLAJ 10 x 90, SZURO 5 x 100, olaj 7 x 100, AKKU -2 x 100
    // sale: OLAJ 10 x 200, SZURO 5 x 2000, olaj 7 x 150, AKKU -2 x 300
    const Eset esetek[] = {
        {Ar::Beszerzesi, false, {"AKKU", "OLAJ", "olaj", "SZURO"},
         {"-200,00 Ft", "900,00 Ft", "700,00 Ft", "500,00 Ft"}, "1 900,00 Ft"},
        {Ar::Beszerzesi, true, {"AKKU", "olaj", "OLAJ", "SZURO"},
         {"-200,00 Ft", "700,00 Ft", "900,00 Ft", "500,00 Ft"}, "1 900,00 Ft"},
        {Ar::Eladasi, false, {"OLAJ", "SZURO", "olaj", "AKKU"},
         {"2 000,00 Ft", "10 000,00 Ft", "1 050,00 Ft", "-600,00 Ft"}, "12 450,00 Ft"},
        {Ar::Eladasi, true, {"AKKU", "olaj", "OLAJ", "SZURO"},
         {"-600,00 Ft", "1 050,00 Ft", "2 000,00 Ft", "10 000,00 Ft"}, "12 450,00 Ft"},
    };
    // Totals: purchase -200 + 900 + 700 + 500 = 1900, sale 2000 + 10000 + 1050 - 600 = 12450.
    // ABLAK, at zero stock, appears in no case.
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.abc);
        const Document doc = lista(e.ar, e.abc);

        // Column 0 is the article code; column 6 is the stock value with two decimals and Ft.
        EXPECT_EQ(oszlop(doc, 0), e.kodok);
        EXPECT_EQ(oszlop(doc, 6), e.ertekek);
        // The grand total is looked for in all printed text, not in a table column.
        EXPECT_TRUE(szovegek(doc).contains(QString::fromLatin1(e.osszesen)));
    }
}

TEST_F(KeszletListaTest, the_two_lists_differ_in_price_titles_and_address)
{
    const Document beszerzesi = lista(KeszletLista::Ar::Beszerzesi, false);
    const Document eladasi = lista(KeszletLista::Ar::Eladasi, false);

    // The two headings differ in columns 1 and 3. Column 5, the unit, has no heading.
    EXPECT_EQ(beszerzesi.table.titles,
              (QStringList{"Cikkszám", "Megnevezés", "VTSZ,", "Beszerzési ár", "Készleten", "",
                           "Értéke"}));
    EXPECT_EQ(eladasi.table.titles, (QStringList{"Cikkszám", "Megnevezése", "VTSZ,",
                                                 "Eladási eár.", "Készleten", "", "Értéke"}));
    // Stock prints with two decimals and the unit separately in column 5, in the rows of the
    // unsorted purchase order.
    EXPECT_EQ(oszlop(beszerzesi, 4), (QStringList{"-2,00", "10,00", "7,00", "5,00"}));
    EXPECT_EQ(oszlop(beszerzesi, 5), (QStringList{"db", "l", "db", "db"}));
    const QStringList b1 = szovegek(beszerzesi);
    const QStringList e1 = szovegek(eladasi);
    // The purchase list carries the street address, the sale list the postcode-and-city line.
    for (const char* t : {"Főraktár aktuális készlete beszerzési áron", "Műhely köz 3.",
                          "Kinyomtatott készlet összértéke beszerzési áron ",
                          "Printed at 2024.04.02. 09:30:15", "Műhely program sora"})
        EXPECT_TRUE(b1.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"Főraktár aktuális készlete eladási áron", "6000 Kecskemét",
                          "Kinyomtatott készlet összértéke eladási áron "})
        EXPECT_TRUE(e1.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(e1.contains(QStringLiteral("Műhely köz 3.")));
    // With the city line empty, the sale list still does not print the street instead.
    b.sajat_irszam_varos.clear();
    EXPECT_FALSE(szovegek(lista(KeszletLista::Ar::Eladasi, false))
                     .contains(QStringLiteral("Műhely köz 3.")));
}

// Zero everywhere leaves no row, and an empty stock list gets no page in either price type or
// order.
TEST_F(KeszletListaTest, prints_nothing_when_no_article_has_stock)
{
    db().exec(QStringLiteral("UPDATE cikktorzs SET KESZLET = 0"));

    EXPECT_EQ(lista(KeszletLista::Ar::Beszerzesi, true).pageCount(), 0);
    EXPECT_EQ(lista(KeszletLista::Ar::Eladasi, false).pageCount(), 0);
}

class LejaratListaTest : public DokumentumTesztAlap {
protected:
    // Three vehicles whose dates sit on or just past the March boundaries. Their owners 00001 and
    // 00002 fill column 4.
    LejaratListaTest()
    {
        b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
        b.sajat_cim = QStringLiteral("Műhely köz 3.");
        b.program_sor = QStringLiteral("Műhely program sora");
        // ABC-123 of the base has neither date.
        db().exec(QStringLiteral(
            "INSERT INTO auto (KOD, NEV, GYARTMANY, ZOLD_LEJAR, MUSZAK_LEJ, TULAJKOD) VALUES "
            "('CCC-333', 'Astra', 'Opel', '2024-03-01', '2024-03-15', '00002'), "
            "('AAA-111', 'Golf', 'VW', '2024-03-31', '2024-04-01', '00001'), "
            "('BBB-222', 'Focus', 'Ford', '2024-04-01', '2024-02-29', '00001')"));
    }
};

TEST_F(LejaratListaTest, lists_the_vehicles_expiring_in_the_range_both_days_included)
{
    using L = LejaratLista::Lejarat;
    struct Eset {
        L lejarat;
        QDate tol;
        QDate ig;
        QStringList kodok;
        QStringList napok;
    };
    // Green card: AAA-111 and CCC-333 expire on the range's last and first day, and moving each
    // end in by a day empties the list. Technical: only CCC-333's March 15 is inside March, while
    // widening to Feb 29 – Apr 1 also catches BBB-222 and AAA-111 on the new end days. Rows are
    // not ordered by date.
    const Eset esetek[] = {
        {L::Zoldkartya, {2024, 3, 1}, {2024, 3, 31}, {"AAA-111", "CCC-333"},
         {"2024.03.31.", "2024.03.01."}},
        {L::Zoldkartya, {2024, 3, 2}, {2024, 3, 30}, {}, {}},
        {L::Muszaki, {2024, 3, 1}, {2024, 3, 31}, {"CCC-333"}, {"2024.03.15."}},
        {L::Muszaki, {2024, 2, 29}, {2024, 4, 1}, {"AAA-111", "BBB-222", "CCC-333"},
         {"2024.04.01.", "2024.02.29.", "2024.03.15."}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.tol.toString().toStdString());
        const Document doc = documents::LejaratListaNyomtatvany(b, e.lejarat, e.tol, e.ig)
                                 .keszit(LejaratLista(db()).autok(e.lejarat, e.tol, e.ig), kMost);

        EXPECT_EQ(oszlop(doc, 0), e.kodok);
        // Column 3 is the chosen kind's expiry date in dotted form.
        EXPECT_EQ(oszlop(doc, 3), e.napok);
        // The header stands even over an empty list.
        EXPECT_EQ(doc.pageCount(), 1);
    }
}

TEST_F(LejaratListaTest, prints_its_titles_the_period_and_a_line_for_notes)
{
    const QDate tol(2024, 3, 1);
    const QDate ig(2024, 3, 31);
    // Builds the list for one expiry kind over March, with the query and the print sharing the
    // same range.
    const auto lista = [&](LejaratLista::Lejarat l) {
        return documents::LejaratListaNyomtatvany(b, l, tol, ig)
            .keszit(LejaratLista(db()).autok(l, tol, ig), kMost);
    };

    const Document zold = lista(LejaratLista::Lejarat::Zoldkartya);
    const Document muszaki = lista(LejaratLista::Lejarat::Muszaki);

    EXPECT_EQ(zold.table.titles, (QStringList{"Rendszám", "Tipus ", "Gyártmány",
                                              "Zöldkártya lejár:", "Tulaj kódja", "Megjegyzés"}));
    // Owner codes in column 4, and in column 5 one blank underline per row for handwritten notes.
    EXPECT_EQ(oszlop(zold, 4), (QStringList{"00001", "00002"}));
    EXPECT_EQ(oszlop(zold, 5), (QStringList(2, QStringLiteral("___________________________"))));
    const QStringList z = szovegek(zold);
    // The period prints as both dates joined by a dash. The company name is printed, the street
    // address is not.
    for (const char* t : {"Lejárt zöldkártáyaval rendelkező autók", "2024.03.01. - 2024.03.31.",
                          "Fürge Szerviz Bt.", "Printed at 2024.04.02.", "Műhely program sora"})
        EXPECT_TRUE(z.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(z.contains(QStringLiteral("Műhely köz 3.")));
    // Only the date part of kMost is printed here, unlike on the stock list.
    EXPECT_FALSE(z.contains(QStringLiteral("Printed at 2024.04.02. 09:30:15")));
    EXPECT_TRUE(szovegek(muszaki).contains(QStringLiteral("Lejárt müszakival rendelkező autók")));
    // Only the date column's heading changes with the expiry kind.
    EXPECT_EQ(muszaki.table.titles[3], QStringLiteral("Müszaki lejár:"));
}
