/*
 * Sizes a table's columns to their contents and writes titles and rows into a Band. fitColumns
 * measures each title's widest unbreakable part and each column's sample with TextMetrics. It
 * gives the width left over to the columns without a sample and sets each column's left and width.
 * drawTitles and drawCells then give every text in a row the same height, namely the tallest
 * wrapped cell, so the cells line up. They need the columns returned by fitColumns, and drawCells
 * uses the same TableStyle.
 */
#include "platform/report/ColumnFit.h"

#include "platform/report/NumberMask.h"
#include "platform/report/TextMetrics.h"

#include <algorithm>

namespace platform::report {

TableStyle TableStyle::of(double titlePointSize, double cellPointSize)
{
    TableStyle t;
    t.title.pointSize = titlePointSize;
    t.title.bold = true;
    t.title.alignment = Qt::AlignLeft | Qt::AlignBottom;
    t.title.wordWrap = true;
    t.cell.pointSize = cellPointSize;
    t.cell.alignment = Qt::AlignLeft | Qt::AlignTop;
    t.cell.wordWrap = true;
    return t;
}

namespace {

TextStyle aligned(TextStyle s, Qt::Alignment alignment)
{
    // Takes the horizontal part from the column and keeps the style's vertical part. A
    // right-aligned amount column therefore still has its title at the bottom and its cells at the
    // top.
    s.alignment = (alignment & Qt::AlignHorizontal_Mask) | (s.alignment & Qt::AlignVertical_Mask);
    return s;
}

} // namespace

TextStyle TableStyle::titleFor(Qt::Alignment alignment) const
{
    return aligned(title, alignment);
}

TextStyle TableStyle::cellFor(Qt::Alignment alignment) const
{
    return aligned(cell, alignment);
}

QString amountSample(const QString& mask)
{
    return formatNumber(-999999999.99, mask);
}

double titleWidth(const QString& title, const TextStyle& style)
{
    double w = 0;
    for (const QString& line : title.split(u'\n')) {
        const QString t = line.trimmed();
        // Example: "Net amount\n( EUR )" measures "Net", "amount" and "( EUR )", and returns the
        // widest.
        const QStringList parts =
            t.startsWith(u'(') ? QStringList{t} : t.split(u' ', Qt::SkipEmptyParts);
        for (const QString& part : parts)
            w = std::max(w, textWidth(part, style));
    }
    return w;
}

std::vector<Column> fitColumns(std::vector<ColumnPlan> plans, const TableStyle& style,
                               double width)
{
    std::vector<Column> out;
    if (plans.empty())
        return out;
    std::vector<double> widths(plans.size());
    double taken = style.gap * double(plans.size() - 1);
    int sharing = 0;
    for (size_t i = 0; i < plans.size(); ++i) {
        const Qt::Alignment a = plans[i].column.alignment;
        // Every column starts at its title width plus slack. A column with a sample grows to fit
        // the sample as well.
        widths[i] = titleWidth(plans[i].column.title, style.titleFor(a)) + style.slack;
        if (plans[i].sample.isEmpty())
            ++sharing;
        else
            widths[i] = std::max(widths[i],
                                 textWidth(plans[i].sample, style.cellFor(a)) + style.slack);
        taken += widths[i];
    }
    if (sharing > 0) {
        // what the sized columns leave, shared; a sharing column keeps at least its title
        double rest = width - style.gap * double(plans.size() - 1);
        for (size_t i = 0; i < plans.size(); ++i)
            rest -= plans[i].sample.isEmpty() ? 0 : widths[i];
        for (size_t i = 0; i < plans.size(); ++i)
            if (plans[i].sample.isEmpty())
                widths[i] = std::max(widths[i], rest / sharing);
    }
    // Places the columns from x = 0 with one gap between them. The example above gives lefts 0, 21
    // and 52.
    double x = 0;
    for (size_t i = 0; i < plans.size(); ++i) {
        Column c = std::move(plans[i].column);
        c.left = x;
        c.width = widths[i];
        x += widths[i] + style.gap;
        out.push_back(std::move(c));
    }
    return out;
}

double drawTitles(Band& band, const std::vector<Column>& columns, const TableStyle& style,
                  double top)
{
    double h = 0;
    for (const Column& c : columns) {
        const TextStyle s = style.titleFor(c.alignment);
        // Every title gets the height of the tallest wrapped title. With bottom alignment they all
        // stand on one line.
        h = std::max(h, lineCount(c.title, s, c.width) * lineHeight(s));
    }
    for (const Column& c : columns)
        band.text(QRectF(c.left, top, c.width, h), c.title, style.titleFor(c.alignment));
    return h;
}

double drawCells(Band& band, const std::vector<Column>& columns, const QStringList& cells,
                 const TableStyle& style, double top)
{
    // Starts at one line, so a row of empty cells still takes one line of height.
    int lines = 1;
    // Only as many cells are written as there are both columns and cells, so extra entries on
    // either side are left out.
    const size_t n = std::min(columns.size(), size_t(cells.size()));
    for (size_t i = 0; i < n; ++i)
        lines = std::max(lines, lineCount(cells[qsizetype(i)], style.cellFor(columns[i].alignment),
                                          columns[i].width));
    // The height comes from the base cell style. Alignment does not change the line height.
    const double h = lines * lineHeight(style.cell);
    for (size_t i = 0; i < n; ++i)
        band.text(QRectF(columns[i].left, top, columns[i].width, h), cells[qsizetype(i)],
                  style.cellFor(columns[i].alignment));
    return h;
}

} // namespace platform::report
