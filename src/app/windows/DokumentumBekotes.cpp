#include "app/windows/DokumentumBekotes.h"

#include "app/windows/Fooldal.h"
#include "app/windows/MenuValasztok.h"
#include "documents/BizonylatFajta.h"
#include "documents/windows/AnyagkartonAblak.h"
#include "documents/windows/BizonylatListaAblak.h"
#include "masterdata/windows/KatalogusAblak.h"

namespace app {

namespace {

using documents::BizonylatFajta;

void listaBekotese(Fooldal& f, const char* kulcs, const BizonylatFajta& fajta, bool szunettel)
{
    f.bekot(QString::fromLatin1(kulcs), [&f, &fajta, szunettel] {
        const auto megnyitas = [&f, &fajta] {
            documents::windows::BizonylatListaAblak::megnyitas(f.kapcsolat(), f.beallitasok(),
                                                               fajta, bizonylatValasztok(f), &f);
        };
        if (szunettel)
            f.utemezoSzunettel(megnyitas);
        else
            megnyitas();
    });
}

} // namespace

void dokumentumokBekotese(Fooldal& f)
{
    listaBekotese(f, "TBevetelek", BizonylatFajta::bevetelezes(), true);
    listaBekotese(f, "Tszallitok", BizonylatFajta::szallitolevel(), true);
    listaBekotese(f, "Tajanlatok", BizonylatFajta::ajanlat(), true);
    // Work sheets hold no invoice: the scheduler goes on.
    listaBekotese(f, "Tmunkalapok", BizonylatFajta::munkalap(), false);
    f.bekot(QStringLiteral("TForakkarton"), [&f] {
        masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
        documents::windows::AnyagkartonAblak::megnyitas(
            f.kapcsolat(), f.beallitasok(),
            [&ablakok] { return std::optional(ablakok.katalogus().valasztas()); }, &f);
    });
}

} // namespace app
