/*
 * Binds the list entries of the main menu to operations. Each operation gathers its filter: a date
 * range from the shared date-range dialog, plus a customer for delivery notes or an
 * alphabetical-order answer for stock. It queries rows through a list class on the main window's
 * connection, lays them out with the matching print form and passes the document to listaElonezet.
 * listaElonezet then either shows the preview or reports that the list is empty.
 */
#include "app/windows/ListaBekotes.h"

#include "app/windows/Fooldal.h"
#include "app/windows/MenuValasztok.h"
#include "documents/FejlecLista.h"
#include "documents/FejlecListaNyomtatvany.h"
#include "documents/KeszletLista.h"
#include "documents/KeszletListaNyomtatvany.h"
#include "documents/LejaratLista.h"
#include "documents/LejaratListaNyomtatvany.h"
#include "documents/MunkalapListaNyomtatvany.h"
#include "documents/SzallitoListaNyomtatvany.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "platform/ui/Messages.h"

namespace app {

namespace {

using documents::FejlecLista;
using documents::ListaSzuro;
using masterdata::Torzs;

/// The date-range dialog; a cancelled dialog leaves the dates it shows, and the list goes on
/// with them.
ListaSzuro datumok(Fooldal& f, ListaSzuro szuro = {})
{
    const kozos::DatumtartomanyAblak& d = datumtartomany(f);
    // Only tol, ig and fizmod are overwritten; other fields of the passed filter, such as vevo set
    // beforehand, pass through unchanged.
    szuro.tol = d.Datumtol();
    szuro.ig = d.Datumig();
    szuro.fizmod = d.fizmod();
    return szuro;
}

/// The customer of the delivery-note list: the picked customer's code, or "xxx" (every
/// customer) when the pick was cancelled; the register is left where it stood then.
QString szallitoListaSzuro(Fooldal& f)
{
    // The picker opens on the customer the register currently stands on; on cancel
    // visszaalloValaszto moves the register back to that record before returning nothing.
    const auto v = visszaalloValaszto(f, Torzs::Ugyfelek)(f.torzsek().kurzor(Torzs::Ugyfelek).kod());
    return v ? v->kod : QString::fromLatin1(ListaSzuro::kMindenVevo);
}

void keszletLista(Fooldal& f, documents::KeszletLista::Ar ar)
{
    f.muveletsor().beallit(QStringLiteral("Raktárkészlet nyomtatása"));
    // The yes/no answer is passed on as the query's abc flag, choosing the row order of the stock
    // list.
    const bool abc = platform::ui::ask(QStringLiteral("ABC rendezettségben kéri a listát?"));
    const documents::KeszletListaNyomtatvany lista(f.beallitasok(), ar);
    // The same price kind goes to the print form and to the query, so the layout and the priced
    // rows always match.
    auto doc = lista.keszit(documents::KeszletLista(f.kapcsolat()).cikkek(ar, abc));
    // The purchase-price list always opens fitted to the page.
    listaElonezet(f, std::move(doc),
             ar == documents::KeszletLista::Ar::Beszerzesi ? QStringLiteral("fit")
                                                           : f.beallitasok().elonezet_nagyitas);
}

void lejaratLista(Fooldal& f, documents::LejaratLista::Lejarat lejarat)
{
    // The dates are asked once and used both to select the rows and in the print form, so the list
    // heading always matches its contents.
    const ListaSzuro sz = datumok(f);
    const auto sorok = documents::LejaratLista(f.kapcsolat()).autok(lejarat, sz.tol, sz.ig);
    const documents::LejaratListaNyomtatvany lista(f.beallitasok(), lejarat, sz.tol, sz.ig);
    listaElonezet(f, lista.keszit(sorok), f.beallitasok().elonezet_nagyitas);
}

} // namespace

// Every entry bound here is enabled by bekot(); entries of the menu table not bound anywhere stay
// disabled.
void listakBekotese(Fooldal& f)
{
    using Fajta = documents::FejlecListaNyomtatvany::Fajta;
    using Tabla = FejlecLista::Tabla;
    // Each operation captures the main window by reference and so relies on it staying alive as
    // long as the actions can fire.
    f.bekot(QStringLiteral("Tfpbeveteleknyom"), [&f] {
        const ListaSzuro sz = datumok(f);
        const auto sorok = FejlecLista(f.kapcsolat()).fejlecek(Tabla::Bevetelek, sz);
        const documents::FejlecListaNyomtatvany lista(f.beallitasok(), Fajta::Bevetelek, sz);
        // This list opens at the preview's own zoom, not the setting's.
        listaElonezet(f, lista.keszit(sorok), QString());
    });
    // The customer is picked before the dates, and datumok receives the filter, so the chosen vevo
    // survives while the dates are filled in.
    f.bekot(QStringLiteral("Tfpszallitoknyom"), [&f] {
        ListaSzuro sz;
        sz.vevo = szallitoListaSzuro(f);
        sz = datumok(f, sz);
        const auto sorok = FejlecLista(f.kapcsolat()).szallitok(sz);
        const documents::SzallitoListaNyomtatvany lista(f.beallitasok(), sz);
        listaElonezet(f, lista.keszit(sorok), f.beallitasok().elonezet_nagyitas);
    });
    f.bekot(QStringLiteral("Tfpajanlatoknyom"), [&f] {
        const ListaSzuro sz = datumok(f);
        const auto sorok = FejlecLista(f.kapcsolat()).fejlecek(Tabla::Ajanlatok, sz);
        const documents::FejlecListaNyomtatvany lista(f.beallitasok(), Fajta::Ajanlatok, sz);
        listaElonezet(f, lista.keszit(sorok), f.beallitasok().elonezet_nagyitas);
    });
    f.bekot(QStringLiteral("Tmunkalapoknyom"), [&f] {
        const ListaSzuro sz = datumok(f);
        const auto sorok = FejlecLista(f.kapcsolat()).fejlecek(Tabla::Munkalapok, sz);
        const documents::MunkalapListaNyomtatvany lista(f.beallitasok(), sz);
        listaElonezet(f, lista.keszit(sorok), f.beallitasok().elonezet_nagyitas);
    });
    // The two stock lists differ only in price kind; only the purchase-price one overrides the
    // zoom setting and opens fitted.
    f.bekot(QStringLiteral("Trakkeszletlist"),
            [&f] { keszletLista(f, documents::KeszletLista::Ar::Beszerzesi); });
    f.bekot(QStringLiteral("Trakkeszletlisteladar"),
            [&f] { keszletLista(f, documents::KeszletLista::Ar::Eladasi); });
    // The expiry lists share lejaratLista and differ only in which expiry date they select on.
    f.bekot(QStringLiteral("Tlejart_zoldkartya"),
            [&f] { lejaratLista(f, documents::LejaratLista::Lejarat::Zoldkartya); });
    f.bekot(QStringLiteral("Tlejart_muszaki"),
            [&f] { lejaratLista(f, documents::LejaratLista::Lejarat::Muszaki); });
}

} // namespace app
