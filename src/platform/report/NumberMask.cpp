/*
 * Parses a print mask once into a prefix, a suffix, digit counts, grouping and padding, then
 * formats values from those fields alone. A mask starting with % goes to the printf reader and any
 * other mask to the picture reader. format() rounds, trims and pads the digits, then writes them
 * with a comma and a blank whatever the mask used.
 */
#include "platform/report/NumberMask.h"

#include "platform/text/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace platform::report {

namespace {

constexpr QChar kDecimalSign = u',';
constexpr QChar kGroupSeparator = u' ';

bool isDigitPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

bool isGroupSeparator(QChar c)
{
    return c == u' ' || c == u',';
}

// Inserts the separator wherever the count of digits to the right is a multiple of three: 1234567
// gives 1 234 567.
QString groupByThrees(const QString& digits, QChar separator)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

NumberMask::NumberMask(const QString& mask) : m_mask(mask)
{
    if (mask.startsWith(u'%'))
        parsePrintf(mask);
    else
        parsePicture(mask);
}

void NumberMask::parsePrintf(const QString& mask)
{
    static const QRegularExpression form(QStringLiteral("^%(-?)(\\d*)(?:\\.(\\d+))?([NnFf])$"));
    const QRegularExpressionMatch m = form.match(mask);
    if (!m.hasMatch()) {
        // Not a mask we know: print the number plainly with two decimals rather than fail.
        m_minDecimals = m_maxDecimals = 2;
        return;
    }
    const int width = m.captured(2).toInt();
    // A leading minus makes the width negative, which format() reads as padding on the right: %-8F
    // gives width -8 with two decimals.
    m_width = m.captured(1).isEmpty() ? width : -width;
    m_minDecimals = m_maxDecimals = m.captured(3).isEmpty() ? 2 : m.captured(3).toInt();
    if (m.captured(4).compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        m_grouped = true;
}

void NumberMask::parsePicture(const QString& mask)
{
    const int n = int(mask.size());
    int i = 0;
    while (i < n && !isDigitPlace(mask[i]))
        ++i;
    m_prefix = mask.left(i);
    // Starts at zero because each 0 among the integer digits adds one; a mask with no digit places
    // at all keeps one required digit.
    m_minIntegerDigits = i < n ? 0 : 1;
    while (i < n) {
        const QChar c = mask[i];
        if (isDigitPlace(c)) {
            if (c == u'0')
                ++m_minIntegerDigits;
            ++i;
        } else if (isGroupSeparator(c) && i + 1 < n && isDigitPlace(mask[i + 1])) {
            m_grouped = true;
            ++i;
        } else {
            break;
        }
    }
    if (i < n && mask[i] == u'.') {
        ++i;
        while (i < n && isDigitPlace(mask[i])) {
            if (mask[i] == u'0')
                m_minDecimals = m_maxDecimals + 1;
            ++m_maxDecimals;
            ++i;
        }
        // The minus is not consumed, so it stays in the suffix after the comma: ##0.- gives 12,-.
        m_wholeSign = m_maxDecimals == 0 && i < n && mask[i] == u'-';
    }
    m_suffix = mask.mid(i);
}

QString NumberMask::format(double value) const
{
    if (!std::isfinite(value))
        return {};
    const double rounded = roundHalfEven(value, m_maxDecimals);
    const bool negative = rounded < 0;
    // The digits come from the absolute value; the sign goes in separately between the prefix and
    // the digits, so grouping never sees it.
    const QString plain = QString::number(std::fabs(rounded), 'f', m_maxDecimals);
    const qsizetype point = plain.indexOf(u'.');
    QString integer = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    while (fraction.size() > m_minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // With no required integer digit, a zero integer part disappears: #.00 formats 0.5 as ,50.
    if (integer == QLatin1String("0") && m_minIntegerDigits == 0)
        integer.clear();
    if (integer.size() < m_minIntegerDigits)
        integer = QString(m_minIntegerDigits - integer.size(), u'0') + integer;
    if (m_grouped)
        integer = groupByThrees(integer, kGroupSeparator);

    QString out = m_prefix;
    if (negative)
        out += u'-';
    out += integer;
    if (!fraction.isEmpty())
        out += kDecimalSign + fraction;
    else if (m_wholeSign)
        out += kDecimalSign;
    out += m_suffix;
    if (m_width > 0 && out.size() < m_width)
        out = QString(m_width - out.size(), u' ') + out;
    else if (m_width < 0 && out.size() < -m_width)
        out += QString(-m_width - out.size(), u' ');
    return out;
}

QString formatNumber(double value, const QString& mask)
{
    // Parses the mask anew on each call.
    return NumberMask(mask).format(value);
}

} // namespace platform::report
