#pragma once

#include "platform/text/ControlChars.h"

#include <QString>

namespace nav {

/// A text value of an export file: trimmed, control characters dropped (they would make the
/// file ill-formed), cut to `maxHossz` characters when that is given (before escaping: a
/// schema counts characters of the value) and the five XML entities escaped.
inline QString exportSzoveg(const QString& s, qsizetype maxHossz = -1)
{
    QString tiszta = platform::withoutControlChars(s, platform::LineBreaks::Drop).trimmed();
    if (maxHossz >= 0 && tiszta.size() > maxHossz)
        tiszta = tiszta.left(maxHossz).trimmed();
    return tiszta.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

} // namespace nav
