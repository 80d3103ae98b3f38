/*
 * Derives the sheet size, the printable area and the device page layout from the paper,
 * orientation and margins; only A4 and Letter are known.
 */
#include "platform/report/PageSetup.h"

#include <QPageSize>

namespace platform::report {

namespace {

QPageSize pageSize(PageSetup::Paper paper)
{
    return QPageSize(paper == PageSetup::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

QSizeF PageSetup::paperSize() const
{
    const QSizeF portrait = pageSize(paper).size(QPageSize::Millimeter);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

QRectF PageSetup::contentRect() const
{
    // A4 portrait with 10 mm margins gives an area starting at (10, 10) that is 190 by 277 mm.
    return QRectF(QPointF(0, 0), paperSize()).marginsRemoved(margins);
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(pageSize(paper),
                       orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape,
                       QMarginsF(), QPageLayout::Millimeter);
}

} // namespace platform::report
