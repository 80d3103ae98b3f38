#pragma once

#include <QDate>
#include <QString>

namespace platform {

/// The process-wide short date format; the program forces "yyyy.MM.dd." at start.
QString dateFormat();
void setDateFormat(const QString& format);

/// A date as text in the format in effect ("2026.12.14."); an invalid date gives "".
QString dateText(const QDate& date);
/// Parses a date written in the format in effect (the final "." may be left off).
QDate parseDate(const QString& text);

} // namespace platform
