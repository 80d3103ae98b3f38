/*
 * Builds a band's contents as a list of drawing elements, in millimetres. Each public builder
 * appends one Element through add, fills in the fields its kind uses and returns the band, so
 * calls can be chained. Elements keep the order in which they were added.
 */
#include "platform/report/Band.h"

namespace platform::report {

// The reference points into the vector and becomes invalid at the next add, so each builder uses
// it at once.
Element& Band::add(Element::Kind kind, const QRectF& rect)
{
    Element& e = m_elements.emplace_back();
    e.kind = kind;
    e.rect = rect;
    return e;
}

Band& Band::text(const QRectF& mm, const QString& text, const TextStyle& style)
{
    Element& e = add(Element::Kind::Text, mm);
    e.text = text;
    e.style = style;
    return *this;
}

Band& Band::pageNumber(const QRectF& mm, const QString& pattern, const TextStyle& style)
{
    Element& e = add(Element::Kind::PageNumber, mm);
    e.text = pattern;
    e.style = style;
    return *this;
}

Band& Band::line(const QPointF& from, const QPointF& to, double widthMm)
{
    add(Element::Kind::Line, QRectF(from, to)).penWidth = widthMm;
    return *this;
}

// A rectangle of zero size at height y, with fullWidth set, so the width comes from the printable
// area when the band is drawn.
Band& Band::rule(double y, double widthMm)
{
    Element& e = add(Element::Kind::Line, QRectF(0, y, 0, 0));
    e.penWidth = widthMm;
    e.fullWidth = true;
    return *this;
}

Band& Band::frame(const QRectF& mm, double widthMm)
{
    add(Element::Kind::Frame, mm).penWidth = widthMm;
    return *this;
}

Band& Band::fill(const QRectF& mm, const QColor& color)
{
    add(Element::Kind::Fill, mm).color = color;
    return *this;
}

Band& Band::picture(const QRectF& mm, const QImage& image)
{
    add(Element::Kind::Picture, mm).picture = image;
    return *this;
}

} // namespace platform::report
