/*
 * Lists the articles with nonzero stock, putting the chosen price column into both %1 uses; ertek
 * counts a missing price as zero, while ar stays empty.
 */
#include "documents/KeszletLista.h"

namespace documents {

KeszletLista::KeszletLista(platform::db::Connection& db) : m_db(db)
{
}

platform::db::Result KeszletLista::cikkek(Ar ar, bool abc)
{
    static constexpr auto kCikkek =
        "SELECT KOD, NEV, ITJSZTJ, KESZLET, MEGYSEG, %1 AS ar, KESZLET * COALESCE(%1, 0) AS ertek "
        "FROM cikktorzs WHERE KESZLET <> 0 ORDER BY %2";
    const QString ar_oszlop =
        ar == Ar::Beszerzesi ? QStringLiteral("BESZAR") : QStringLiteral("ELADAR");
    // id ends each order, so ties between equal names or codes keep a stable order.
    QString rend = QStringLiteral("id");
    if (abc)
        rend = QStringLiteral("NEV, KOD, id");
    else if (ar == Ar::Beszerzesi)
        rend = QStringLiteral("KOD, id");
    return m_db.select(QString::fromLatin1(kCikkek).arg(ar_oszlop, rend));
}

} // namespace documents
