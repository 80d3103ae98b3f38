/*
 * Paints a prepared Document onto a paint device, one page at a time. For each placement on a
 * page, paintPage() looks up the band by index and has a Canvas draw its background and elements
 * at the placement's top, converting millimetres to device pixels. A placement shorter than its
 * band is clipped. send() drives a whole paged device, such as a PDF writer, and reports whether
 * every page could be started.
 */
#include "platform/report/Renderer.h"

#include "platform/report/TextMetrics.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

namespace platform::report {

namespace {

/// Millimetres to the device's pixels, and the fonts of one page.
class Canvas {
public:
    // Scale factors are device pixels per millimetre, about 23.6 at 600 dpi.
    Canvas(QPainter& painter, double contentLeft, double contentWidth)
        : m_p(painter), m_sx(painter.device()->logicalDpiX() / 25.4),
          m_sy(painter.device()->logicalDpiY() / 25.4), m_left(contentLeft),
          m_width(contentWidth)
    {
    }

    QRectF toDevice(const QRectF& mm, double top) const
    {
        // Only x is shifted by the content's left edge, because placement tops already start at
        // the content area's top.
        return QRectF((m_left + mm.left()) * m_sx, (top + mm.top()) * m_sy, mm.width() * m_sx,
                      mm.height() * m_sy);
    }

    void setPen(const QColor& color, double widthMm)
    {
        QPen pen(color);
        // At least one device pixel wide, so thin rules stay visible at low resolutions.
        pen.setWidthF(std::max(widthMm * m_sx, 1.0));
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
    }

    void setFont(const TextStyle& s)
    {
        // The font is set again only when the family, size, weight or slant differs from the last
        // one set.
        if (m_fontSet && s.family == m_style.family && s.pointSize == m_style.pointSize
            && s.bold == m_style.bold && s.italic == m_style.italic)
            return;
        m_p.setFont(fontOf(s));
        m_style = s;
        m_fontSet = true;
    }

    void draw(const Element& e, double top, const QString& text)
    {
        const QRectF r = toDevice(e.rect, top);
        switch (e.kind) {
        case Element::Kind::Text:
        case Element::Kind::PageNumber: {
            setFont(e.style);
            m_p.setPen(e.color);
            if (e.style.wordWrap) {
                // a word longer than the width is broken rather than cut at the edge
                QTextOption option(e.style.alignment);
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                m_p.drawText(r, text, option);
            } else {
                m_p.drawText(r, int(e.style.alignment) | Qt::TextSingleLine, text);
            }
            break;
        }
        case Element::Kind::Line: {
            setPen(e.color, e.penWidth);
            const QPointF from = r.topLeft();
            // A full-width line runs from its left point to the right edge of the content area,
            // whatever the element's own width is.
            const QPointF to = e.fullWidth ? QPointF((m_left + m_width) * m_sx, from.y())
                                           : r.bottomRight();
            m_p.drawLine(from, to);
            break;
        }
        case Element::Kind::Frame:
            setPen(e.color, e.penWidth);
            m_p.drawRect(r);
            break;
        case Element::Kind::Fill:
            m_p.fillRect(r, e.color);
            break;
        case Element::Kind::Picture:
            m_p.drawImage(r, e.picture);
            break;
        }
    }

    /// After the painter's state was restored the font it holds is no longer known.
    void forgetFont() { m_fontSet = false; }

    void fillBand(double top, double height, const QColor& color)
    {
        // Covers the whole content width and the full band height; the clip set for a cut band
        // limits it.
        m_p.fillRect(toDevice(QRectF(0, 0, m_width, height), top), color);
    }

private:
    QPainter& m_p;
    double m_sx;
    double m_sy;
    double m_left;
    double m_width;
    TextStyle m_style;
    bool m_fontSet = false;
};

} // namespace

void Renderer::paintPage(QPainter& painter, int page) const
{
    // A page index out of range paints nothing.
    if (page < 0 || page >= m_doc.pageCount())
        return;
    const QRectF area = m_doc.setup.contentRect();
    Canvas canvas(painter, area.left(), area.width());
    const QString pages = QString::number(m_doc.pageCount());
    const QString number = QString::number(page + 1);
    auto shown = [&](const Element& e) {
        if (e.kind != Element::Kind::PageNumber)
            return e.text;
        // Page-number elements replace %1 with the page number and %2 with the page count: on page
        // 3 of 7, Page %1/%2 shows Page 3/7.
        return QString(e.text).replace(QLatin1String("%1"), number)
            .replace(QLatin1String("%2"), pages);
    };
    for (const Placement& pl : m_doc.pages[size_t(page)].placements) {
        const Band& band = m_doc.bands[size_t(pl.band)];
        const bool cut = pl.visible < band.height();
        // A band cut by the paginator is drawn under a clip of its visible height, and the painter
        // state is saved so the clip can be undone.
        if (cut) {
            painter.save();
            painter.setClipRect(canvas.toDevice(QRectF(0, 0, area.width(), pl.visible), pl.top));
        }
        if (band.background().isValid())
            canvas.fillBand(pl.top, band.height(), band.background());
        for (const Element& e : band.elements())
            canvas.draw(e, pl.top, shown(e));
        if (cut) {
            painter.restore();
            // Restoring also brings back the painter's earlier font, so the canvas must set the
            // font again for the next text.
            canvas.forgetFont();
        }
    }
}

void Renderer::paintAll(QPainter& painter, QPagedPaintDevice& device) const
{
    for (int i = 0; i < m_doc.pageCount(); ++i) {
        // The device starts on its first page, so a new page is requested only between pages.
        if (i > 0)
            device.newPage();
        paintPage(painter, i);
    }
}

bool Renderer::send(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool sent = true;
    for (int i = 0; i < m_doc.pageCount() && sent; ++i) {
        if (i > 0)
            sent = device.newPage();
        if (sent)
            paintPage(painter, i);
    }
    return painter.end() && sent;
}

} // namespace platform::report
