/*
 * Builds inclusive date ranges by taking the first day and stepping whole months forward, then one
 * day back.
 */
#include "kozos/Datumtartomany.h"

#include <algorithm>

namespace kozos {

Datumtartomany Datumtartomany::evEgesze(int ev)
{
    return {QDate(ev, 1, 1), QDate(ev, 12, 31)};
}

Datumtartomany Datumtartomany::honap(int ev, int honap)
{
    const QDate tol(ev, honap, 1);
    // February 2024: 2024-02-01 plus one month minus a day gives 2024-02-29.
    return {tol, tol.addMonths(1).addDays(-1)};
}

Datumtartomany Datumtartomany::negyedev(int ev, int negyedev)
{
    const QDate tol(ev, (negyedev - 1) * 3 + 1, 1);
    return {tol, tol.addMonths(3).addDays(-1)};
}

QStringList Datumtartomany::evek(const QDate& ma)
{
    QStringList lista;
    const int utolso = std::max(2030, ma.year() + 5);
    for (int ev = 1998; ev <= utolso; ++ev)
        lista << QString::number(ev);
    return lista;
}

} // namespace kozos
