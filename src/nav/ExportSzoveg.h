#pragma once

#include <QString>

namespace nav {

/// A text value of an export file: trimmed, control characters dropped (they would make the
/// file ill-formed) and the five XML entities escaped.
inline QString exportSzoveg(const QString& s)
{
    QString tiszta;
    tiszta.reserve(s.size());
    for (const QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            tiszta += c;
    }
    return tiszta.trimmed().toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

} // namespace nav
