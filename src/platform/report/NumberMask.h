#pragma once

#include <QString>

namespace platform::report {

/// A number format of the print layouts, parsed once and applied to many values. Every print
/// shows numbers the Hungarian way, decided here: a decimal comma and thousands grouped by a
/// blank, whatever characters the mask uses for them.
///
/// Picture masks: `0` is a digit that always prints, `#` a digit that prints only when needed;
/// a blank or a `,` among the integer digits groups the integer part by threes
/// ("### ### ##0.00" and "###,###,##0.00" both give "1 234 567,89").
/// `.` stands for the decimal sign, followed by the decimal places (`0` always printed, `#`
/// left off when it would be a trailing zero). A point without decimal places prints only as
/// the whole-amount sign ",-" ("### ##0.- Ft" gives "1 234,- Ft"; "##0. Ft" gives "1 234 Ft").
/// Every other character before and after the digits is copied ("( HUF )", " Ft", " óra").
///
/// Printf masks "%W.DN" (and "%W.DF" without grouping): D decimals (2 when left off),
/// thousands grouped by blanks, padded with blanks on the left to W characters ("%-W.DN" on
/// the right).
///
/// Values are rounded half to even to the mask's decimals; a negative value gets "-" before
/// its first digit, and a value that rounds to zero prints without sign.
class NumberMask {
public:
    explicit NumberMask(const QString& mask);

    QString format(double value) const;
    const QString& mask() const { return m_mask; }
    int decimals() const { return m_maxDecimals; }
    bool grouped() const { return m_grouped; }

private:
    void parsePrintf(const QString& mask);
    void parsePicture(const QString& mask);

    QString m_mask;
    QString m_prefix;
    QString m_suffix;
    bool m_grouped = false;
    int m_minIntegerDigits = 1;
    int m_minDecimals = 0;
    int m_maxDecimals = 0;
    bool m_wholeSign = false;
    int m_width = 0; ///< negative: padded on the right
};

/// Formats one value with a mask (see NumberMask).
QString formatNumber(double value, const QString& mask);

} // namespace platform::report
