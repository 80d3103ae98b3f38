/*
 * Converts numbers between stored values, typed text and displayed text. roundHalfEven does the
 * rounding for formatNumber. asFlag and asNumber read QVariant values leniently, giving false or 0
 * for null or unreadable input. parseNumber accepts either decimal sign and rejects anything
 * except digits, one point and signs.
 */
#include "platform/text/Numbers.h"

#include <QLocale>

#include <cmath>

namespace platform {

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double down = std::floor(scaled);
    // A tie within binary noise (2.675 * 100 = 267.49999...) still counts as a tie.
    if (std::fabs(scaled - down - 0.5) < 1e-7)
        return (std::fmod(down, 2.0) == 0.0 ? down : down + 1.0) / scale;
    // Only non-ties get here, so std::round's halves-away-from-zero rule never applies.
    return std::round(scaled) / scale;
}

bool asFlag(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        bool ok = false;
        // Numeric text is tried first, so "0" gives false and "2" gives true before the word list
        // is checked.
        const double d = t.toDouble(&ok);
        if (ok)
            return d != 0;
        return t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0
               || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
               || t.compare(QLatin1String("I"), Qt::CaseInsensitive) == 0
               || t.compare(QLatin1String("Igen"), Qt::CaseInsensitive) == 0;
    }
    return value.toDouble() != 0;
}

double asNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString
                         ? value.toString().trimmed().replace(u',', u'.').toDouble(&ok)
                         : value.toDouble(&ok);
    return ok ? d : 0;
}

QString formatNumber(double value, int decimals, bool grouped)
{
    QLocale hu(QLocale::Hungarian);
    if (!grouped)
        hu.setNumberOptions(QLocale::OmitGroupSeparator);
    double v = decimals < 0 ? value : roundHalfEven(value, decimals);
    // The equality also catches -0.0, which rounding can produce: -0.001 at 2 decimals scales to
    // -0.1, and std::round gives -0.0.
    if (v == 0)
        v = 0.0; // no "-0,00"
    // FloatingPointShortest writes the fewest digits that read back as the same double.
    QString s = decimals < 0 ? hu.toString(v, 'f', QLocale::FloatingPointShortest)
                             : hu.toString(v, 'f', decimals);
    // Qt's Hungarian group separator is a no-break blank; a plain blank reads and types the same.
    s.replace(QChar(0x00A0), u' ');
    return s;
}

std::optional<double> parseNumber(const QString& text)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        t.append(c == u',' ? u'.' : c);
    }
    // After commas become points, "1,234.5" has two points and is rejected, just like "1.2.3".
    if (t.isEmpty() || t.count(u'.') > 1)
        return std::nullopt;
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+'))
            return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace platform
