#pragma once

#include "platform/report/Band.h"
#include "platform/report/PageSetup.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

/// One cell of the exported table: the text as printed, and the number behind it for
/// columns printed with a number mask (written as a number into spreadsheets).
struct Cell {
    QString text;
    double number = 0;
    bool numeric = false;
    int decimals = 0;
};

/// The detail rows of a report with their column titles, as the exports write them.
struct Table {
    QStringList titles;
    std::vector<std::vector<Cell>> rows;
};

/// A band placed on a page: which band of Document::bands, and its top in mm from the
/// sheet's top edge.
struct Placement {
    int band = 0;
    double top = 0;
    /// How much of the band shows; less than its height when cut at the page footer.
    double visible = 0;
};

struct Page {
    std::vector<Placement> placements;
};

/// A prepared report: its bands broken into pages, ready for the preview, the printer,
/// a PDF file and the exports.
struct Document {
    QString name;
    /// The name a saved copy proposes, without its extension (a document's number, as its
    /// files are named); empty: the report's name.
    QString fileName;
    PageSetup setup;
    QDateTime printedAt;
    std::vector<Band> bands;
    std::vector<Page> pages;
    Table table;

    int pageCount() const { return int(pages.size()); }
};

} // namespace platform::report
