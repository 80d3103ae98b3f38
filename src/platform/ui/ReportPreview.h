#pragma once

#include "platform/report/Document.h"
#include "platform/report/Export.h"

#include <QPrintPreviewDialog>

#include <functional>

class QPrintPreviewWidget;

namespace platform::ui {

using report::Document;
using report::ExportFormat;

/// The preview of a prepared report: opens maximised at the zoom of the program's setting,
/// turns pages, prints on the program's printer and saves the report as PDF, CSV, HTML or
/// XLSX.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, Actual };
    /// The zoom setting's values: "fit" whole page, "with" page width, "100" 100 %;
    /// anything else shows the whole page.
    static Zoom zoomFor(const QString& setting);

    /// Asks where to save; an empty answer cancels. Tests replace the file dialog with it.
    using PathAsker = std::function<QString(ExportFormat format, const QString& suggested)>;

    ReportPreview(Document document, const QString& zoomSetting, QWidget* parent = nullptr);

    /// Shows the report's preview modally and returns when the user closes it.
    static void preview(Document document, const QString& zoomSetting,
                        QWidget* parent = nullptr);
    static constexpr auto kPrintFailed =
        "A nyomtatás nem sikerült: a nyomtató nem érhető el vagy nem fogadta a lapokat.";

    /// Prints the report on the program's printer without a preview. False, after saying so,
    /// when the pages did not reach the printer.
    static bool print(const Document& document);

    QPrintPreviewWidget* previewWidget() const { return m_widget; }
    void setPathAsker(PathAsker asker) { m_askPath = std::move(asker); }
    /// Asks for a file name and writes the report in that format; failures are shown.
    void saveAs(ExportFormat format);
    /// The file name a save proposes, without extension: the document's file name or else
    /// the report's name, with characters that file names cannot hold replaced.
    QString suggestedName() const;

private:
    void paint(QPrinter* printer);
    void applyZoom(Zoom zoom);
    void addSaveActions();

    Document m_doc;
    QPrintPreviewWidget* m_widget = nullptr;
    PathAsker m_askPath;
};

} // namespace platform::ui
