/*
 * Binds seven report actions to the main menu. Each action takes a date range from the shared
 * dialog and an employee or article from a register picker. It then queries the rows through the
 * main window's connection, builds a printable document from them and shows it in the list preview
 * at the configured zoom. A cancelled pick returns before any query; the date dialog has no cancel
 * path here.
 */
#include "app/windows/ElszamolasBekotes.h"

#include "app/windows/Fooldal.h"
#include "app/windows/MenuValasztok.h"
#include "documents/AnyagForgalomNyomtatvany.h"
#include "documents/DolgozoAnyagForgalomNyomtatvany.h"
#include "documents/DolgozoElszamolas.h"
#include "documents/DolgozoElszamolasNyomtatvany.h"
#include "documents/DolgozoMunkalapForgalomNyomtatvany.h"
#include "documents/DolgozoMunkaoraNyomtatvany.h"
#include "documents/MunkalapForgalom.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "platform/text/Numbers.h"

#include <optional>

namespace app {

namespace {

using documents::ElszamolasDolgozo;
using documents::ElszamolasForras;
using documents::MunkalapForgalom;
using masterdata::Torzs;

/// The date-range dialog; however it closes, the report goes on with the dates it shows.
kozos::Datumtartomany idoszak(Fooldal& f)
{
    const kozos::DatumtartomanyAblak& d = datumtartomany(f);
    return {d.Datumtol(), d.Datumig()};
}

/// The employee register as a picker; a cancel leaves it where it stood and gives nothing.
std::optional<ElszamolasDolgozo> dolgozo(Fooldal& f)
{
    // The picker is built for the employee register and invoked at once; an empty result ends the
    // report here.
    const auto v = visszaalloValaszto(f, Torzs::Dolgozok)(QString());
    if (!v)
        return std::nullopt;
    // JUTALEK is converted with platform::asNumber rather than passed on as the raw field value.
    return ElszamolasDolgozo{v->kod, v->mezo(QStringLiteral("NEV")).toString(),
                             platform::asNumber(v->mezo(QStringLiteral("JUTALEK")))};
}

/// The name of the part or labour item picked in the catalogue; nothing when cancelled.
std::optional<QString> anyagNev(Fooldal& f)
{
    const auto v = katalogusValasztas(f);
    if (!v)
        return std::nullopt;
    // Only the name is kept, because anyagForgalma queries the material's lines by name, not by
    // code.
    return v->valasz.mezo(QStringLiteral("NEV")).toString();
}

void elonezet(Fooldal& f, platform::report::Document doc)
{
    listaElonezet(f, std::move(doc), f.beallitasok().elonezet_nagyitas);
}

void elszamolas(Fooldal& f, ElszamolasForras forras)
{
    // The range is asked before the employee, so a cancelled employee pick still comes after the
    // date dialog has been shown.
    const kozos::Datumtartomany tartomany = idoszak(f);
    const auto d = dolgozo(f);
    if (!d)
        return;
    // The same forras goes to both the query and the printout, so the two always describe one
    // document kind.
    const auto sorok = documents::DolgozoElszamolas(f.kapcsolat(), forras).sorok(*d, tartomany);
    elonezet(f, documents::DolgozoElszamolasNyomtatvany(f.beallitasok(), forras, *d, tartomany)
                    .keszit(sorok));
}

void munkalapjai(Fooldal& f)
{
    const kozos::Datumtartomany tartomany = idoszak(f);
    const auto d = dolgozo(f);
    if (!d)
        return;
    // The rows are selected by the employee's code, while the printout receives the name.
    const auto sorok = MunkalapForgalom(f.kapcsolat()).dolgozoMunkalapjai(d->kod, tartomany);
    elonezet(f, documents::DolgozoMunkalapForgalomNyomtatvany(f.beallitasok(), d->nev, tartomany)
                    .keszit(sorok));
}

void anyagForgalma(Fooldal& f)
{
    // Here the article is picked first and the range second, so a cancel skips the date dialog
    // entirely.
    const auto nev = anyagNev(f);
    if (!nev)
        return;
    const kozos::Datumtartomany tartomany = idoszak(f);
    const auto sorok = MunkalapForgalom(f.kapcsolat()).anyagForgalma(*nev, tartomany);
    elonezet(f, documents::AnyagForgalomNyomtatvany(f.beallitasok(), *nev, tartomany)
                    .keszit(sorok));
}

void dolgozoAnyagai(Fooldal& f)
{
    // Employee first, then range: unlike elszamolas and munkalapjai, a cancelled pick means the
    // date dialog never opens.
    const auto d = dolgozo(f);
    if (!d)
        return;
    const kozos::Datumtartomany tartomany = idoszak(f);
    const auto sorok = MunkalapForgalom(f.kapcsolat()).dolgozoAnyagai(d->kod, tartomany);
    elonezet(f, documents::DolgozoAnyagForgalomNyomtatvany(f.beallitasok(), d->nev, tartomany)
                    .keszit(sorok));
}

void dolgozoMunkaorai(Fooldal& f)
{
    const auto d = dolgozo(f);
    if (!d)
        return;
    const kozos::Datumtartomany tartomany = idoszak(f);
    const auto sorok = MunkalapForgalom(f.kapcsolat()).dolgozoMunkaorai(d->kod, tartomany);
    elonezet(f, documents::DolgozoMunkaoraNyomtatvany(f.beallitasok(), d->nev, tartomany)
                    .keszit(sorok));
}

} // namespace

void elszamolasokBekotese(Fooldal& f)
{
    // Three keys share elszamolas and differ only in the source passed, one per document kind.
    f.bekot(QStringLiteral("Tdolgelszamolas_mktet"),
            [&f] { elszamolas(f, ElszamolasForras::Szamla); });
    f.bekot(QStringLiteral("Tdolgelszamolas_szktet"),
            [&f] { elszamolas(f, ElszamolasForras::Szallitolevel); });
    f.bekot(QStringLiteral("Tdolgelszamolas_ajtet"),
            [&f] { elszamolas(f, ElszamolasForras::Ajanlat); });
    f.bekot(QStringLiteral("Tdolgelszamolasnyom"), [&f] { munkalapjai(f); });
    f.bekot(QStringLiteral("Tforgalomkartonnyom"), [&f] { anyagForgalma(f); });
    f.bekot(QStringLiteral("Tegydolg_anyagai"), [&f] { dolgozoAnyagai(f); });
    f.bekot(QStringLiteral("Tegydolg_elfoglaltsaga"), [&f] { dolgozoMunkaorai(f); });
}

} // namespace app
