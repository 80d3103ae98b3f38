#pragma once

#include "platform/report/Band.h"

#include <QFont>
#include <QString>

namespace platform::report {

/// The font a text style is drawn in.
QFont fontOf(const TextStyle& style);

/// How much room a text takes in a style, in mm, measured as the printer and the PDF
/// writer draw it: what a layout needs to make a column fit its content.
double textWidth(const QString& text, const TextStyle& style);
/// The height of one line of the style.
double lineHeight(const TextStyle& style);
/// The lines a text takes wrapped into a width as the renderer wraps it (at blanks, a word
/// too long for the width anywhere; "\n" starts a new line).
int lineCount(const QString& text, const TextStyle& style, double widthMm);

} // namespace platform::report
