#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace platform::report {

/// Paper, orientation and margins of a report; every length of the engine is in millimetres.
struct PageSetup {
    enum class Paper { A4, Letter };
    enum class Orientation { Portrait, Landscape };

    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};

    /// The sheet as it lies (landscape: the long side across).
    QSizeF paperSize() const;
    /// The printable area inside the margins, from the sheet's top-left corner.
    QRectF contentRect() const;
    /// The same for printers and PDF writers, with no margins of their own.
    QPageLayout pageLayout() const;
};

} // namespace platform::report
