/*
 * Selects vehicles by the chosen expiry column, which fills both %1 uses while the dates are bound
 * as parameters; a NULL expiry fails BETWEEN, so those vehicles drop out.
 */
#include "documents/LejaratLista.h"

namespace documents {

LejaratLista::LejaratLista(platform::db::Connection& db) : m_db(db)
{
}

platform::db::Result LejaratLista::autok(Lejarat lejarat, const QDate& tol, const QDate& ig)
{
    static constexpr auto kAutok =
        "SELECT KOD, NEV, GYARTMANY, %1 AS lejarat, TULAJKOD FROM auto "
        "WHERE %1 BETWEEN ? AND ? ORDER BY KOD, id";
    const QString oszlop = lejarat == Lejarat::Zoldkartya ? QStringLiteral("ZOLD_LEJAR")
                                                          : QStringLiteral("MUSZAK_LEJ");
    return m_db.select(QString::fromLatin1(kAutok).arg(oszlop), {tol, ig});
}

} // namespace documents
