/*
 * Decides from a log row's result_kod and tranzakction_id whether its invoice may be submitted,
 * returning the refusal text or an empty string.
 */
#include "nav/UjrakuldesTilalom.h"

#include "platform/text/Utf8.h"

namespace nav {

namespace {

using platform::u8;

constexpr auto kMarBekuldott = "Már korábban beküldött vagy feldolgozás alatt álló számla.\r"
                               "Nem lehet ismételten beküldeni.";
constexpr auto kOlvassaKi =
    "\r[Számla NAV státuszának lekérdezése] gomb segitségével ki kell olvasni az eredményt.";

} // namespace

QString UjrakuldesTilalom::ok(const platform::db::Row& naploSor)
{
    const QString eredmeny = naploSor.text(QStringLiteral("result_kod")).trimmed();
    const QString tranzakcio = naploSor.text(QStringLiteral("tranzakction_id")).trimmed();
    // Any result beginning with "Rendben", or exactly "Befogadva", counts as already accepted.
    if (eredmeny.startsWith(u8("Rendben")) || eredmeny == u8("Befogadva"))
        return u8(kMarBekuldott);
    // Still being processed: a second submission would be a duplicate; its status is asked.
    const bool folyamatban = eredmeny == u8("Feldolgozás alatt") || eredmeny == u8("Eltárolva");
    // A transaction id with no result means the invoice was sent but never read back. Other
    // results, such as "Elutasítva" or "Hiba!", fall through to an empty refusal.
    if ((eredmeny.isEmpty() && !tranzakcio.isEmpty()) || folyamatban)
        return u8(kMarBekuldott) + u8(kOlvassaKi);
    return {};
}

} // namespace nav
