/*
 * Tests the report engine and its exports. prepare lays a Layout's bands out over a Result into a
 * Document of pages, each listing placements that refer by index to shared bands. exportReport
 * writes that Document as PDF, CSV, HTML or XLSX, and the reportfiles helpers read the files back.
 * Lista fills every band hook with text that shows which band printed it, and Magassagok gives
 * detail bands chosen heights to probe page breaks. The tests cover repeated headers and footers,
 * row order and placement, totals, empty reports, page breaks per paper, agreement between
 * formats, CSV formula guarding, XLSX cell limits and failed writes.
 */
#include "platform/report/Engine.h"
#include "platform/report/Export.h"
#include "platform/report/NumberMask.h"
#include "report_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::report;
using platform::db::Result;
using platform::db::Row;

namespace {

// A fixed print time makes the page footer text exact to compare.
const QDateTime kMost(QDate(2026, 12, 14), QTime(15, 20, 5));

/// Rows of a small parts list: code, name, group and amount.
Result tetelek(int darab, int csoportMeret = 1000)
{
    std::vector<QVector<QVariant>> sorok;
    for (int i = 1; i <= darab; ++i) {
        sorok.push_back({QStringLiteral("K%1").arg(i, 4, 10, QChar(u'0')),
                         QStringLiteral("Tükörfúró őrlő %1").arg(i),
                         QStringLiteral("Cs%1").arg((i - 1) / csoportMeret + 1),
                         QVariant(i * 1000.5)});
    }
    return Result({"KOD", "NEV", "CSOPORT", "OSSZEG"}, std::move(sorok));
}

/// A list with every kind of band; the texts say which band printed them.
class Lista : public Layout {
public:
    // Tests set these four fields before calling prepare to switch paper, printing when empty,
    // grouping and a summary kept at the bottom.
    PageSetup page;
    bool ures_is = true;
    bool csoportos = false;
    bool osszesito_alul = false;

    Lista()
    {
        // The amount mask prints a space between thousands and a decimal comma, e.g. 130065 as
        // "130 065,00".
        setColumns({
            Column{.title = QStringLiteral("Kód"), .left = 0, .width = 20, .field = "KOD"},
            Column{.title = QStringLiteral("Név, megjegyzés"), .left = 22, .width = 80,
                   .field = "NEV"},
            Column{.title = QStringLiteral("Összeg"), .left = 104, .width = 40, .field = "OSSZEG",
                   .mask = QStringLiteral("### ### ##0.00"), .alignment = Qt::AlignRight},
        });
        // Declaring the sum makes t["OSSZEG"] available to the group footer and the summary.
        setSums({Sum::of(QStringLiteral("OSSZEG"))});
    }

    QString name() const override { return QStringLiteral("Árvíztűrő lista"); }
    PageSetup pageSetup() const override { return page; }
    bool printsWhenEmpty() const override { return ures_is; }
    bool hasGroups() const override { return csoportos; }
    QVariant groupKey(const Row& row) const override { return row.value("CSOPORT"); }

    void pageHeader(Band& band, const Context&) const override
    {
        band.setHeight(12);
        band.text(QRectF(0, 0, 120, 6), QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP őű"));
        // %1 and %2 take the page number and the page count, which the PDF test checks on every
        // page.
        band.pageNumber(QRectF(contentWidth() - 30, 0, 30, 6), QStringLiteral("%1 / %2"),
                        TextStyle{.alignment = Qt::AlignRight});
        band.frame(QRectF(0, 6.5, contentWidth(), 5));
        band.fill(QRectF(0, 7, 20, 4), QColor(0xE8E8E8));
        // The logo is drawn in the page header, so each PDF page should hold exactly one image.
        band.picture(QRectF(contentWidth() - 60, 0, 20, 6), logo());
    }
    static QImage logo()
    {
        QImage kep(40, 12, QImage::Format_RGB32);
        kep.fill(QColor(0x2060A0));
        return kep;
    }
    void title(Band& band, const Context& c) const override
    {
        band.setHeight(8);
        band.text(QRectF(0, 0, 120, 8), QStringLiteral("Cím, %1 sor").arg(c.rowCount));
    }
    void groupHeader(Band& band, const Row& first) const override
    {
        band.setHeight(6);
        band.setBackground(QColor(0xE8E8E8));
        band.text(QRectF(0, 0, 100, 6), QStringLiteral("Csoport ") + first.text("CSOPORT"));
    }
    void groupFooter(Band& band, const Row& last, const Totals& t) const override
    {
        band.setHeight(6);
        band.text(QRectF(0, 0, 140, 6),
                  QStringLiteral("%1 összesen %2 tétel: %3")
                      .arg(last.text("CSOPORT"))
                      .arg(t.count())
                      .arg(formatNumber(t["OSSZEG"], QStringLiteral("### ### ##0.00"))));
    }
    void summary(Band& band, const Totals& t, const Context&) const override
    {
        band.setHeight(10);
        // With this set, the summary is moved down to sit directly on the page footer.
        band.setAtBottom(osszesito_alul);
        band.text(QRectF(0, 0, 140, 6),
                  QStringLiteral("Mindösszesen: ")
                      + formatNumber(t["OSSZEG"], QStringLiteral("### ### ### ##0.- Ft")));
    }
    void pageFooter(Band& band, const Context& c) const override
    {
        band.setHeight(8);
        band.text(QRectF(0, 2, 120, 6),
                  QStringLiteral("Printed at ") + c.printedAt.toString(Qt::ISODate));
    }
};

/// Every text of a page, in the order the bands stand on it.
QStringList szovegek(const Document& doc, int oldal)
{
    // Only Text elements are collected, following placement order on the page and element order
    // within each band.
    QStringList out;
    // Bands are stored once in doc.bands, and a page's placements give a band index and a top.
    for (const Placement& p : doc.pages[size_t(oldal)].placements) {
        for (const Element& e : doc.bands[size_t(p.band)].elements()) {
            if (e.kind == Element::Kind::Text)
                out << e.text;
        }
    }
    return out;
}

QStringList mindenSzoveg(const Document& doc)
{
    QStringList out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out << szovegek(doc, i);
    return out;
}

} // namespace

class ReportEngineTest : public ::testing::Test {
protected:
    QString fajl(const QString& nev) const { return m_dir.filePath(nev); }

    // The temporary folder is removed with the fixture, so every file a test writes goes away
    // afterwards.
    QTemporaryDir m_dir;
    Lista m_lista;
};

TEST_F(ReportEngineTest, repeats_the_page_header_on_every_page_of_the_pdf_with_its_number)
{
    const Document doc = prepare(m_lista, tetelek(130), kMost);
    ASSERT_TRUE(exportReport(doc, ExportFormat::Pdf, fajl("lista.pdf")));

    const QStringList oldalak = reportfiles::pdfPages(fajl("lista.pdf"));

    // 130 rows must run over at least three pages for the repetition checks to mean anything.
    ASSERT_GE(doc.pageCount(), 3);
    ASSERT_EQ(oldalak.size(), doc.pageCount());
    EXPECT_EQ(reportfiles::pdfInfo(fajl("lista.pdf"), "Pages"), QString::number(doc.pageCount()));
    for (int i = 0; i < oldalak.size(); ++i) {
        const QString& o = oldalak[i];
        EXPECT_TRUE(o.contains(QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP őű"))) << i;
        EXPECT_TRUE(reportfiles::hasPageNumber(o, i + 1, int(oldalak.size()))) << i;
        EXPECT_TRUE(o.contains(QStringLiteral("Név, megjegyzés"))) << i;
        EXPECT_TRUE(o.contains(QStringLiteral("Printed at 2026-12-14T15:20:05"))) << i;
        // The title band prints only on the first page.
        EXPECT_EQ(o.contains(QStringLiteral("Cím, 130 sor")), i == 0) << i;
    }
    // The trailing space keeps rows 10 to 19 and 100 to 130 from passing for row 1.
    EXPECT_TRUE(oldalak.first().contains(QStringLiteral("Tükörfúró őrlő 1 ")));
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("Tükörfúró őrlő 130")));
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("130 065,00")));
    EXPECT_TRUE(oldalak.last().contains(QStringLiteral("Mindösszesen: 8 519 258,- Ft")));
    EXPECT_EQ(reportfiles::pdfImagesPerPage(fajl("lista.pdf")),
              QList<int>(oldalak.size(), 1));
    const auto betuk = reportfiles::pdfFonts(fajl("lista.pdf"));
    ASSERT_FALSE(betuk.isEmpty());
    for (const auto& [nev, beagyazott] : betuk)
        EXPECT_TRUE(beagyazott) << nev.toStdString();
}

TEST_F(ReportEngineTest, places_every_row_once_in_order_above_the_page_footer)
{
    const Document doc = prepare(m_lista, tetelek(130), kMost);
    const QRectF terulet = doc.setup.contentRect();

    QStringList kodok;
    for (const Page& p : doc.pages) {
        // The last placement on each page is the footer, and its bottom must equal the content
        // area's bottom.
        const Placement& lab = p.placements.back();
        EXPECT_DOUBLE_EQ(lab.top + doc.bands[size_t(lab.band)].height(), terulet.bottom());
        double y = terulet.top();
        for (const Placement& pl : p.placements) {
            // Placements must not overlap and must run downward inside the content area; 1e-9
            // absorbs floating-point error.
            EXPECT_GE(pl.top + 1e-9, y);
            y = pl.top + doc.bands[size_t(pl.band)].height();
            EXPECT_LE(y, terulet.bottom() + 1e-9);
        }
    }
    for (const QString& s : mindenSzoveg(doc)) {
        // Row codes are the only five-character texts starting with K; the "Kód" title has three.
        if (s.startsWith(u'K') && s.size() == 5)
            kodok << s;
    }

    ASSERT_EQ(kodok.size(), 130);
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(kodok[i], QStringLiteral("K%1").arg(i + 1, 4, 10, QChar(u'0')));
}

TEST_F(ReportEngineTest, group_footers_sum_their_own_rows_and_the_summary_all)
{
    m_lista.csoportos = true;

    const Document doc = prepare(m_lista, tetelek(7, 3), kMost);

    const QStringList s = mindenSzoveg(doc);
    const QStringList vart = {
        "Csoport Cs1", "Cs1 összesen 3 tétel: 6 003,00",
        "Csoport Cs2", "Cs2 összesen 3 tétel: 15 007,50",
        "Csoport Cs3", "Cs3 összesen 1 tétel: 7 003,50",
        "Mindösszesen: 28 014,- Ft",
    };
    QStringList sorrend;
    for (const QString& t : s) {
        if (t.startsWith(QStringLiteral("Csoport")) || t.contains(QStringLiteral("összesen"))
            || t.startsWith(QStringLiteral("Mindösszesen")))
            sorrend << t;
    }
    EXPECT_EQ(sorrend, vart);
    const qsizetype cs2 = s.indexOf(QStringLiteral("Csoport Cs2"));
    // Going back from the Cs2 header, one finds the Cs1 footer and then the amount, name and code
    // of row K0003. The row after the header is K0004.
    EXPECT_EQ(s[cs2 - 4], QStringLiteral("K0003"));
    EXPECT_EQ(s[cs2 + 1], QStringLiteral("K0004"));
}

TEST_F(ReportEngineTest, an_empty_report_prints_its_headers_only_when_the_layout_wants)
{
    // This document is prepared before ures_is is cleared, so the two calls show both settings.
    const Document uresFejjel = prepare(m_lista, tetelek(0), kMost);
    m_lista.ures_is = false;
    const Document uresen = prepare(m_lista, tetelek(0), kMost);

    ASSERT_EQ(uresFejjel.pageCount(), 1);
    // Even with no rows the summary prints a total of 0, and the column titles print.
    EXPECT_TRUE(szovegek(uresFejjel, 0).contains(QStringLiteral("Mindösszesen: 0,- Ft")));
    EXPECT_TRUE(szovegek(uresFejjel, 0).contains(QStringLiteral("Kód")));
    // A layout that doesn't print when empty gets no pages but keeps its table titles. Its exports
    // still succeed, and the CSV holds only the header row.
    EXPECT_EQ(uresen.pageCount(), 0);
    EXPECT_EQ(uresen.table.titles.size(), 3);
    EXPECT_TRUE(exportReport(uresen, ExportFormat::Pdf, fajl("ures.pdf")));
    EXPECT_TRUE(exportReport(uresen, ExportFormat::Csv, fajl("ures.csv")));
    EXPECT_EQ(reportfiles::csvRows(fajl("ures.csv")).size(), 1);
}

TEST_F(ReportEngineTest, a_summary_kept_at_the_bottom_stands_on_the_page_footer)
{
    m_lista.osszesito_alul = true;

    const Document doc = prepare(m_lista, tetelek(3), kMost);

    ASSERT_EQ(doc.pageCount(), 1);
    const auto& p = doc.pages[0].placements;
    const Placement& lab = p[p.size() - 1];
    const Placement& osszesito = p[p.size() - 2];
    // The summary's bottom must touch the footer's top exactly.
    EXPECT_DOUBLE_EQ(osszesito.top + doc.bands[size_t(osszesito.band)].height(), lab.top);
}

namespace {

/// Detail bands of given heights, to see where pages break.
class Magassagok : public Layout {
public:
    explicit Magassagok(PageSetup p) : m_page(p) {}
    QString name() const override { return QStringLiteral("m"); }
    PageSetup pageSetup() const override { return m_page; }
    void pageHeader(Band& band, const Context&) const override { band.setHeight(20); }
    void pageFooter(Band& band, const Context&) const override { band.setHeight(10); }
    void detail(Band& band, const Row& row, const QStringList&) const override
    {
        // The band's height is taken from the row's H value, and the text shows it so pages can be
        // told apart.
        band.setHeight(row.value("H").toDouble());
        band.text(QRectF(0, 0, 50, 5), row.text("H"));
    }

private:
    PageSetup m_page;
};

Result magassagok(const QList<double>& hs)
{
    std::vector<QVector<QVariant>> sorok;
    for (double h : hs)
        sorok.push_back({QVariant(h)});
    return Result({"H"}, std::move(sorok));
}

} // namespace

TEST_F(ReportEngineTest, breaks_pages_by_the_paper_and_cuts_a_band_taller_than_a_page)
{
    // A4 portrait: 297 - 20 margins - 20 header - 10 footer = 247 mm for the flow.
    // Letter landscape: 215.9 - 20 - 30 = 165.9 mm.
    struct Eset {
        PageSetup::Paper papir;
        PageSetup::Orientation allas;
        QList<double> sorok;
        QList<int> oldalankent;
        const char* meret;
    };
    const Eset esetek[] = {
        {PageSetup::Paper::A4, PageSetup::Orientation::Portrait, {200, 47, 1}, {2, 1},
         "595 x 842 pts (A4)"},
        {PageSetup::Paper::A4, PageSetup::Orientation::Portrait, {10, 300, 10}, {1, 1, 1},
         "595 x 842 pts (A4)"},
        {PageSetup::Paper::Letter, PageSetup::Orientation::Landscape, {165.9, 0.5}, {1, 1},
         "792 x 612 pts (letter)"},
    };
    for (const Eset& e : esetek) {
        PageSetup page;
        page.paper = e.papir;
        page.orientation = e.allas;

        const Document doc = prepare(Magassagok(page), magassagok(e.sorok), kMost);
        ASSERT_TRUE(exportReport(doc, ExportFormat::Pdf, fajl("m.pdf")));

        QList<int> oldalankent;
        for (const Page& p : doc.pages)
            oldalankent << int(p.placements.size()) - 2;
        EXPECT_EQ(oldalankent, e.oldalankent) << e.meret;
        EXPECT_EQ(reportfiles::pdfInfo(fajl("m.pdf"), "Page size"), QString::fromLatin1(e.meret));
        for (const Page& p : doc.pages) {
            for (const Placement& pl : p.placements)
                EXPECT_LE(pl.top + pl.visible, page.contentRect().bottom() + 1e-9);
        }
    }
}

TEST_F(ReportEngineTest, exports_hold_the_same_rows_as_the_report)
{
    std::vector<QVector<QVariant>> sorok = {
        {"K1", "Vessző, idézőjel \" és\núj sor", "Cs1", QVariant(1234.5)},
        {"K2", "<b>Ő & Ű</b>", "Cs1", QVariant(QStringLiteral("-0.125"))},
        {"K3", "", "Cs1", QVariant()},
    };
    const Document doc = prepare(m_lista, Result({"KOD", "NEV", "CSOPORT", "OSSZEG"},
                                                 std::move(sorok)), kMost);
    // The text exports must show masked amounts, including a null as "0,00" and the text "-0.125"
    // as "-0,12", and keep commas, quotes, newlines and markup in the name as plain text.
    QList<QStringList> vart = {{"Kód", "Név, megjegyzés", "Összeg"},
                               {"K1", "Vessző, idézőjel \" és\núj sor", "1 234,50"},
                               {"K2", "<b>Ő & Ű</b>", "-0,12"},
                               {"K3", "", "0,00"}};

    ASSERT_TRUE(exportReport(doc, ExportFormat::Csv, fajl("l.csv")));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Html, fajl("l.html")));
    ASSERT_TRUE(exportReport(doc, ExportFormat::Xlsx, fajl("l.xlsx")));

    EXPECT_EQ(reportfiles::csvRows(fajl("l.csv")), vart);
    EXPECT_EQ(reportfiles::htmlRows(fajl("l.html")), vart);
    // The spreadsheet holds the amounts as numbers.
    vart[1][2] = "1234.5";
    // In the spreadsheet the same amount is the number rounded to two decimals, and a null amount
    // is 0.
    vart[2][2] = "-0.12";
    vart[3][2] = "0";
    QList<QStringList> xlsx = reportfiles::xlsxRows(fajl("l.xlsx"));
    for (QStringList& sor : xlsx) {
        // Rows the reader returns with fewer than three cells are padded with empty strings so
        // they compare with the expected rows.
        while (sor.size() < 3)
            sor << QString();
    }
    EXPECT_EQ(xlsx, vart);
}

TEST_F(ReportEngineTest, csv_text_a_spreadsheet_would_run_gets_an_apostrophe_numbers_stay)
{
    struct Eset {
        QVariant nev;   // the text column
        const char* ki; // as the CSV holds it
    };
    // Text starting with =, +, -, @, a tab or a carriage return gets a leading apostrophe. Text
    // that reads as a number, even space-grouped with a decimal comma, keeps its sign.
    const Eset esetek[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tadat", "'\tadat"},
        {"\radat", "'\radat"},
        {"-", "'-"},
        {"Kovács = Kft", "Kovács = Kft"},
        // numbers written as text stay numbers
        {"-1 234,50", "-1 234,50"},
        {"-12", "-12"},
        {"+36", "+36"},
        {QVariant(-5), "-5"},
    };
    std::vector<QVector<QVariant>> sorok;
    for (const Eset& e : esetek)
        sorok.push_back({"K", e.nev, "Cs1", QVariant(-1234.5)});
    const Document doc =
        prepare(m_lista, Result({"KOD", "NEV", "CSOPORT", "OSSZEG"}, std::move(sorok)), kMost);

    ASSERT_TRUE(exportReport(doc, ExportFormat::Csv, fajl("k.csv")));

    const QList<QStringList> csv = reportfiles::csvRows(fajl("k.csv"));
    ASSERT_EQ(csv.size(), std::size(esetek) + 1);
    for (size_t i = 0; i < std::size(esetek); ++i) {
        EXPECT_EQ(csv[qsizetype(i) + 1][1], QString::fromUtf8(esetek[i].ki)) << i;
        // an amount column keeps its negative number
        EXPECT_EQ(csv[qsizetype(i) + 1][2], QStringLiteral("-1 234,50"));
    }
}

TEST_F(ReportEngineTest, an_xlsx_cell_over_the_formats_limit_is_cut_with_a_visible_mark)
{
    // Forty thousand characters are far beyond the spreadsheet cell limit.
    const QString hosszu = QString(40000, u'a');
    // a character of two UTF-16 units at the cut is never halved
    const QString ketEgyseges = QString(kExcelCellLimit - 12, u'b') + QStringLiteral("😀😀")
                                + QString(10, u'c');
    std::vector<QVector<QVariant>> sorok = {{"K1", hosszu, "Cs1", QVariant(1.0)},
                                            {"K2", ketEgyseges, "Cs1", QVariant(2.0)},
                                            {"K3", "rövid", "Cs1", QVariant(3.0)}};
    const Document doc =
        prepare(m_lista, Result({"KOD", "NEV", "CSOPORT", "OSSZEG"}, std::move(sorok)), kMost);
    QString hiba;

    ASSERT_TRUE(exportReport(doc, ExportFormat::Xlsx, fajl("h.xlsx"), &hiba))
        << hiba.toStdString();

    const QList<QStringList> xlsx = reportfiles::xlsxRows(fajl("h.xlsx"));
    ASSERT_EQ(xlsx.size(), 4);
    const QString jel = QString::fromUtf8(kExcelCutMark);
    for (int i : {1, 2}) {
        const QString cella = xlsx[i].value(1);
        EXPECT_TRUE(cella.endsWith(jel)) << i;
        // The cut cell, mark included, must not exceed the limit and may fall short of it by at
        // most one unit beyond the mark. That one unit is room to move the cut off a surrogate
        // pair.
        EXPECT_LE(cella.size(), kExcelCellLimit) << i;
        EXPECT_GT(cella.size(), kExcelCellLimit - jel.size() - 2) << i;
        EXPECT_FALSE(cella.chopped(jel.size()).back().isHighSurrogate()) << i;
    }
    // The kept part is the start of the text.
    EXPECT_TRUE(xlsx[1].value(1).startsWith(QString(1000, u'a')));
    EXPECT_EQ(xlsx[3].value(1), QStringLiteral("rövid"));
}

TEST_F(ReportEngineTest, a_file_that_cannot_be_written_gives_a_message_and_leaves_nothing)
{
    const Document doc = prepare(m_lista, tetelek(3), kMost);
    const QString nincsMappa = fajl("nincs/lista");
    // A folder named "mappa" makes a target path that is a directory, so writing to it must fail.
    QDir(m_dir.path()).mkdir(QStringLiteral("mappa"));

    for (const ExportFormat f :
         {ExportFormat::Pdf, ExportFormat::Csv, ExportFormat::Html, ExportFormat::Xlsx}) {
        QString hiba;
        // When the parent folder doesn't exist, the message starts with the fixed prefix whatever
        // the format.
        EXPECT_FALSE(exportReport(doc, f, nincsMappa + u'.' + extension(f), &hiba));
        EXPECT_TRUE(hiba.startsWith(QStringLiteral("A fájl nem írható: "))) << hiba.toStdString();
        hiba.clear();
        EXPECT_FALSE(exportReport(doc, f, fajl("mappa"), &hiba));
        EXPECT_FALSE(hiba.isEmpty());
    }

    // No partly written or hidden temporary file may remain after a failed export.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
