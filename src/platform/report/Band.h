#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

namespace platform::report {

/// How a text is written. Every report font is embedded in its PDF, so Hungarian letters show.
struct TextStyle {
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// Breaks long text into lines inside its rectangle, at blanks, and a word too long for
    /// the width anywhere; otherwise one line, cut at the edge.
    bool wordWrap = false;
    QString family = QStringLiteral("DejaVu Sans");
};

/// One thing drawn in a band. Positions are millimetres from the band's top-left corner
/// (the left edge of the page's printable area).
struct Element {
    enum class Kind { Text, PageNumber, Line, Frame, Fill, Picture };
    Kind kind = Kind::Text;
    /// A line runs from the rectangle's top-left to its bottom-right corner.
    QRectF rect;
    /// The text, or the page number's pattern: %1 the page, %2 the number of pages.
    QString text;
    TextStyle style;
    double penWidth = 0.2;
    /// A line across the printable width, whatever the rectangle's width.
    bool fullWidth = false;
    QColor color = Qt::black;
    QImage picture;
};

/// A horizontal strip of a report (page header, detail line, summary...) that a layout fills.
class Band {
public:
    explicit Band(double heightMm = 0) : m_height(heightMm) {}

    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool isEmpty() const { return m_height <= 0 && m_elements.empty(); }

    Band& text(const QRectF& mm, const QString& text, const TextStyle& style = {});
    /// The page number, filled in when the page is drawn ("%1 / %2" gives "2 / 5").
    Band& pageNumber(const QRectF& mm, const QString& pattern = QStringLiteral("%1 / %2"),
                     const TextStyle& style = {});
    Band& line(const QPointF& from, const QPointF& to, double widthMm = 0.2);
    /// A line across the band's whole width at height y.
    Band& rule(double y, double widthMm = 0.2);
    Band& frame(const QRectF& mm, double widthMm = 0.2);
    Band& fill(const QRectF& mm, const QColor& color);
    Band& picture(const QRectF& mm, const QImage& image);

    /// Paints the whole band's width with a colour under its content (grey bands).
    void setBackground(const QColor& color) { m_background = color; }
    const QColor& background() const { return m_background; }
    /// A summary that stands at the foot of the last page, above the page footer.
    void setAtBottom(bool atBottom) { m_atBottom = atBottom; }
    bool atBottom() const { return m_atBottom; }

    const std::vector<Element>& elements() const { return m_elements; }

private:
    Element& add(Element::Kind kind, const QRectF& rect);

    double m_height;
    std::vector<Element> m_elements;
    QColor m_background;
    bool m_atBottom = false;
};

} // namespace platform::report
