/*
 * Checks the employee settlement. DolgozoElszamolas picks one employee's hour lines of a period
 * from the item table chosen by the source, adding commission columns.
 * DolgozoElszamolasNyomtatvany then turns those rows into a printable document. The fixture writes
 * the same nine lines into each of the three source tables, so every test loops over kEsetek and
 * expects the same answer from each. The query runs first and its rows go to keszit with a fixed
 * print time. Only the first two lines pass; each other line differs from them in exactly one
 * field: unit spelling, date, employee code or unit.
 */
#include "documents/DolgozoElszamolas.h"
#include "documents/DolgozoElszamolasNyomtatvany.h"
#include "platform/report/Export.h"
#include "platform/text/Numbers.h"
#include "report_files.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::DolgozoElszamolas;
using documents::DolgozoElszamolasNyomtatvany;
using documents::ElszamolasDolgozo;
using documents::ElszamolasForras;

namespace {

const QDateTime kMost(QDate(2024, 4, 2), QTime(8, 30, 0));
// Both end days count: the lines dated 2024-03-01 and 2024-03-31 are the two that settle.
const kozos::Datumtartomany kMarcius{QDate(2024, 3, 1), QDate(2024, 3, 31)};
// Code, name and commission. The 10 acts as a percentage in the expectations, so a 4000 unit price
// pays 400.
const ElszamolasDolgozo kKiss{QStringLiteral("D01"), QStringLiteral("Kiss János"), 10};

// One item line in the column order of the INSERT below. megyseg is the unit, whose exact spelling
// decides whether a line counts as hours: "Óra" and "ora" are both left out.
struct Tetel {
    const char* kod;
    const char* nev;
    double keszlet;
    const char* megyseg;
    double egysegar;
    const char* datum;
    const char* dolgozo;
};

// In stored order; only the first two are Kiss János's hours in March.
const Tetel kTetelek[] = {
    {"2", "Olajcsere", 1, "óra", 3000, "2024-03-31", "D01"},
    {"1", "Fékjavítás", 2.5, "óra", 4000, "2024-03-01", "D01"},
    {"3", "Nagy betűs", 1, "Óra", 5000, "2024-03-10", "D01"},
    {"4", "Ékezet nélkül", 1, "ora", 5000, "2024-03-10", "D01"},
    {"5", "Februárban", 1, "óra", 5000, "2024-02-29", "D01"},
    {"6", "Áprilisban", 1, "óra", 5000, "2024-04-01", "D01"},
    {"7", "Kisbetűs kód", 1, "óra", 5000, "2024-03-10", "d01"},
    {"8", "Másik dolgozó", 1, "óra", 5000, "2024-03-10", "D02"},
    {"9", "Motorolaj", 4, "l", 2000, "2024-03-10", "D01"},
};

// One settlement source: its enum value, the item table it reads, and the title and code-column
// heading the print must show for it.
struct Eset {
    ElszamolasForras forras;
    const char* tabla;
    const char* cim;
    const char* kodFelirat;
};

const Eset kEsetek[] = {
    {ElszamolasForras::Szamla, "mktet", "Dolgozó elszámolása számlák alapján.", "Számlaszám"},
    {ElszamolasForras::Szallitolevel, "szktet", "Dolgozó elszámolása szállitólevelek alapján.",
     "Szállitólevélszám"},
    {ElszamolasForras::Ajanlat, "ajtet", "Dolgozó elszámolása ajánlatok alapján.",
     "Ajánlatszám"},
};

} // namespace

class ElszamolasTest : public ::testing::Test {
protected:
    // Runs before each test and leaves 27 rows (3 tables × 9 lines). The table prefix in KOD lets
    // the assertions tell which table a row came from. Dates go in as QDate values parsed from ISO
    // text.
    ElszamolasTest()
    {
        // every table gets the same lines, numbered after the table
        for (const Eset& e : kEsetek)
            for (const Tetel& t : kTetelek)
                db().exec(QStringLiteral("INSERT INTO %1 (KOD, NEV, KESZLET, MEGYSEG, EGYSEGAR, "
                                         "DATUM, DOLGOZO1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                              .arg(QString::fromLatin1(e.tabla)),
                          {QString::fromLatin1(e.tabla) + u'-' + QString::fromLatin1(t.kod),
                           QString::fromUtf8(t.nev), t.keszlet, QString::fromUtf8(t.megyseg),
                           t.egysegar, QDate::fromString(QString::fromLatin1(t.datum),
                                                         Qt::ISODate),
                           QString::fromLatin1(t.dolgozo)});
    }

    // Converts a named column of a result row to a double with platform::asNumber.
    static double szam(const platform::db::Row& r, const char* oszlop)
    {
        return platform::asNumber(r.value(QString::fromLatin1(oszlop)));
    }

    // Connection of the per-test database that the fixture constructor fills.
    platform::db::Connection& db() { return m_adatbazis.db(); }

    TestDatabase m_adatbazis;
    // Settings handed to the print class; default-constructed, with texts filled in by the print
    // test.
    kozos::Beallitasok b;
};

TEST_F(ElszamolasTest, settles_exact_hour_lines_of_the_period_from_each_table_with_commission)
{
    for (const Eset& e : kEsetek) {
        const QString tabla = QString::fromLatin1(e.tabla);

        const auto sorok = DolgozoElszamolas(db(), e.forras).sorok(kKiss, kMarcius);

        ASSERT_EQ(sorok.size(), 2) << e.tabla;
        // Rows come back in stored order. Code 2, dated the 31st, precedes code 1, dated the 1st,
        // so neither date nor code sorts them.
        EXPECT_EQ(sorok.row(0).text(QStringLiteral("KOD")), tabla + QStringLiteral("-2"));
        const auto fek = sorok.row(1);
        EXPECT_EQ(fek.text(QStringLiteral("KOD")), tabla + QStringLiteral("-1"));
        // 2.5 hours × 4000 = 10000.
        EXPECT_DOUBLE_EQ(szam(fek, "szertek"), 10000) << e.tabla;
        EXPECT_DOUBLE_EQ(szam(fek, "JUTALEK"), 10);
        // 10% of the 4000 unit price.
        EXPECT_DOUBLE_EQ(szam(fek, "fiz_ear"), 400);
        // 10% of 10000. The first row gives 10% of 1 × 3000 = 300.
        EXPECT_DOUBLE_EQ(szam(fek, "fiz_ertek"), 1000);
        EXPECT_DOUBLE_EQ(szam(sorok.row(0), "fiz_ertek"), 300);
    }
}

TEST_F(ElszamolasTest, print_names_the_table_and_totals_the_commission)
{
    // Header and footer texts for the print; only program_sor is searched for below.
    b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
    b.program_sor = QStringLiteral("Műhely program sora");
    // Holds the exported PDFs and is removed with its contents when the test ends.
    QTemporaryDir dir;
    for (const Eset& e : kEsetek) {
        const auto sorok = DolgozoElszamolas(db(), e.forras).sorok(kKiss, kMarcius);

        const auto doc = DolgozoElszamolasNyomtatvany(b, e.forras, kKiss, kMarcius)
                             .keszit(sorok, kMost);

        // The table holds only the two lines; the total is printed apart from the rows.
        ASSERT_EQ(doc.table.rows.size(), 2u);
        QStringList cellak;
        for (const auto& c : doc.table.rows[1])
            cellak << c.text;
        // The quantity takes a decimal comma and the unit. The unit price prints without a
        // thousands gap, while the payout 1000 gets one.
        EXPECT_EQ(cellak, (QStringList{QString::fromLatin1(e.tabla) + QStringLiteral("-1"),
                                       QStringLiteral("Fékjavítás"), QStringLiteral("2,5 óra"),
                                       QStringLiteral("10000 Ft"), QStringLiteral("10"),
                                       QStringLiteral("400 Ft"), QStringLiteral("1 000 Ft")}));
        EXPECT_EQ(doc.table.titles.first(), QString::fromUtf8(e.kodFelirat));
        const QString pdf = dir.filePath(QString::fromLatin1(e.tabla) + QStringLiteral(".pdf"));
        ASSERT_TRUE(platform::report::exportReport(doc, platform::report::ExportFormat::Pdf, pdf));
        const QString szoveg = reportfiles::pdfPages(pdf).join(u'\n');
        // 1300 Ft is the commission total, 300 + 1000.
        for (const QString& v :
             {QString::fromUtf8(e.cim), QString::fromUtf8(e.kodFelirat),
              QStringLiteral("Vizsgált időintervallum : 2024.03.01.- 2024.03.31."),
              QStringLiteral("Kiss János"), QStringLiteral("Érték összesen:"),
              QStringLiteral("1300 Ft"), QStringLiteral("Műhely program sora")})
            EXPECT_TRUE(szoveg.contains(v)) << e.tabla << ' ' << v.toStdString();
    }
}

TEST_F(ElszamolasTest, nothing_is_printed_without_a_line)
{
    const ElszamolasDolgozo nagy{QStringLiteral("D02"), QStringLiteral("Nagy Éva"), 15};
    // D02's only line in every table is dated March 10, outside this April range, so the query
    // returns nothing.
    const kozos::Datumtartomany aprilis{QDate(2024, 4, 2), QDate(2024, 4, 30)};

    const auto sorok = DolgozoElszamolas(db(), ElszamolasForras::Szamla).sorok(nagy, aprilis);
    const auto doc = DolgozoElszamolasNyomtatvany(b, ElszamolasForras::Szamla, nagy, aprilis)
                         .keszit(sorok, kMost);

    EXPECT_EQ(sorok.size(), 0);
    // An empty settlement yields a document with no pages rather than a page holding only the
    // header.
    EXPECT_EQ(doc.pageCount(), 0);
}
