/*
 * Converts between C++ values and the text forms of XML schema booleans, 32-bit signed and
 * unsigned integers, decimals and dates. Each reader collapses white space with
 * QString::simplified and checks the whole text against an anchored regular expression. It then
 * converts and range-checks, throwing ConversionError that quotes the original text on any
 * failure. Writers produce forms the readers accept.
 */
#include "platform/xml/XmlValues.h"

#include "platform/text/Numbers.h"
#include "platform/xml/XmlError.h"

#include <QRegularExpression>

#include <limits>

namespace platform::xml::values {

namespace {

[[noreturn]] void refuse(const char* kind, const QString& text)
{
    throw ConversionError(QStringLiteral("\"%1\" is not a valid %2")
                              .arg(text, QLatin1String(kind))
                              .toStdString());
}

QString collapsed(const QString& text)
{
    return text.simplified();
}

// Both integer readers use this helper. For example, parseUnsigned on " 4294967296 " collapses to
// ten digits, matches the form and converts, but exceeds high and is refused; "-1" is refused
// earlier by the unsigned form.
qint64 parseWhole(const QString& text, const char* kind, const QRegularExpression& form,
                  qint64 low, qint64 high)
{
    const QString t = collapsed(text);
    // at most 18 digits so the conversion itself cannot overflow
    if (!form.match(t).hasMatch() || t.size() > 19)
        refuse(kind, text);
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < low || v > high)
        refuse(kind, text);
    return v;
}

} // namespace

QString formatBoolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool parseBoolean(const QString& text)
{
    const QString t = collapsed(text);
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    refuse("boolean", text);
}

QString formatInteger(qint32 value)
{
    return QString::number(value);
}

qint32 parseInteger(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+$"));
    return qint32(parseWhole(text, "integer", form, std::numeric_limits<qint32>::min(),
                             std::numeric_limits<qint32>::max()));
}

QString formatUnsigned(quint32 value)
{
    return QString::number(value);
}

quint32 parseUnsigned(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\+?[0-9]+$"));
    return quint32(
        parseWhole(text, "unsigned integer", form, 0, std::numeric_limits<quint32>::max()));
}

QString formatDecimal(double value, int maxDecimals, int minDecimals)
{
    // Adding 0.0 turns a negative zero into positive zero. A text that still prints as "-0.00" is
    // caught below by its sign and zero value.
    const double rounded = platform::roundHalfEven(value, maxDecimals) + 0.0;
    QString s = QString::number(rounded, 'f', maxDecimals);
    if (s.startsWith(u'-') && s.toDouble() == 0)
        s.remove(0, 1);
    const qsizetype point = s.indexOf(u'.');
    if (point < 0)
        return s;
    // Trailing zeros are dropped only down to minDecimals: "12.500" with minDecimals 1 becomes
    // "12.5", and "3.000" with 0 becomes "3." and then "3".
    while (s.size() > point + 1 + minDecimals && s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

double parseDecimal(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString t = collapsed(text);
    if (!form.match(t).hasMatch())
        refuse("decimal", text);
    return t.toDouble();
}

QString formatDate(const QDate& value)
{
    if (!value.isValid())
        throw ConversionError("an invalid date has no written form");
    return value.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString t = collapsed(text);
    // The form fixes only the digit layout. QDate rejects a day that does not exist, such as day
    // 30 of February, leaving d invalid so it is refused.
    const QDate d = form.match(t).hasMatch() ? QDate::fromString(t, QStringLiteral("yyyy-MM-dd"))
                                             : QDate();
    if (!d.isValid())
        refuse("date", text);
    return d;
}

} // namespace platform::xml::values
