/*
 * Keeps the date format in one function-local static that dateText and parseDate read;
 * setDateFormat replaces it for every later call of either.
 */
#include "platform/text/Dates.h"

namespace platform {

namespace {
QString& format()
{
    static QString f = QStringLiteral("yyyy.MM.dd.");
    return f;
}
} // namespace

QString dateFormat()
{
    return format();
}

void setDateFormat(const QString& f)
{
    format() = f;
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(format()) : QString();
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, format());
    // A text without the format's final "." fails the first parse and is retried against the
    // format minus that character.
    if (!d.isValid() && format().endsWith(u'.'))
        d = QDate::fromString(t, format().chopped(1));
    return d;
}

} // namespace platform
