/*
 * Keeps the main window's toggles in step with both the settings object and the lowest-id row of
 * `system1`. Each write first makes sure that row exists, then updates the database, then the
 * in-memory setting.
 */
#include "app/FooldalMuveletek.h"

#include "kozos/InternetAllapot.h"

namespace app {

void FooldalMuveletek::system1SorBiztositasa()
{
    // An UPDATE with LIMIT 1 on an empty table changes nothing, so a row is inserted first.
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM system1")).toInt() == 0)
        m_db.exec(QStringLiteral("INSERT INTO system1 (STRING1) VALUES (NULL)"));
}

bool FooldalMuveletek::grafikaValtas()
{
    system1SorBiztositasa();
    const bool be = !m_b.grafika_be;
    m_db.exec(QStringLiteral("UPDATE system1 SET SZORZO1 = ? ORDER BY id LIMIT 1"), {be ? 1 : 0});
    m_b.grafika_be = be;
    return be;
}

void FooldalMuveletek::stilusMentes(const QString& nev)
{
    system1SorBiztositasa();
    const QString tiszta = nev.trimmed();
    m_db.exec(QStringLiteral("UPDATE system1 SET STRING1 = ? ORDER BY id LIMIT 1"), {tiszta});
    m_b.stilus_nev = tiszta;
}

QString FooldalMuveletek::internetValtas()
{
    // The value is flipped before the check, so the check sees the new state.
    m_b.internet_tiltva = !m_b.internet_tiltva;
    kozos::InternetAllapot::ellenorzes(m_b);
    return m_b.internet_tiltva ? QStringLiteral("Internet engedélyezése")
                               : QStringLiteral("Internet letíltása");
}

} // namespace app
