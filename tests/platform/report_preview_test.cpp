/*
 * Checks the window that previews a prepared report document. Nevsor is a one-column layout whose
 * page setup tests can change, and nevek supplies the rows for it. Each test builds a
 * ReportPreview from a Document that prepare made from that layout. The tests then look at the
 * zoom, the printer settings, the export toolbar actions and the file name it proposes. Paths come
 * from a lambda set with setPathAsker, so no file dialog opens, and messages are caught by
 * ScriptedMessages.
 */
#include "platform/report/Engine.h"
#include "platform/ui/ReportPreview.h"
#include "report_files.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::report;
using platform::ui::ReportPreview;
using platform::db::Result;

namespace {

class Nevsor : public Layout {
public:
    // Public so a test can change the paper and orientation before calling prepare; pageSetup
    // returns it unchanged.
    PageSetup page;

    Nevsor()
    {
        // One column of width 80 at the left edge, filled from the NEV field that nevek produces.
        setColumns({Column{.title = QStringLiteral("Név"), .left = 0, .width = 80,
                           .field = "NEV"}});
    }
    QString name() const override { return QStringLiteral("Névsor"); }
    PageSetup pageSetup() const override { return page; }
    void pageHeader(Band& band, const Context&) const override
    {
        // Every page header is 10 high and holds only the page number, in a 40 by 8 box at its top
        // left.
        band.setHeight(10);
        band.pageNumber(QRectF(0, 0, 40, 8));
    }
};

Result nevek(int darab)
{
    // Row i carries the text with i appended, so a count of 3 gives rows ending in 1, 2 and 3, and
    // a count of 0 gives an empty result with only the NEV column.
    std::vector<QVector<QVariant>> sorok;
    for (int i = 1; i <= darab; ++i)
        sorok.push_back({QStringLiteral("Őz Űrsula %1").arg(i)});
    return Result({"NEV"}, std::move(sorok));
}

} // namespace

class ReportPreviewTest : public ::testing::Test {
protected:
    // m_nevsor is declared before m_doc, so it is constructed first and prepare here gets a
    // finished layout; swapping the two fields would hand prepare an unconstructed object.
    ReportPreviewTest() : m_doc(prepare(m_nevsor, nevek(120))) {}

    Nevsor m_nevsor;
    Document m_doc;
    ScriptedMessages m_uzenetek;
    QTemporaryDir m_dir;
};

TEST_F(ReportPreviewTest, opens_maximised_with_the_zoom_of_the_setting)
{
    struct Eset {
        const char* beallitas;
        QPrintPreviewWidget::ZoomMode mod;
    };
    const Eset esetek[] = {
        {"fit", QPrintPreviewWidget::FitInView},
        {"with", QPrintPreviewWidget::FitToWidth},
        {"100", QPrintPreviewWidget::CustomZoom},
        {"nagy", QPrintPreviewWidget::FitInView},
        {"", QPrintPreviewWidget::FitInView},
    };
    // Unknown and empty settings fall back to FitInView, "100" selects CustomZoom at factor 1.0,
    // and the setting text "with" selects FitToWidth.
    for (const Eset& e : esetek) {
        ReportPreview elonezet(m_doc, QString::fromLatin1(e.beallitas));
        elonezet.show();
        // The maximised state is applied only once the show request has been processed, so the
        // state is read after the events run.
        QApplication::processEvents();

        EXPECT_TRUE(elonezet.windowState() & Qt::WindowMaximized) << e.beallitas;
        ASSERT_NE(elonezet.previewWidget(), nullptr);
        EXPECT_EQ(elonezet.previewWidget()->zoomMode(), e.mod) << e.beallitas;
        if (e.mod == QPrintPreviewWidget::CustomZoom) {
            EXPECT_DOUBLE_EQ(elonezet.previewWidget()->zoomFactor(), 1.0);
        }
        EXPECT_EQ(elonezet.previewWidget()->pageCount(), m_doc.pageCount()) << e.beallitas;
        // The window title is the layout's name, not a text stored in the settings.
        EXPECT_EQ(elonezet.windowTitle(), QStringLiteral("Névsor"));
        elonezet.close();
    }
}

TEST_F(ReportPreviewTest, prints_in_full_page_mode_on_the_reports_paper)
{
    m_nevsor.page.paper = PageSetup::Paper::Letter;
    m_nevsor.page.orientation = PageSetup::Orientation::Landscape;
    // The page setup is read when prepare runs, so a fresh document is prepared after the page is
    // changed; m_doc keeps the default setup.
    const Document doc = prepare(m_nevsor, nevek(3));

    ReportPreview elonezet(doc, QStringLiteral("fit"));

    const QPrinter& p = *elonezet.printer();
    EXPECT_TRUE(p.fullPage());
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.docName(), QStringLiteral("Névsor"));
}

TEST_F(ReportPreviewTest, saves_the_report_from_its_toolbar)
{
    ReportPreview elonezet(m_doc, QStringLiteral("fit"));
    QString kert;
    // kert is overwritten on every call, so after the loop it holds the suggestion made for the
    // last action, xlsx.
    elonezet.setPathAsker([&](ExportFormat f, const QString& javasolt) {
        kert = javasolt;
        return m_dir.filePath(QStringLiteral("nevsor.") + extension(f));
    });

    for (const char* nev : {"save_pdf", "save_csv", "save_html", "save_xlsx"}) {
        QAction* a = elonezet.findChild<QAction*>(QLatin1String(nev));
        ASSERT_NE(a, nullptr) << nev;
        a->trigger();
    }

    EXPECT_TRUE(kert.endsWith(QStringLiteral("Névsor.xlsx")));
    EXPECT_EQ(reportfiles::pdfPages(m_dir.filePath("nevsor.pdf")).size(), m_doc.pageCount());
    const auto csv = reportfiles::csvRows(m_dir.filePath("nevsor.csv"));
    // 121 rows are one header row plus the 120 data rows, so index 120 is the last name written.
    ASSERT_EQ(csv.size(), 121);
    EXPECT_EQ(csv[120], QStringList{QStringLiteral("Őz Űrsula 120")});
    // The HTML and XLSX exports must hold exactly the same rows as the CSV, header included.
    EXPECT_EQ(reportfiles::htmlRows(m_dir.filePath("nevsor.html")), csv);
    EXPECT_EQ(reportfiles::xlsxRows(m_dir.filePath("nevsor.xlsx")), csv);
    EXPECT_TRUE(m_uzenetek.shown().isEmpty());
}

TEST_F(ReportPreviewTest, a_failed_save_is_told_and_a_cancelled_one_does_nothing)
{
    ReportPreview elonezet(m_doc, QStringLiteral("fit"));
    // The directory nincs is never created, so writing there fails and must produce an error
    // message naming the full path.
    const QString rossz = m_dir.filePath(QStringLiteral("nincs/nevsor.csv"));
    elonezet.setPathAsker([&](ExportFormat, const QString&) { return rossz; });
    elonezet.saveAs(ExportFormat::Csv);
    // An asker that returns an empty string means the user cancelled, so the PDF save shows
    // nothing and writes nothing.
    elonezet.setPathAsker([](ExportFormat, const QString&) { return QString(); });
    elonezet.saveAs(ExportFormat::Pdf);

    ASSERT_EQ(m_uzenetek.shown().size(), 1);
    EXPECT_EQ(m_uzenetek.shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(m_uzenetek.shown()[0].text, QStringLiteral("A fájl nem írható: ") + rossz);
    // The failed CSV write must not leave a partial file behind.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ReportPreviewTest, proposes_the_documents_file_name_or_its_title_as_one_file)
{
    struct Eset {
        const char* cim;
        const char* fajlnev;
        const char* javasolt;
    };
    // A non-empty fileName is used as it stands; otherwise the title is used, with its slash
    // turned into an underscore so it stays a single file name.
    const Eset esetek[] = {
        {"2026-00001/S", "2026-00001BSZ", "2026-00001BSZ.pdf"},
        {"2026-00001/S", "", "2026-00001_S.pdf"},
        {"Névsor", "", "Névsor.pdf"},
    };
    for (const Eset& e : esetek) {
        Document d = m_doc;
        d.name = QString::fromUtf8(e.cim);
        d.fileName = QString::fromUtf8(e.fajlnev);
        ReportPreview elonezet(d, QStringLiteral("fit"));
        QString kert;
        elonezet.setPathAsker([&](ExportFormat, const QString& javasolt) {
            kert = javasolt;
            return QString();
        });

        elonezet.findChild<QAction*>(QStringLiteral("save_pdf"))->trigger();

        EXPECT_EQ(QFileInfo(kert).fileName(), QString::fromUtf8(e.javasolt)) << e.cim;
        // The proposed path is in the current working directory.
        EXPECT_EQ(QFileInfo(kert).absolutePath(), QDir::current().absolutePath()) << e.cim;
    }
}
