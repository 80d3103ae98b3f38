#include "app/windows/SzamlazasBekotes.h"

#include "app/windows/Fooldal.h"
#include "invoicing/SzamlaCsalad.h"
#include "invoicing/windows/PdfNaploAblak.h"
#include "invoicing/windows/SzamlaListaAblak.h"
#include "kozos/windows/VarakozasAblak.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "platform/ui/Messages.h"

#include <QApplication>

namespace app {

namespace {

using masterdata::Torzs;
using masterdata::windows::Nyitas;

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
                invoicing::windows::SzamlaListaAblak::megnyitas(
                    f.kapcsolat(), f.beallitasok(), *csalad, valasztok(f), navKapcsolat(f), &f);
            });
        });
    }
    f.bekot(QStringLiteral("Tpdf_naplo"), [&f] {
        invoicing::windows::PdfNaploAblak::megnyitas(f.kapcsolat(), f.beallitasok(), &f);
    });
}

} // namespace app
