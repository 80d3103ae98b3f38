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

} // namespace reportfiles
