#pragma once

#include "report_files.h"

#include "platform/report/Document.h"

#include <QStringList>

/// Checks of a printed report read back from its PDF with the words' positions.
namespace reportfiles {

/// Words as they read, line by line (a line's words share their top within half a mm).
QList<PdfWord> inReadingOrder(QList<PdfWord> words);

/// What a printed page shows broken, one line per fault: a text the layout drew whose words
/// cross the edge of its box, or do not read as the text (blanks aside), or a word that
/// would fit its box but is broken (other than after a hyphen); a number (right-aligned,
/// beginning with a digit or a sign) not on one line. Empty when every text of the page
/// stands whole in its own box.
QStringList textsNotWhole(const platform::report::Document& doc, int page,
                          const QList<PdfWord>& words);

/// The column headings of the report's table with a word wider than its column on a screen
/// (the preview), a printer or the PDF, 72 to 1200 dpi: a device of another resolution than
/// the one the columns were measured on must not break a heading inside a word either. One
/// line per word and resolution; empty when every heading word fits its column everywhere.
QStringList headingWordsTooWide(const platform::report::Document& doc);

} // namespace reportfiles
