/*
 * Draws a dark grey funnel on a transparent square pixmap. Every coordinate is a fraction of size,
 * so the shape scales with the icon.
 */
#include "platform/ui/FunnelIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform::ui {

QIcon funnelIcon(int size)
{
    QPixmap image(size, size);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    const double m = size;
    QPainterPath funnel;
    // Top edge from 20% to 80% of the width at 25% height, narrowing to a spout 44% to 56% wide
    // from 52% down. Its bottom slants from 78% on the right to 70% on the left; at size 16 the
    // top runs from x 3.2 to 12.8 at y 4.
    funnel.moveTo(0.2 * m, 0.25 * m);
    funnel.lineTo(0.8 * m, 0.25 * m);
    funnel.lineTo(0.56 * m, 0.52 * m);
    funnel.lineTo(0.56 * m, 0.78 * m);
    funnel.lineTo(0.44 * m, 0.7 * m);
    funnel.lineTo(0.44 * m, 0.52 * m);
    funnel.closeSubpath();
    p.drawPath(funnel);
    return QIcon(image);
}

} // namespace platform::ui
