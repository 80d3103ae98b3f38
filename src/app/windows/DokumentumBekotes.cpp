/*
 * Registers the document-list actions on the main window. Three lists open through the
 * scheduler-pausing static opener. The work-sheet list runs as a local modal dialog. The material
 * card opens with a catalogue pick as its article source. Every lambda holds the main window by
 * reference, so these actions depend on it outliving its menu.
 */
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

// A document window pauses the scheduler and opens on the last document; the work sheets
// hold no invoice and keep the list where it opens.
void listaBekotese(Fooldal& f, const char* kulcs, const BizonylatFajta& fajta,
                   bool dokumentumAblak)
{
    f.bekot(QString::fromLatin1(kulcs), [&f, &fajta, dokumentumAblak] {
        using documents::windows::BizonylatListaAblak;
        if (dokumentumAblak) {
            f.utemezoSzunettel([&f, &fajta] {
                BizonylatListaAblak::megnyitas(f.kapcsolat(), f.beallitasok(), fajta,
                                               bizonylatValasztok(f), &f);
            });
            return;
        }
        // Built on the stack and run with exec, so the call blocks until the list closes, and the
        // scheduler is never paused for it.
        BizonylatListaAblak ablak(f.kapcsolat(), f.beallitasok(), fajta, bizonylatValasztok(f),
                                  &f);
        ablak.exec();
    });
}

} // namespace

void dokumentumokBekotese(Fooldal& f)
{
    listaBekotese(f, "TBevetelek", BizonylatFajta::bevetelezes(), true);
    listaBekotese(f, "Tszallitok", BizonylatFajta::szallitolevel(), true);
    listaBekotese(f, "Tajanlatok", BizonylatFajta::ajanlat(), true);
    listaBekotese(f, "Tmunkalapok", BizonylatFajta::munkalap(), false);
    f.bekot(QStringLiteral("TForakkarton"), [&f] {
        masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
        documents::windows::AnyagkartonAblak::megnyitas(
            f.kapcsolat(), f.beallitasok(),
            [&ablakok] { return std::optional(ablakok.katalogus().valasztas()); }, &f);
    });
}

} // namespace app
