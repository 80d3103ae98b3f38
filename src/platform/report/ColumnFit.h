#pragma once

#include "platform/report/Band.h"
#include "platform/report/Layout.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

/// A column to be sized to what it holds: `column` gives its title, value, mask and
/// alignment (its left and width are set by fitColumns); `sample` is the longest content the
/// column is made for. Columns without a sample share the width that the others leave.
struct ColumnPlan {
    Column column;
    QString sample = {};
};

/// How a table sized by fitColumns is written: the titles' and the cells' styles (their
/// horizontal alignment comes from each column), the gap between two columns and a little
/// room over the measured widths, which are exact.
struct TableStyle {
    TextStyle title;
    TextStyle cell;
    double gap = 1.0;
    double slack = 0.4;

    /// Bold titles standing on the rule, cells from the top; both wrap.
    static TableStyle of(double titlePointSize, double cellPointSize);
    /// The title's style for a column of this alignment.
    TextStyle titleFor(Qt::Alignment alignment) const;
    /// The cells' style for a column of this alignment.
    TextStyle cellFor(Qt::Alignment alignment) const;
};

/// The widest amount a money column is made for, in its NumberMask: near a billion, negative
/// (a storno). Longer amounts are not expected on one line.
QString amountSample(const QString& mask);

/// The widest part of a title that has to stay on one line: a word, or a whole line that
/// begins with "(" (a unit label such as "( EUR )").
double titleWidth(const QString& title, const TextStyle& style);

/// Lays the columns side by side from 0 across `width` mm, each as wide as its widest title
/// part and its sample in the print's font; the columns without a sample share the rest
/// (never narrower than their titles). Longer contents wrap in drawCells.
std::vector<Column> fitColumns(std::vector<ColumnPlan> plans, const TableStyle& style,
                               double width);

/// Writes the columns' titles at `top`, wrapped at their blanks and standing on one line
/// across; returns the height they take.
double drawTitles(Band& band, const std::vector<Column>& columns, const TableStyle& style,
                  double top = 0);
/// Writes a row's cells at `top`, each wrapped inside its column; returns the height of the
/// tallest cell.
double drawCells(Band& band, const std::vector<Column>& columns, const QStringList& cells,
                 const TableStyle& style, double top = 0);

} // namespace platform::report
