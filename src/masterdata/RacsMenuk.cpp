/*
 * Lists the grid context menus as caption, shortcut and command triples; entries with P::Nincs
 * carry no command.
 */
#include "masterdata/RacsMenuk.h"

#include "platform/text/Utf8.h"

namespace masterdata {

namespace {
using platform::u8;
using P = RacsParancs;
} // namespace

QList<RacsMenuPont> sorosRacsMenu()
{
    // The order entry has no shortcut.
    return {{u8("Törlés"), QStringLiteral("Alt+Del"), P::Torles},
            {u8("Uj tétel "), QStringLiteral("Ins"), P::Uj},
            {u8("Módositás"), QStringLiteral("Alt+M"), P::Javitas},
            {u8("Rendezettség "), {}, P::Nincs}};
}

// The new and delete entries have the towns' captions; the modify entry does nothing here.
QList<RacsMenuPont> kodlistaRacsMenu()
{
    // Unlike sorosRacsMenu, the new entry comes first and the modify entry carries no command.
    return {{u8("Uj tétel "), QStringLiteral("Ins"), P::Uj},
            {u8("Törlés"), QStringLiteral("Alt+Del"), P::Torles},
            {u8("Módositás"), QStringLiteral("Alt+M"), P::Nincs},
            {u8("Kilépés visszatérő értékkel"), QStringLiteral("Return"), P::KilepesKoddal},
            {u8("Kilépés érvénytelen adattal"), QStringLiteral("Esc"), P::KilepesErvenytelen}};
}

// The delete caption comes from the caller. When nyomtat is false, the print entry stays in the
// list with no command, like the narrowing-expression entry.
QList<RacsMenuPont> teljesRacsMenu(const QString& torles, bool nyomtat)
{
    return {{u8("Adatsor módositása"), QStringLiteral("Alt+M"), P::Javitas},
            {u8("Uj ügyfél felvétele"), QStringLiteral("Ins"), P::Uj},
            {torles, QStringLiteral("Alt+Del"), P::Torles},
            {u8("Keresés"), QStringLiteral("Alt+K"), P::Kereses},
            {u8("Szükitő kifejezésités"), QStringLiteral("Alt+S"), P::Nincs},
            {u8("Rendezettség kod Szerinti"), QStringLiteral("Alt+R"), P::RendKod},
            {u8("Rendezettség NÉV szerinti"), QStringLiteral("Alt+N"), P::RendNev},
            {u8("Nyomtatás"), QStringLiteral("Alt+P"), nyomtat ? P::Nyomtatas : P::Nincs}};
}

} // namespace masterdata
