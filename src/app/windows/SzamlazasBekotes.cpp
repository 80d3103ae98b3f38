/*
 * Wires the invoicing part of the main window to its menu and panel keys. szamlazasBekotese binds
 * each of the three invoice families, three list reports and the PDF log. A family's action builds
 * a fresh picker set through szamlaValasztok, adds document copying and one-customer lists only
 * for the domestic family, and opens the invoice list window with a NavKapcsolat tied to the main
 * window's submission and waiting dialog. Every closure captures the main window by reference, so
 * the window must outlive the bindings.
 */
#include "app/windows/SzamlazasBekotes.h"

#include "app/windows/Fooldal.h"
#include "app/windows/MenuValasztok.h"
#include "documents/BizonylatFajta.h"
#include "documents/windows/BizonylatListaAblak.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaListaRiport.h"
#include "invoicing/SzamlaTetelRiport.h"
#include "invoicing/windows/PdfNaploAblak.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "kozos/windows/VarakozasAblak.h"
#include "masterdata/windows/KatalogusAblak.h"

#include <QApplication>

namespace app {

namespace {

using masterdata::Torzs;
using masterdata::windows::Nyitas;
using invoicing::SzamlaBizonylatMasolas;

/// The delivery notes, quotes or work sheets as a picker over the invoice editor.
std::optional<invoicing::MasolandoBizonylat>
bizonylatValasztas(Fooldal& f, SzamlaBizonylatMasolas::Forras forras)
{
    using documents::BizonylatFajta;
    // Maps the copy source to a document kind: a delivery note and a quote get their own kinds,
    // and any other source falls to the work sheet.
    const BizonylatFajta& fajta = forras == SzamlaBizonylatMasolas::Forras::Szallitolevel
                                      ? BizonylatFajta::szallitolevel()
                                  : forras == SzamlaBizonylatMasolas::Forras::Ajanlat
                                      ? BizonylatFajta::ajanlat()
                                      : BizonylatFajta::munkalap();
    // Parents the list on the active modal window so it stacks above an open dialog; with no modal
    // window the main window is the parent.
    QWidget* szulo = QApplication::activeModalWidget();
    auto v = documents::windows::BizonylatListaAblak::valasztas(
        f.kapcsolat(), f.beallitasok(), fajta, bizonylatValasztok(f), szulo ? szulo : &f);
    // A cancelled list pick yields no document to copy.
    if (!v)
        return std::nullopt;
    // The picked header and lines are moved into the copy request.
    return invoicing::MasolandoBizonylat{std::move(v->fej), std::move(v->tetelek)};
}

/// "Egy vevő számlái": the customer picker on `kod`, then the period; a cancelled pick ends it.
void egyVevoSzamlai(Fooldal& f, const QString& kod)
{
    // The restoring picker is built for the customer register with an exact-code opening, then
    // invoked on `kod`.
    const auto vevo = visszaalloValaszto(f, Torzs::Ugyfelek, Nyitas::PontosKod)(kod);
    if (!vevo)
        return;
    // The period and payment mode are read only once a customer has been picked.
    const kozos::DatumtartomanyAblak& d = datumtartomany(f);
    const auto riport = invoicing::SzamlaListaRiport::vevoSzamlai(
        f.kapcsolat(), f.beallitasok(), vevo->kod, d.Datumtol(), d.Datumig(), d.fizmod());
    // The preview uses the zoom stored in the settings, as every list report here does.
    listaElonezet(f, riport.lista(), f.beallitasok().elonezet_nagyitas);
}

/// The vehicle picker on the register's current vehicle; nothing when cancelled.
std::optional<masterdata::Valasz> jarmuValasztas(Fooldal& f)
{
    // Opens on the code under the vehicle register's cursor and matches that code exactly.
    return visszaalloValaszto(f, Torzs::Autok, Nyitas::PontosKod)(
        f.torzsek().kurzor(Torzs::Autok).kod());
}

void listakBekotese(Fooldal& f)
{
    // All invoices of the period, filtered by the payment mode chosen in the date-range window.
    f.bekot(QStringLiteral("Tfpszamlaknyom"), [&f] {
        const kozos::DatumtartomanyAblak& d = datumtartomany(f);
        const auto riport = invoicing::SzamlaListaRiport::idoszakSzamlai(
            f.kapcsolat(), f.beallitasok(), d.Datumtol(), d.Datumig(), d.fizmod());
        listaElonezet(f, riport.lista(), f.beallitasok().elonezet_nagyitas);
    });
    f.bekot(QStringLiteral("Tfpszamlaknyom_egyauto"), [&f] {
        const kozos::DatumtartomanyAblak& d = datumtartomany(f);
        // Unlike the one-customer list, the period is read before the vehicle pick, so it is read
        // even when the pick is then cancelled.
        const auto jarmu = jarmuValasztas(f);
        if (!jarmu)
            return;
        const auto riport = invoicing::SzamlaListaRiport::jarmuSzamlai(
            f.kapcsolat(), f.beallitasok(), jarmu->kod,
            jarmu->mezo(QStringLiteral("NEV")).toString(), d.Datumtol(), d.Datumig());
        listaElonezet(f, riport.lista(), f.beallitasok().elonezet_nagyitas);
    });
    // The itemised vehicle report reads no period; the vehicle's code, name and make are passed to
    // the report.
    f.bekot(QStringLiteral("Tfpszamlaknyom_egyauto_teteles"), [&f] {
        const auto jarmu = jarmuValasztas(f);
        if (!jarmu)
            return;
        const invoicing::SzamlaTetelRiport riport(
            f.kapcsolat(), f.beallitasok(),
            {jarmu->kod, jarmu->mezo(QStringLiteral("NEV")).toString(),
             jarmu->mezo(QStringLiteral("GYARTMANY")).toString()});
        listaElonezet(f, riport.lista(), f.beallitasok().elonezet_nagyitas);
    });
}

} // namespace

invoicing::windows::SzamlaValasztok szamlaValasztok(Fooldal& f)
{
    masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
    // Wraps a register's picker with a fixed opening mode so callers pass only the code; the
    // picker is fetched from the register windows once, when this set is built.
    const auto valaszto = [&ablakok](Torzs t, Nyitas nyitas) {
        return [v = ablakok.valaszto(t), nyitas](const QString& kod) { return v(kod, nyitas); };
    };
    invoicing::windows::SzamlaValasztok s;
    // The customer picker is the restoring one with no opening mode given, unlike the in-place
    // picker below, which opens on the exact code.
    s.vevo = visszaalloValaszto(f, Torzs::Ugyfelek);
    s.vevoHelyben = valaszto(Torzs::Ugyfelek, Nyitas::PontosKod);
    // Only hands the text to the customer register window's setBetuk; it returns nothing and opens
    // no picker.
    s.vevoKereso = [&ablakok](const QString& szoveg) {
        ablakok.ablak(Torzs::Ugyfelek).setBetuk(szoveg);
    };
    s.jarmu = valaszto(Torzs::Autok, Nyitas::PontosKod);
    // The VTSZ, worker and invoice-text pickers open on the code prefix rather than the exact
    // code.
    s.vtsz = valaszto(Torzs::Itjsztj, Nyitas::KodEleje);
    s.dolgozo = valaszto(Torzs::Dolgozok, Nyitas::KodEleje);
    s.szamlaszoveg = valaszto(Torzs::Szamlaszovegek, Nyitas::KodEleje);
    // The editors go on by the page the user left, also when nothing was taken; the search
    // box is emptied either way.
    s.katalogus = [&f](const QString& kod, bool munka) {
        masterdata::KatalogusValasz v = katalogusValasz(f, kod, munka);
        if (!v.valasz.elfogadva)
            f.torzsablakok().katalogus().setBetuk({});
        // Always answers with a value, so a cancelled catalogue pick still reaches the editor with
        // the page it was left on.
        return std::optional<masterdata::KatalogusValasz>(std::move(v));
    };
    s.dolgozokMutatasa = [&ablakok] { ablakok.ablak(Torzs::Dolgozok).megnyitas(); };
    return s;
}

namespace {

// Gathers the submission services for the invoice list: sending goes through the main window, and
// status queries use the default query on the same connection and settings.
invoicing::NavKapcsolat navKapcsolat(Fooldal& f)
{
    invoicing::NavKapcsolat n;
    n.bekuldes = [&f](const QString& kod, const QString& fajta) {
        return f.navOnlineBekuldes(kod, fajta);
    };
    n.statuszLekerdezes =
        invoicing::NavKapcsolat::alapStatuszLekerdezes(f.kapcsolat(), f.beallitasok());
    n.varakozas = [&f](const QString& szoveg) {
        kozos::VarakozasAblak* d = f.dolgozom();
        // An empty text hides the waiting dialog; any other text shows it with that text as its
        // status.
        if (szoveg.isEmpty()) {
            d->hide();
            return;
        }
        d->show();
        d->allapot(szoveg);
        // Lets the dialog repaint during the blocking work while user input stays queued, so
        // clicks cannot start another action in the meantime.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return n;
}

} // namespace

void szamlazasBekotese(Fooldal& f)
{
    // The menu keys of the three invoice families, each paired with the family its list window
    // opens.
    const QList<QPair<QString, const invoicing::SzamlaCsalad*>> csaladok = {
        {QStringLiteral("TEladasok"), &invoicing::SzamlaCsalad::belfoldi()},
        {QStringLiteral("TEladasok_deviza"), &invoicing::SzamlaCsalad::devizas()},
        {QStringLiteral("Teladasok_fafa"), &invoicing::SzamlaCsalad::fad()}};
    for (const auto& [kulcs, csalad] : csaladok) {
        f.bekot(kulcs, [&f, csalad] {
            f.utemezoSzunettel([&f, csalad] {
                // A fresh picker set for each opening, so each window gets its own closures.
                invoicing::windows::SzamlaValasztok s = szamlaValasztok(f);
                // Only the domestic invoice copies documents and lists one customer's invoices.
                if (csalad == &invoicing::SzamlaCsalad::belfoldi()) {
                    s.bizonylat = [&f](SzamlaBizonylatMasolas::Forras forras) {
                        return bizonylatValasztas(f, forras);
                    };
                    s.egyVevoSzamlai = [&f](const QString& kod) { egyVevoSzamlai(f, kod); };
                }
                // The picker set is moved into the window together with a newly built submission
                // service.
                invoicing::windows::SzamlaListaAblak::megnyitas(
                    f.kapcsolat(), f.beallitasok(), *csalad, std::move(s), navKapcsolat(f), &f);
            });
        });
    }
    // The list reports and the PDF log are bound after the family keys.
    listakBekotese(f);
    f.bekot(QStringLiteral("Tpdf_naplo"), [&f] {
        invoicing::windows::PdfNaploAblak::megnyitas(f.kapcsolat(), f.beallitasok(), &f);
    });
}

} // namespace app
