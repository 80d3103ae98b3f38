/*
 * Builds the month and year choices and the date bounds of an export period; each function stands
 * alone and keeps no state.
 */
#include "nav/ExportIdoszak.h"

namespace nav {

QStringList ExportIdoszak::honapBejegyzesek()
{
    return {QStringLiteral("01 Január"),     QStringLiteral("02 Február"),
            QStringLiteral("03 Március"),    QStringLiteral("04 Április "),
            QStringLiteral("05 Május"),      QStringLiteral("06 Junius"),
            QStringLiteral("07 Julius"),     QStringLiteral("08 Augusztus"),
            QStringLiteral("09 Szeptember"), QStringLiteral("10 Október"),
            QStringLiteral("11 November"),   QStringLiteral("12 December"),
            QString()};
}

ExportIdoszak ExportIdoszak::honap(int ev, int honap)
{
    // A month outside 1-12 gives an invalid first day, so the default period with two null dates
    // comes back.
    const QDate elso(ev, honap, 1);
    if (!elso.isValid())
        return {};
    // One month on, minus a day, gives the last day: 2024-02-01 goes to 2024-03-01, then
    // 2024-02-29.
    return {elso, elso.addMonths(1).addDays(-1)};
}

ExportIdoszak ExportIdoszak::ev(int ev)
{
    return {QDate(ev, 1, 1), QDate(ev, 12, 31)};
}

QStringList ExportIdoszak::evek(const QDate& ma)
{
    QStringList lista;
    for (int ev = 1998; ev <= ma.year(); ++ev)
        lista << QString::number(ev);
    return lista;
}

QString ExportIdoszak::tomorDatum(const QDate& datum)
{
    return datum.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace nav
