/*
 * Turns a layout and a query result into a Document: a flat list of filled bands, a table of cell
 * texts for the exports, and pages that place bands by index at millimetre positions. prepare()
 * first fills the page header, column header, page footer and title bands. It then walks the rows,
 * filling group and detail bands, and hands each band it keeps straight to a Paginator, which adds
 * it to the current page or opens a new one. CellMaker turns each row into the cells of the table,
 * and finish() adds the page footer to every page once all pages exist.
 */
#include "platform/report/Engine.h"

#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <optional>

namespace platform::report {

namespace {

/// Turns a row into the texts of the layout's columns, with each mask parsed once.
class CellMaker {
public:
    // Masks are parsed once and stored in column order, so cells() can index m_masks by the
    // column's index; an empty mask stores an empty optional.
    explicit CellMaker(const std::vector<Column>& columns) : m_columns(columns)
    {
        for (const Column& c : columns) {
            if (c.mask.isEmpty())
                m_masks.emplace_back();
            else
                m_masks.emplace_back(NumberMask(c.mask));
        }
    }

    // Each column's value comes from its value function when one is set, otherwise from the row's
    // field; the cells come out in the same order as the columns.
    std::vector<Cell> cells(const db::Row& row) const
    {
        std::vector<Cell> out(m_columns.size());
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const Column& c = m_columns[i];
            const QVariant v = c.value ? c.value(row) : row.value(c.field);
            Cell& cell = out[i];
            // A masked column becomes numeric: number holds the value rounded half to even to the
            // mask's decimals, for the spreadsheet export, and text holds the masked form.
            if (m_masks[i]) {
                cell.numeric = true;
                cell.decimals = m_masks[i]->decimals();
                cell.number = roundHalfEven(asNumber(v), cell.decimals);
                cell.text = m_masks[i]->format(asNumber(v));
            } else if (v.typeId() == QMetaType::QDate) {
                cell.text = dateText(v.toDate());
            } else {
                cell.text = v.toString();
            }
        }
        return out;
    }

private:
    // Refers to the layout's column list, so the layout must outlive this maker.
    const std::vector<Column>& m_columns;
    std::vector<std::optional<NumberMask>> m_masks;
};

/// Lays bands out on pages from top to bottom.
class Paginator {
public:
    Paginator(Document& doc, int pageHeader, int columnHeader, int pageFooter)
        : m_doc(doc), m_area(doc.setup.contentRect()), m_pageHeader(pageHeader),
          m_columnHeader(columnHeader), m_pageFooter(pageFooter)
    {
    }

    // A new page starts when there is none yet, or when the page already holds a flowing band and
    // this one would end below the footer's top. Example: content bottom 287 mm and an 8 mm footer
    // give bottom() 279; at m_y 275 a 5 mm band would end at 280, so it moves to a new page. A
    // band that follows only repeating headers stays where it is and is cut.
    void place(int band)
    {
        const Band& b = m_doc.bands[size_t(band)];
        if (m_doc.pages.empty() || (m_flowOnPage && m_y + b.height() > bottom() + kSlack))
            newPage();
        double top = m_y;
        // A band marked atBottom that fits is pushed down to end at the footer's top; m_y then
        // equals bottom(), so the next band opens a new page.
        if (b.atBottom() && m_y + b.height() <= bottom() + kSlack)
            top = bottom() - b.height();
        // The visible height is clipped to the space left above the footer and never goes below
        // zero; the renderer clips any placement whose visible height is less than its band's
        // height.
        add(band, top, std::min(b.height(), std::max(0.0, bottom() - top)));
        m_y = top + b.height();
        m_flowOnPage = true;
    }

    /// Places the title under the first page's header, before its column header.
    void startWithTitle(int title)
    {
        newPage(title);
        // A title counts as flowing content, so a first band that does not fit under it moves to
        // page two; without a title the first band stays on page one even when it is cut.
        m_flowOnPage = title >= 0;
    }

    void finish()
    {
        if (m_pageFooter < 0)
            return;
        // Pushed last, so the footers are drawn after each page's other bands, at the same top on
        // every page.
        const double top = m_area.bottom() - footerHeight();
        for (Page& p : m_doc.pages)
            p.placements.push_back({m_pageFooter, top, footerHeight()});
    }

private:
    // Tolerance in mm for the rounding of summed heights, so a band ending exactly at the footer's
    // top still fits.
    static constexpr double kSlack = 0.001;

    double footerHeight() const
    {
        return m_pageFooter < 0 ? 0 : m_doc.bands[size_t(m_pageFooter)].height();
    }
    double bottom() const { return m_area.bottom() - footerHeight(); }

    void add(int band, double top, double visible)
    {
        m_doc.pages.back().placements.push_back({band, top, visible});
    }

    // Stacks the page header, the title when one is given, and the column header from the content
    // top; an index of -1 skips that band.
    void newPage(int title = -1)
    {
        m_doc.pages.emplace_back();
        m_y = m_area.top();
        m_flowOnPage = false;
        for (const int band : {m_pageHeader, title, m_columnHeader}) {
            if (band < 0)
                continue;
            const double height = m_doc.bands[size_t(band)].height();
            add(band, m_y, height);
            m_y += height;
        }
    }

    Document& m_doc;
    QRectF m_area;
    int m_pageHeader;
    int m_columnHeader;
    int m_pageFooter;
    double m_y = 0;
    bool m_flowOnPage = false;
};

/// Adds a band to the document unless it was left empty; returns its index or -1.
int keep(Document& doc, Band band)
{
    if (band.isEmpty())
        return -1;
    doc.bands.push_back(std::move(band));
    return int(doc.bands.size()) - 1;
}

QStringList texts(const std::vector<Cell>& cells)
{
    QStringList out;
    out.reserve(qsizetype(cells.size()));
    for (const Cell& c : cells)
        out << c.text;
    return out;
}

} // namespace

Document prepare(const Layout& layout, const db::Result& rows, const QDateTime& printedAt)
{
    Document doc;
    doc.name = layout.name();
    doc.setup = layout.pageSetup();
    doc.printedAt = printedAt;
    for (const Column& c : layout.columns())
        doc.table.titles << c.title;
    // Without rows, and when the layout does not print empty reports, the document keeps its name,
    // setup and column titles but has no bands and no pages.
    if (rows.empty() && !layout.printsWhenEmpty())
        return doc;

    const Context context{printedAt, rows.size()};
    // A capacity estimate only; push_back grows the vector past it when needed. Placements refer
    // to bands by index, not by address.
    doc.bands.reserve(size_t(rows.size()) * (layout.hasGroups() ? 2 : 1) + 8);
    // Fills a fresh band through one layout hook and keeps it only when it is not empty; returns
    // its index or -1.
    auto fill = [&](auto&& hook) {
        Band band;
        hook(band);
        return keep(doc, std::move(band));
    };
    // The repeating bands and the title are filled once, before any row, and reused by index on
    // every page.
    const int pageHeader = fill([&](Band& b) { layout.pageHeader(b, context); });
    const int columnHeader = fill([&](Band& b) { layout.columnHeader(b, context); });
    const int pageFooter = fill([&](Band& b) { layout.pageFooter(b, context); });
    const int title = fill([&](Band& b) { layout.title(b, context); });

    Paginator pages(doc, pageHeader, columnHeader, pageFooter);
    pages.startWithTitle(title);
    auto placeIfAny = [&](int band) {
        if (band >= 0)
            pages.place(band);
    };

    const CellMaker maker(layout.columns());
    Totals all;
    Totals group;
    QVariant currentKey;
    for (int i = 0; i < rows.size(); ++i) {
        const db::Row row = rows.row(i);
        if (layout.hasGroups()) {
            const QVariant key = layout.groupKey(row);
            // A group closes when the key differs from the previous row's. Its footer gets that
            // previous row and the group's totals before they are cleared, and then the new
            // group's header gets its first row.
            if (i == 0 || key != currentKey) {
                if (i > 0) {
                    const db::Row last = rows.row(i - 1);
                    placeIfAny(fill([&](Band& b) { layout.groupFooter(b, last, group); }));
                }
                group.clear();
                currentKey = key;
                placeIfAny(fill([&](Band& b) { layout.groupHeader(b, row); }));
            }
        }
        std::vector<Cell> cells = maker.cells(row);
        // The texts are taken before the cells move into the table, so the detail band shows the
        // same texts the exports write.
        const QStringList shown = texts(cells);
        doc.table.rows.push_back(std::move(cells));
        // Each row is added to both totals before its detail band, so a group footer's totals
        // include every row of that group.
        all.add(layout.sums(), row);
        group.add(layout.sums(), row);
        placeIfAny(fill([&](Band& b) { layout.detail(b, row, shown); }));
    }
    // The last group is never followed by a key change, so its footer is placed here.
    if (layout.hasGroups() && !rows.empty()) {
        const db::Row last = rows.row(rows.size() - 1);
        placeIfAny(fill([&](Band& b) { layout.groupFooter(b, last, group); }));
    }
    placeIfAny(fill([&](Band& b) { layout.summary(b, all, context); }));
    // Runs after every band is placed, so the footer reaches every page, the last one included.
    pages.finish();
    return doc;
}

} // namespace platform::report
