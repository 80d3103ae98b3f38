/*
 * Measures text for the report layout in millimetres. It uses Qt's font metrics on a 1x1 image
 * whose resolution is set to kDpi, then converts the pixels back to mm. fontOf turns a style into
 * the QFont that all three measures use. lineCount lays the text out with QTextLayout at the given
 * width and counts the lines it produces.
 */
#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace platform::report {

namespace {

// the resolution of the PDF files; printers draw at the same or a similar one
constexpr double kDpi = 600;

const QPaintDevice& meroFelulet()
{
    // Built once on the first call; the function-local static keeps the returned reference valid
    // for the rest of the program.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // Dots per metre from dots per inch: 600 / 0.0254 = 23622.05, which rounds to 23622.
        const int dpm = int(kDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return device;
}

double mm(double px)
{
    // Pixels at kDpi to mm: 600 px is one inch, so 25.4 mm.
    return px * 25.4 / kDpi;
}

} // namespace

QFont fontOf(const TextStyle& style)
{
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

double textWidth(const QString& text, const TextStyle& style)
{
    return mm(QFontMetricsF(fontOf(style), &meroFelulet()).horizontalAdvance(text));
}

double lineHeight(const TextStyle& style)
{
    return mm(QFontMetricsF(fontOf(style), &meroFelulet()).lineSpacing());
}

int lineCount(const QString& text, const TextStyle& style, double widthMm)
{
    QString t = text;
    // Line separators make each "\n" a forced break inside the one layout, so the counted lines
    // include those breaks.
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(t, fontOf(style), &meroFelulet());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double px = widthMm * kDpi / 25.4;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(px);
        ++lines;
    }
    layout.endLayout();
    // At least one line is reported, even if the loop created none.
    return std::max(lines, 1);
}

} // namespace platform::report
