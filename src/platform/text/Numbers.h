#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace platform {

/// Rounds to `decimals` places, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value, int decimals = 0);

/// A stored switch: a non-zero number, or a text "1", "T", "True", "I" or "Igen".
bool asFlag(const QVariant& value);

/// A stored number; null, empty or non-numeric text gives 0.
double asNumber(const QVariant& value);

/// A number as the user sees it: Hungarian decimal comma, `decimals` places (-1: as many as
/// the value needs, none for a whole number), thousands grouped by a blank when `grouped`.
/// Every window shows numbers through this, so "0,5" and "1 234,00" look the same everywhere.
QString formatNumber(double value, int decimals = 2, bool grouped = false);

/// A number the user typed: either "," or "." as the decimal sign, blanks (also the
/// no-break blanks of a grouped number) ignored, a leading sign allowed. Empty when the
/// text is not a number (an empty text included).
std::optional<double> parseNumber(const QString& text);

} // namespace platform
