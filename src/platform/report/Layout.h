#pragma once

#include "platform/db/Result.h"
#include "platform/report/Band.h"
#include "platform/report/PageSetup.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform::report {

/// One column of a list: its title in the column header and the exports, where its cell
/// stands in the detail band, and what it shows of a row.
struct Column {
    QString title = {};
    double left = 0;   ///< mm from the band's left edge
    double width = 20; ///< mm
    QString field = {}; ///< the row's column, when there is no `value` function
    std::function<QVariant(const db::Row&)> value = {};
    /// A NumberMask for numbers; empty: the value as text (dates as "yyyy.MM.dd.").
    QString mask = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

/// A running sum kept per group and for the whole report.
struct Sum {
    QString name;
    std::function<double(const db::Row&)> value;

    /// The sum of a numeric column of the rows (NULL and empty count as 0).
    static Sum of(const QString& field);
};

/// The sums of a group or of the whole report, by name; unknown names give 0.
class Totals {
public:
    double operator[](const QString& name) const { return m_values.value(name); }
    int count() const { return m_count; }
    void add(const std::vector<Sum>& sums, const db::Row& row);
    void clear();

private:
    QHash<QString, double> m_values;
    int m_count = 0;
};

/// What every band of one report shares.
struct Context {
    QDateTime printedAt;
    int rowCount = 0;
};

/// A print layout: a small class that fills bands from rows (see prepare() in Engine.h).
/// Bands come in this order: page header (every page), title (first page), column header
/// (every page), group header, detail (one per row), group footer, summary (last page),
/// page footer (bottom of every page). A band left with no height and no content is skipped.
class Layout {
public:
    virtual ~Layout() = default;

    /// The report's name: the preview's title and the saved files' suggested name.
    virtual QString name() const = 0;
    virtual PageSetup pageSetup() const { return {}; }
    /// Whether a report without rows still prints its headers, footers and summary.
    virtual bool printsWhenEmpty() const { return true; }

    virtual void pageHeader(Band&, const Context&) const {}
    virtual void title(Band&, const Context&) const {}
    /// Default: the column titles in bold with a line under them.
    virtual void columnHeader(Band& band, const Context&) const;
    /// Default: the columns' cells on one line. `cells` are the row's texts, as exported.
    virtual void detail(Band& band, const db::Row& row, const QStringList& cells) const;
    /// Groups: rows with the same key form a group; the rows must come sorted by it.
    virtual bool hasGroups() const { return false; }
    virtual QVariant groupKey(const db::Row&) const { return {}; }
    virtual void groupHeader(Band&, const db::Row& /*first*/) const {}
    virtual void groupFooter(Band&, const db::Row& /*last*/, const Totals& /*group*/) const {}
    virtual void summary(Band&, const Totals&, const Context&) const {}
    virtual void pageFooter(Band&, const Context&) const {}

    const std::vector<Column>& columns() const { return m_columns; }
    const std::vector<Sum>& sums() const { return m_sums; }
    /// Width of the printable area in mm.
    double contentWidth() const { return pageSetup().contentRect().width(); }

protected:
    void setColumns(std::vector<Column> columns) { m_columns = std::move(columns); }
    void setSums(std::vector<Sum> sums) { m_sums = std::move(sums); }
    void setRowHeight(double mm) { m_rowHeight = mm; }
    double rowHeight() const { return m_rowHeight; }

private:
    std::vector<Column> m_columns;
    std::vector<Sum> m_sums;
    double m_rowHeight = 5;
};

} // namespace platform::report
