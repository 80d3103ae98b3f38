/*
 * Gives a Layout its default behaviour and its sums. Sum::of reads a numeric field of each row,
 * and Totals adds the sums up by name and counts the rows. The default column header and detail
 * bands print the layout's columns at their positions in mm.
 */
#include "platform/report/Layout.h"

#include "platform/text/Numbers.h"

namespace platform::report {

Sum Sum::of(const QString& field)
{
    return Sum{field, [field](const db::Row& row) { return asNumber(row.value(field)); }};
}

void Totals::add(const std::vector<Sum>& sums, const db::Row& row)
{
    for (const Sum& s : sums)
        m_values[s.name] += s.value(row);
    ++m_count;
}

void Totals::clear()
{
    m_values.clear();
    m_count = 0;
}

void Layout::columnHeader(Band& band, const Context&) const
{
    if (m_columns.empty())
        return;
    TextStyle bold;
    bold.bold = true;
    // One mm taller than a row, so the rule half a mm below the titles lies inside the band.
    band.setHeight(m_rowHeight + 1);
    for (const Column& c : m_columns) {
        bold.alignment = c.alignment;
        band.text(QRectF(c.left, 0, c.width, m_rowHeight), c.title, bold);
    }
    band.rule(m_rowHeight + 0.5);
}

void Layout::detail(Band& band, const db::Row&, const QStringList& cells) const
{
    band.setHeight(m_rowHeight);
    TextStyle style;
    for (size_t i = 0; i < m_columns.size() && qsizetype(i) < cells.size(); ++i) {
        const Column& c = m_columns[i];
        style.alignment = c.alignment;
        band.text(QRectF(c.left, 0, c.width, m_rowHeight), cells[qsizetype(i)], style);
    }
}

} // namespace platform::report
