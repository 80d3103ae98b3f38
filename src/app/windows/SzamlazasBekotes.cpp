#include "app/windows/SzamlazasBekotes.h"

#include "app/windows/Fooldal.h"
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
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"

#include <QApplication>
#include <QFileDialog>

namespace app {

namespace {

using masterdata::Torzs;
using masterdata::windows::Nyitas;
using invoicing::SzamlaBizonylatMasolas;

/// A register picker that leaves the register where it stood when the pick is cancelled.
std::function<std::optional<masterdata::Valasz>(const QString&)>
visszaalloValaszto(Fooldal& f, Torzs t, Nyitas nyitas)
{
    return [&f, t, nyitas](const QString& kod) {
        masterdata::Kurzor& k = f.torzsek().kurzor(t);
        const qlonglong jel = k.id();
        auto v = f.torzsablakok().valaszto(t)(kod, nyitas);
        if (!v && jel != 0)
            k.ugrasKulcsra(jel);
        return v;
    };
}

/// The pickers of a document list opened from an invoice: the same registers the document
/// windows use, since the list offers its own operations meanwhile.
documents::windows::BizonylatValasztok bizonylatValasztok(Fooldal& f)
{
    masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
    masterdata::Torzsek& torzsek = f.torzsek();
    documents::windows::BizonylatValasztok s;
    s.szallito = visszaalloValaszto(f, Torzs::Eladok, Nyitas::PontosKod);
    s.vevo = visszaalloValaszto(f, Torzs::Ugyfelek, Nyitas::PontosKod);
    s.jarmu = visszaalloValaszto(f, Torzs::Autok, Nyitas::PontosKod);
    s.dolgozo = visszaalloValaszto(f, Torzs::Dolgozok, Nyitas::PontosKod);
    s.vtsz = [v = ablakok.valaszto(Torzs::Itjsztj)](const QString& kod) {
        return v(kod, Nyitas::KodEleje);
    };
    s.katalogus = [&ablakok](const QString& kod, bool munka)
        -> std::optional<masterdata::KatalogusValasz> {
        masterdata::windows::KatalogusAblak& k = ablakok.katalogus();
        if (!kod.isEmpty())
            (munka ? k.munkak() : k.kurzor()).keres(QStringLiteral("KOD"), kod);
        const masterdata::KatalogusValasz v = k.valasztas();
        return v.valasz.elfogadva ? std::optional(v) : std::nullopt;
    };
    s.aktualisPartner = [&torzsek](bool szallito) {
        return torzsek.kurzor(szallito ? Torzs::Eladok : Torzs::Ugyfelek).kod();
    };
    s.kepFajl = [&f](const QString& eddigi) {
        return QFileDialog::getOpenFileName(
            &f, QStringLiteral("Kép csatolása"), eddigi,
            QStringLiteral("All (*.gif *.bmp *.ico *.emf *.wmf);;GIF (*.gif);;BMP (*.bmp);;"
                           "ICO (*.ico);;EMF (*.emf);;WMF (*.wmf)"));
    };
    return s;
}

/// The delivery notes, quotes or work sheets as a picker over the invoice editor.
std::optional<invoicing::MasolandoBizonylat>
bizonylatValasztas(Fooldal& f, SzamlaBizonylatMasolas::Forras forras)
{
    using documents::BizonylatFajta;
    const BizonylatFajta& fajta = forras == SzamlaBizonylatMasolas::Forras::Szallitolevel
                                      ? BizonylatFajta::szallitolevel()
                                  : forras == SzamlaBizonylatMasolas::Forras::Ajanlat
                                      ? BizonylatFajta::ajanlat()
                                      : BizonylatFajta::munkalap();
    QWidget* szulo = QApplication::activeModalWidget();
    auto v = documents::windows::BizonylatListaAblak::valasztas(
        f.kapcsolat(), f.beallitasok(), fajta, bizonylatValasztok(f), szulo ? szulo : &f);
    if (!v)
        return std::nullopt;
    return invoicing::MasolandoBizonylat{std::move(v->fej), std::move(v->tetelek)};
}

void elonezet(Fooldal& f, platform::report::Document dokumentum)
{
    QWidget* szulo = QApplication::activeModalWidget();
    platform::ui::ReportPreview::preview(std::move(dokumentum), f.beallitasok().elonezet_nagyitas,
                                         szulo ? szulo : &f);
}

/// "Egy vevő számlái": the customer picker on `kod`, then the period; a cancelled pick ends it.
void egyVevoSzamlai(Fooldal& f, const QString& kod)
{
    const auto vevo = visszaalloValaszto(f, Torzs::Ugyfelek, Nyitas::PontosKod)(kod);
    if (!vevo)
        return;
    kozos::DatumtartomanyAblak* d = f.datumtolig();
    d->exec();
    const auto riport = invoicing::SzamlaListaRiport::vevoSzamlai(
        f.kapcsolat(), f.beallitasok(), vevo->kod, d->Datumtol(), d->Datumig(), d->fizmod());
    elonezet(f, riport.lista());
}

/// The vehicle picker on the register's current vehicle; nothing when cancelled.
std::optional<masterdata::Valasz> jarmuValasztas(Fooldal& f)
{
    return visszaalloValaszto(f, Torzs::Autok, Nyitas::PontosKod)(
        f.torzsek().kurzor(Torzs::Autok).kod());
}

void listakBekotese(Fooldal& f)
{
    f.bekot(QStringLiteral("Tfpszamlaknyom"), [&f] {
        kozos::DatumtartomanyAblak* d = f.datumtolig();
        d->exec();
        const auto riport = invoicing::SzamlaListaRiport::idoszakSzamlai(
            f.kapcsolat(), f.beallitasok(), d->Datumtol(), d->Datumig(), d->fizmod());
        elonezet(f, riport.lista());
    });
    f.bekot(QStringLiteral("Tfpszamlaknyom_egyauto"), [&f] {
        kozos::DatumtartomanyAblak* d = f.datumtolig();
        d->exec();
        const auto jarmu = jarmuValasztas(f);
        if (!jarmu)
            return;
        const auto riport = invoicing::SzamlaListaRiport::jarmuSzamlai(
            f.kapcsolat(), f.beallitasok(), jarmu->kod,
            jarmu->mezo(QStringLiteral("NEV")).toString(), d->Datumtol(), d->Datumig());
        elonezet(f, riport.lista());
    });
    f.bekot(QStringLiteral("Tfpszamlaknyom_egyauto_teteles"), [&f] {
        const auto jarmu = jarmuValasztas(f);
        if (!jarmu)
            return;
        const invoicing::SzamlaTetelRiport riport(
            f.kapcsolat(), f.beallitasok(),
            {jarmu->kod, jarmu->mezo(QStringLiteral("NEV")).toString(),
             jarmu->mezo(QStringLiteral("GYARTMANY")).toString()});
        elonezet(f, riport.lista());
    });
}

invoicing::windows::SzamlaValasztok valasztok(Fooldal& f)
{
    masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
    masterdata::Torzsek& torzsek = f.torzsek();
    const auto valaszto = [&ablakok](Torzs t, Nyitas nyitas) {
        return [v = ablakok.valaszto(t), nyitas](const QString& kod) { return v(kod, nyitas); };
    };
    invoicing::windows::SzamlaValasztok s;
    s.vevo = [&ablakok, &torzsek](const QString& kod) {
        masterdata::Kurzor& k = torzsek.kurzor(Torzs::Ugyfelek);
        const qlonglong jel = k.id();
        auto v = ablakok.valaszto(Torzs::Ugyfelek)(kod, Nyitas::PontosKod);
        // A cancelled pick leaves the register where it stood.
        if (!v && jel != 0)
            k.ugrasKulcsra(jel);
        return v;
    };
    s.jarmu = valaszto(Torzs::Autok, Nyitas::PontosKod);
    s.vtsz = valaszto(Torzs::Itjsztj, Nyitas::KodEleje);
    s.dolgozo = valaszto(Torzs::Dolgozok, Nyitas::KodEleje);
    s.szamlaszoveg = valaszto(Torzs::Szamlaszovegek, Nyitas::KodEleje);
    s.katalogus = [&ablakok](const QString& kod, bool munka)
        -> std::optional<masterdata::KatalogusValasz> {
        masterdata::windows::KatalogusAblak& k = ablakok.katalogus();
        if (!kod.isEmpty())
            (munka ? k.munkak() : k.kurzor()).keres(QStringLiteral("KOD"), kod);
        masterdata::KatalogusValasz v = k.valasztas();
        if (!v.valasz.elfogadva)
            return std::nullopt;
        return v;
    };
    s.dolgozokMutatasa = [&ablakok] { ablakok.ablak(Torzs::Dolgozok).megnyitas(); };
    s.aktualisVevo = [&torzsek] { return torzsek.kurzor(Torzs::Ugyfelek).kod(); };
    return s;
}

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
        if (szoveg.isEmpty()) {
            d->hide();
            return;
        }
        d->show();
        d->allapot(szoveg);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    n.befejezodott = [] {
        platform::ui::show({platform::ui::MessageKind::Information,
                            QStringLiteral("Az elektronikus beküldés befejeződött."),
                            QStringLiteral("Program üzenet")});
    };
    return n;
}

} // namespace

void szamlazasBekotese(Fooldal& f)
{
    const QList<QPair<QString, const invoicing::SzamlaCsalad*>> csaladok = {
        {QStringLiteral("TEladasok"), &invoicing::SzamlaCsalad::belfoldi()},
        {QStringLiteral("TEladasok_deviza"), &invoicing::SzamlaCsalad::devizas()},
        {QStringLiteral("Teladasok_fafa"), &invoicing::SzamlaCsalad::fad()}};
    for (const auto& [kulcs, csalad] : csaladok) {
        f.bekot(kulcs, [&f, csalad] {
            f.utemezoSzunettel([&f, csalad] {
                invoicing::windows::SzamlaValasztok s = valasztok(f);
                // Only the domestic invoice copies documents and lists one customer's invoices.
                if (csalad == &invoicing::SzamlaCsalad::belfoldi()) {
                    s.bizonylat = [&f](SzamlaBizonylatMasolas::Forras forras) {
                        return bizonylatValasztas(f, forras);
                    };
                    s.egyVevoSzamlai = [&f](const QString& kod) { egyVevoSzamlai(f, kod); };
                }
                invoicing::windows::SzamlaListaAblak::megnyitas(
                    f.kapcsolat(), f.beallitasok(), *csalad, std::move(s), navKapcsolat(f), &f);
            });
        });
    }
    listakBekotese(f);
    f.bekot(QStringLiteral("Tpdf_naplo"), [&f] {
        invoicing::windows::PdfNaploAblak::megnyitas(f.kapcsolat(), f.beallitasok(), &f);
    });
}

} // namespace app
