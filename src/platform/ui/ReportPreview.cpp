/*
 * Wraps a prepared report in a QPrintPreviewDialog. The constructor copies the program printer's
 * settings onto the dialog's printer, paints pages through Renderer whenever the dialog asks, adds
 * one save action per export format to the dialog's toolbar and applies the zoom. A save asks for
 * a path through m_askPath, which is the file dialog unless replaced, and then writes the file
 * with exportReport. print skips the preview: it prepares a fresh high-resolution printer the same
 * way and sends the pages straight to it.
 */
#include "platform/ui/ReportPreview.h"

#include "platform/ui/ProgramPrinter.h"
#include "platform/report/Renderer.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>

namespace platform::ui {

using namespace platform::report;

namespace {

QString askWithDialog(QWidget* parent, ExportFormat format, const QString& suggested)
{
    // Indexed by the format's integer value, so the entries must follow the order of
    // ExportFormat's values.
    static const char* const filters[] = {"PDF (*.pdf)", "CSV (*.csv)", "HTML (*.html *.htm)",
                                          "Excel (*.xlsx)"};
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Mentés"), suggested,
                                        QString::fromLatin1(filters[int(format)]));
}

/// Takes the printer chosen in the program with its settings; the paper comes from the report.
void preparePrinter(QPrinter& printer, const Document& doc)
{
    const QPrinter& chosen = programPrinter();
    // An empty name is not copied, so the target keeps its own printer.
    if (!chosen.printerName().isEmpty())
        printer.setPrinterName(chosen.printerName());
    // a printer set up to print into a file keeps printing there
    if (!chosen.outputFileName().isEmpty())
        printer.setOutputFileName(chosen.outputFileName());
    printer.setCopyCount(chosen.copyCount());
    printer.setDuplex(chosen.duplex());
    printer.setColorMode(chosen.colorMode());
    // Paper size and margins come from the report's setup, not from the chosen printer.
    printer.setPageLayout(doc.setup.pageLayout());
    // Painter coordinates then start at the paper's corner rather than at the printable area.
    printer.setFullPage(true);
    printer.setDocName(doc.name);
}

} // namespace

ReportPreview::Zoom ReportPreview::zoomFor(const QString& setting)
{
    if (setting == QLatin1String("with"))
        return Zoom::PageWidth;
    if (setting == QLatin1String("100"))
        return Zoom::Actual;
    return Zoom::WholePage;
}

ReportPreview::ReportPreview(Document document, const QString& zoomSetting, QWidget* parent)
    : QPrintPreviewDialog(parent), m_doc(std::move(document))
{
    setWindowTitle(m_doc.name);
    preparePrinter(*printer(), m_doc);
    // The dialog's internal preview widget; it may be null, so every use checks it.
    m_widget = findChild<QPrintPreviewWidget*>();
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paint);
    // The default asker; setPathAsker can replace it before a save.
    m_askPath = [this](ExportFormat format, const QString& suggested) {
        return askWithDialog(this, format, suggested);
    };
    addSaveActions();
    applyZoom(zoomFor(zoomSetting));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportPreview::preview(Document document, const QString& zoomSetting, QWidget* parent)
{
    ReportPreview dialog(std::move(document), zoomSetting, parent);
    dialog.exec();
}

bool ReportPreview::print(const Document& document)
{
    // A new printer for each call, so this print never changes the program printer or any
    // preview's printer.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    if (Renderer(document).send(printer))
        return true;
    ui::error(QString::fromUtf8(kPrintFailed));
    return false;
}

void ReportPreview::paint(QPrinter* target)
{
    QPainter painter(target);
    // Called for the preview and again for printing from the dialog, each time on the printer the
    // dialog passes.
    Renderer(m_doc).paintAll(painter, *target);
}

void ReportPreview::applyZoom(Zoom zoom)
{
    // The dialog's own fit actions keep its toolbar in step with the zoom.
    const char* action = nullptr;
    switch (zoom) {
    case Zoom::WholePage:
        action = "fitPageAction";
        break;
    case Zoom::PageWidth:
        action = "fitWidthAction";
        break;
    case Zoom::Actual:
        // Actual size sets the factor directly and returns before the action lookup.
        if (m_widget)
            m_widget->setZoomFactor(1.0);
        return;
    }
    // Falls back to setting the widget's zoom mode when no child action has that object name.
    if (auto* a = findChild<QAction*>(QLatin1String(action)))
        a->trigger();
    else if (m_widget)
        m_widget->setZoomMode(zoom == Zoom::PageWidth ? QPrintPreviewWidget::FitToWidth
                                                      : QPrintPreviewWidget::FitInView);
}

void ReportPreview::addSaveActions()
{
    auto* bar = findChild<QToolBar*>();
    // Without a toolbar the preview offers no saves.
    if (!bar)
        return;
    bar->addSeparator();
    const struct {
        ExportFormat format;
        const char* text;
    } saves[] = {
        {ExportFormat::Pdf, "Mentés PDF-be"},
        {ExportFormat::Csv, "Mentés CSV-be"},
        {ExportFormat::Html, "Mentés HTML-be"},
        {ExportFormat::Xlsx, "Mentés Excelbe"},
    };
    for (const auto& s : saves) {
        QAction* a = bar->addAction(QString::fromUtf8(s.text));
        // The object name is "save_" followed by the format's extension, one per format.
        a->setObjectName(QStringLiteral("save_") + extension(s.format));
        const ExportFormat format = s.format;
        connect(a, &QAction::triggered, this, [this, format] { saveAs(format); });
    }
}

QString ReportPreview::suggestedName() const
{
    // The replacement works on this copy; m_doc is left as it is. For example "A:B" becomes "A_B".
    QString base = m_doc.fileName.isEmpty() ? m_doc.name : m_doc.fileName;
    // a title such as "2026-00001/S" names one file, not a folder and a file
    static const QRegularExpression notInNames(QStringLiteral("[/\\\\:*?\"<>|]"));
    return base.replace(notInNames, QStringLiteral("_"));
}

void ReportPreview::saveAs(ExportFormat format)
{
    // The proposal lies in the current directory: the suggested name, a dot and the format's
    // extension.
    const QString suggested =
        QDir::current().filePath(suggestedName() + u'.' + extension(format));
    const QString path = m_askPath(format, suggested);
    // An empty answer means the user cancelled; nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    if (!exportReport(m_doc, format, path, &error))
        ui::error(error);
}

} // namespace platform::ui
