/*
 * Writes the lock switch straight to the first `system` row and mirrors it in the shared settings,
 * while a changed password is only hashed and held in m_fuggo_hash for the dialog to save.
 */
#include "kozos/JelszoKezeles.h"

#include "kozos/Jelszo.h"
#include "platform/ui/Messages.h"

namespace kozos {

namespace {
constexpr auto kVedelem =
    "UPDATE `system` SET KELLJELSZO = ?, JELSZO = ? ORDER BY id LIMIT 1";
} // namespace

void JelszoKezeles::vedelem(bool be)
{
    // Switching on always stores the initial password given at construction, not any pending new
    // one.
    const QString tarolt = be ? Jelszo::hashKeszit(m_kezdeti) : QString();
    m_db.exec(QString::fromLatin1(kVedelem), {be, tarolt});
    m_b.tarolt_jelszo = tarolt;
    // A new password accepted before the switch must not come back with the save.
    m_fuggo_hash.reset();
    platform::ui::info(be ? QStringLiteral(" A jelszós védelem kiélesitve. ")
                          : QStringLiteral(" A jelszós védelem törölve. "));
}

bool JelszoKezeles::regiJelszoEllenorzese(const QString& regi)
{
    if (Jelszo::egyezik(regi, m_b.tarolt_jelszo))
        return true;
    platform::ui::warning(QStringLiteral("Hibásan irta be az eddig érvényes jelszót"));
    return false;
}

bool JelszoKezeles::jelszoCsere(const QString& regi, const QString& uj, const QString& ujra)
{
    // A mismatch between the two new entries gets the same message as a wrong old password.
    if (!Jelszo::egyezik(regi, m_b.tarolt_jelszo) || uj != ujra) {
        platform::ui::warning(QStringLiteral("Hibás a régi jelszó, csere megtagadva."));
        return false;
    }
    m_fuggo_hash = Jelszo::hashKeszit(uj);
    m_b.megadott_jelszo = uj;
    platform::ui::info(QStringLiteral("Az uj jelszó elfogadva."));
    return true;
}

} // namespace kozos
