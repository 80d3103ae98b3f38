/*
 * Tests the customer list report. Each test inserts customers into a fresh test database, builds
 * the report with UgyfelLista::keszit at a fixed time, exports it with exportReport and reads the
 * files back through the reportfiles helpers. The fixture holds the database, the settings handed
 * to the list, and a temporary directory for the exported files. The sorok helper reduces a
 * document's table to plain cell texts so expectations can be written as string lists. The tests
 * cover code and name order, the header and footer text on each PDF page, settings taking effect
 * after construction, the same rows in four export formats, and a 10000-row timing run.
 */
#include "masterdata/UgyfelLista.h"
#include "platform/report/Export.h"
#include "report_files.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

using masterdata::UgyfelLista;
using platform::report::exportReport;
using platform::report::ExportFormat;

namespace {

// A fixed print time lets the footer line "Printed at 2026.12.14. 15:20:05" be matched exactly.
const QDateTime kMost(QDate(2026, 12, 14), QTime(15, 20, 5));

QStringList cimsor()
{
    // These are the expected table titles. They are also prepended as the first row when comparing
    // CSV, HTML and XLSX files, since those files carry the title row.
    return {QStringLiteral("Kód"), QStringLiteral("Megnevezése"), QStringLiteral("IR.szám"),
            QStringLiteral("Cime:")};
}

} // namespace

class UgyfelListaTest : public ::testing::Test {
protected:
    UgyfelListaTest()
    {
        // The accented letters here are searched for verbatim in the extracted PDF text, so they
        // must survive the export.
        m_b.sajat_nev = QStringLiteral("Kerékgyártó és Fia Kft. őrű");
        m_b.sajat_cim = QStringLiteral("Fő út 12.");
        m_b.program_nev = QStringLiteral("Műhely");
        m_b.program_valtozat = QStringLiteral("Hálózati változat 3.0");
        m_b.program_sor = QStringLiteral("Műhely program, készült: Győr");
    }

    // irszam and cim default to null QVariants; a null stored this way is expected back as an
    // empty cell in the report.
    void ugyfel(const QString& kod, const QString& nev, const QVariant& irszam = {},
                const QVariant& cim = {}, int szuro = 0)
    {
        m_t.db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, CIM, SZURO) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {kod, nev, irszam, cim, szuro});
    }

    /// Customers 00001.. with names in the opposite order of their codes.
    void sokUgyfel(int darab)
    {
        // Rows go in batches of 500 per INSERT, so darab 150 makes one statement and darab 10000
        // makes 20.
        const int csomag = 500;
        for (int kezdet = 1; kezdet <= darab; kezdet += csomag) {
            QStringList helyek;
            platform::db::Params p;
            for (int i = kezdet; i < kezdet + csomag && i <= darab; ++i) {
                helyek << QStringLiteral("(?, ?, ?, ?)");
                // Names run opposite to codes. With darab 150, i = 1 gives code "00001", name
                // "Ügyfél 00150 Bt.", IRSZAM "1001" and "Kőbánya utca 1."; i = 150 gives code
                // "00150", name "Ügyfél 00001 Bt." and IRSZAM "1150".
                p.insert(p.end(),
                         {QStringLiteral("%1").arg(i, 5, 10, QChar(u'0')),
                          QStringLiteral("Ügyfél %1 Bt.").arg(darab + 1 - i, 5, 10, QChar(u'0')),
                          QString::number(1000 + i % 9000),
                          QStringLiteral("Kőbánya utca %1.").arg(i)});
            }
            m_t.db().exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, CIM) VALUES ")
                              + helyek.join(u','),
                          p);
        }
    }

    // Only each cell's text is kept, so comparisons ignore any other cell data.
    QList<QStringList> sorok(const platform::report::Document& doc) const
    {
        QList<QStringList> out;
        for (const auto& sor : doc.table.rows) {
            QStringList cellak;
            for (const auto& c : sor)
                cellak << c.text;
            out << cellak;
        }
        return out;
    }

    QString fajl(const QString& nev) const { return m_dir.filePath(nev); }

    TestDatabase m_t;
    kozos::Beallitasok m_b;
    QTemporaryDir m_dir;
};

TEST_F(UgyfelListaTest, lists_every_customer_in_the_chosen_order_with_header_and_footer)
{
    ugyfel("00300", QStringLiteral("Zoltán Győző"), "9021", QStringLiteral("Szent István út 1."));
    ugyfel("00010", QStringLiteral("Ödön Ügynökség"), "1011", QStringLiteral("Fő utca 2."), 1);
    ugyfel("00200", QStringLiteral("Oszkár Kft."), QVariant(), QVariant());
    ugyfel("00020", QStringLiteral("Ábel és Társa"), "6720",
           QStringLiteral("Tisza Lajos krt. 3."));

    // Both documents come from the same four customers and differ only in the chosen order.
    const auto kodSzerint = UgyfelLista(m_t.db(), m_b, UgyfelLista::Rendezes::Kod).keszit(kMost);
    const auto nevSzerint = UgyfelLista(m_t.db(), m_b, UgyfelLista::Rendezes::Nev).keszit(kMost);
    ASSERT_TRUE(exportReport(kodSzerint, ExportFormat::Pdf, fajl("kod.pdf")));
    ASSERT_TRUE(exportReport(nevSzerint, ExportFormat::Pdf, fajl("nev.pdf")));

    EXPECT_EQ(kodSzerint.table.titles, cimsor());
    const QList<QStringList> kodok = {
        {"00010", "Ödön Ügynökség", "1011", "Fő utca 2."},
        {"00020", "Ábel és Társa", "6720", "Tisza Lajos krt. 3."},
        {"00200", "Oszkár Kft.", "", ""},
        {"00300", "Zoltán Győző", "9021", "Szent István út 1."},
    };
    EXPECT_EQ(sorok(kodSzerint), kodok);
    // Name order is Ábel, Oszkár, Ödön, Zoltán: Á sorts with A, and Ö sorts after O but before Z.
    const QList<QStringList> nevek = {kodok[1], kodok[2], kodok[0], kodok[3]};
    EXPECT_EQ(sorok(nevSzerint), nevek);

    // With four customers both PDFs must fit on a single page, numbered 1 of 1.
    const QStringList kodPdf = reportfiles::pdfPages(fajl("kod.pdf"));
    const QStringList nevPdf = reportfiles::pdfPages(fajl("nev.pdf"));
    ASSERT_EQ(kodPdf.size(), 1);
    ASSERT_EQ(nevPdf.size(), 1);
    EXPECT_TRUE(reportfiles::hasPageNumber(kodPdf[0], 1, 1));
    for (const char* szoveg :
         {"Eladó - vásárló ügyfelek listája kódszám szerint rendezve",
          "Kerékgyártó és Fia Kft. őrű", "Fő út 12.", "Műhely", "Hálózati változat 3.0", "Kód",
          "Megnevezése", "IR.szám", "Cime:", "Ödön Ügynökség", "Szent István út 1.",
          "Printed at 2026.12.14. 15:20:05", "Műhely program, készült: Győr"}) {
        EXPECT_TRUE(kodPdf[0].contains(QString::fromUtf8(szoveg))) << szoveg;
    }
    EXPECT_TRUE(nevPdf[0].contains(
        QStringLiteral("Eladó - vásárló ügyfelek listája megnevezés szerint rendezve")));
    // Oszkár must appear before Ödön in the text, which checks the page follows the name order and
    // not a byte order.
    EXPECT_LT(nevPdf[0].indexOf(QStringLiteral("Oszkár Kft.")),
              nevPdf[0].indexOf(QStringLiteral("Ödön Ügynökség")));
}

TEST_F(UgyfelListaTest, settings_are_read_when_the_list_is_made)
{
    // The name is changed only after the list is constructed. The PDF must still show the new
    // name, and with no customers the page must still carry the column titles.
    UgyfelLista lista(m_t.db(), m_b, UgyfelLista::Rendezes::Kod);
    m_b.sajat_nev = QStringLiteral("Új Név Zrt.");

    ASSERT_TRUE(exportReport(lista.keszit(kMost), ExportFormat::Pdf, fajl("ures.pdf")));

    const QStringList oldalak = reportfiles::pdfPages(fajl("ures.pdf"));
    ASSERT_EQ(oldalak.size(), 1);
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("Új Név Zrt.")));
    EXPECT_TRUE(oldalak[0].contains(QStringLiteral("Cime:")));
}

TEST_F(UgyfelListaTest, a_long_list_repeats_its_header_on_every_page_and_exports_the_same_rows)
{
    // 150 customers must spread over at least three pages, so the header is seen repeating.
    sokUgyfel(150);

    const auto doc = UgyfelLista(m_t.db(), m_b, UgyfelLista::Rendezes::Nev).keszit(kMost);
    for (const ExportFormat f :
         {ExportFormat::Pdf, ExportFormat::Csv, ExportFormat::Html, ExportFormat::Xlsx}) {
        const QString nev = QStringLiteral("l.") + platform::report::extension(f);
        ASSERT_TRUE(exportReport(doc, f, fajl(nev)));
    }

    const QStringList oldalak = reportfiles::pdfPages(fajl("l.pdf"));
    // The document's own page count must match the pages actually found in the PDF.
    ASSERT_EQ(oldalak.size(), doc.pageCount());
    ASSERT_GE(oldalak.size(), 3);
    for (int i = 0; i < oldalak.size(); ++i) {
        const QString& o = oldalak[i];
        EXPECT_TRUE(o.contains(QStringLiteral("ügyfelek listája megnevezés szerint"))) << i;
        EXPECT_TRUE(o.contains(QStringLiteral("Kerékgyártó és Fia Kft. őrű"))) << i;
        EXPECT_TRUE(reportfiles::hasPageNumber(o, i + 1, int(oldalak.size()))) << i;
        EXPECT_TRUE(o.contains(QStringLiteral("Megnevezése"))) << i;
        EXPECT_TRUE(o.contains(QStringLiteral("Printed at 2026.12.14. 15:20:05"))) << i;
    }
    // Name order puts code 00150 first, because its name is "Ügyfél 00001 Bt.".
    EXPECT_TRUE(oldalak.first().contains(QStringLiteral("Ügyfél 00001 Bt.")));
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("Ügyfél 00150 Bt.")));

    QList<QStringList> vart = sorok(doc);
    ASSERT_EQ(vart.size(), 150);
    EXPECT_EQ(vart.first(),
              (QStringList{"00150", "Ügyfél 00001 Bt.", "1150", "Kőbánya utca 150."}));
    // The same rows, preceded by the title row, must come back from every non-PDF format.
    vart.prepend(cimsor());
    EXPECT_EQ(reportfiles::csvRows(fajl("l.csv")), vart);
    EXPECT_EQ(reportfiles::htmlRows(fajl("l.html")), vart);
    EXPECT_EQ(reportfiles::xlsxRows(fajl("l.xlsx")), vart);
}

TEST_F(UgyfelListaTest, ten_thousand_customers_make_a_complete_pdf)
{
    sokUgyfel(10000);

    // The time is printed and recorded as the pdf_ms property. No limit is asserted; only the
    // completeness of the PDF is checked.
    QElapsedTimer ora;
    ora.start();
    const auto doc = UgyfelLista(m_t.db(), m_b, UgyfelLista::Rendezes::Kod).keszit(kMost);
    const qint64 elokeszites = ora.elapsed();
    ASSERT_TRUE(exportReport(doc, ExportFormat::Pdf, fajl("tizezer.pdf")));
    const qint64 osszesen = ora.elapsed();
    std::cout << "10000 customers: " << doc.pageCount() << " pages, query and layout "
              << elokeszites << " ms, with PDF " << osszesen << " ms" << std::endl;
    RecordProperty("pdf_ms", int(osszesen));

    // The PDF's own Pages entry must agree with doc.pageCount(), not just the extracted page
    // count.
    EXPECT_EQ(reportfiles::pdfInfo(fajl("tizezer.pdf"), "Pages"),
              QString::number(doc.pageCount()));
    const QStringList oldalak = reportfiles::pdfPages(fajl("tizezer.pdf"));
    ASSERT_EQ(oldalak.size(), doc.pageCount());
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("Kőbánya utca 10000.")));
    EXPECT_TRUE(reportfiles::hasPageNumber(oldalak.last(), doc.pageCount(), doc.pageCount()));
}
