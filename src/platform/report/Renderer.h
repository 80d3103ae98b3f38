#pragma once

#include "platform/report/Document.h"

class QPainter;
class QPagedPaintDevice;

namespace platform::report {

/// Paints a prepared report. The same code draws the preview, the printer's pages and the
/// PDF file; the painter's device must have its origin at the sheet's top-left corner
/// (a printer in full-page mode, a PDF writer without margins).
class Renderer {
public:
    explicit Renderer(const Document& document) : m_doc(document) {}

    /// Paints one page (counted from 0).
    void paintPage(QPainter& painter, int page) const;
    /// Paints every page, starting a new sheet on the device between them.
    void paintAll(QPainter& painter, QPagedPaintDevice& device) const;
    /// Paints every page onto a device with a painter of its own: the one place that says
    /// whether a print reached its device. True only when the device could be opened, took
    /// every new sheet and was finished cleanly; a printer that cannot be opened gives false.
    bool send(QPagedPaintDevice& device) const;

private:
    const Document& m_doc;
};

} // namespace platform::report
