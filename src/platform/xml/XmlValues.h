#pragma once

#include <QDate>
#include <QString>

namespace platform::xml {

/// The written and read forms of the typed values of XML schema data. Readers take the text
/// with its surrounding white space collapsed, as the schema types do, and throw
/// ConversionError for an empty text or anything that is not a literal of the kind.
namespace values {

/// "true" or "false".
QString formatBoolean(bool value);
/// "true", "false", "1" or "0".
bool parseBoolean(const QString& text);

/// Decimal digits with a leading "-" when negative.
QString formatInteger(qint32 value);
/// An optional sign and decimal digits within the signed 32-bit range.
qint32 parseInteger(const QString& text);

QString formatUnsigned(quint32 value);
/// Decimal digits (an optional "+") within the unsigned 32-bit range.
quint32 parseUnsigned(const QString& text);

/// Rounded to maxDecimals places, halves to even, trailing zeros dropped down to minDecimals;
/// a point as separator, never "-0".
QString formatDecimal(double value, int maxDecimals, int minDecimals);
/// An optional sign, digits and an optional point with digits (no exponent, no comma).
double parseDecimal(const QString& text);

/// yyyy-MM-dd; an invalid date is refused with ConversionError.
QString formatDate(const QDate& value);
/// yyyy-MM-dd of an existing day.
QDate parseDate(const QString& text);

} // namespace values

} // namespace platform::xml
