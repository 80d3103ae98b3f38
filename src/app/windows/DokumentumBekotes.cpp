#include "app/windows/DokumentumBekotes.h"

#include "app/windows/Fooldal.h"
#include "documents/BizonylatFajta.h"
#include "documents/windows/AnyagkartonAblak.h"
#include "documents/windows/BizonylatListaAblak.h"
#include "masterdata/windows/KatalogusAblak.h"

#include <QFileDialog>

namespace app {

namespace {

using documents::BizonylatFajta;
using masterdata::Torzs;
using masterdata::windows::Nyitas;

documents::windows::BizonylatValasztok valasztok(Fooldal& f)
{
    masterdata::windows::Torzsablakok& ablakok = f.torzsablakok();
    masterdata::Torzsek& torzsek = f.torzsek();
    // A partner or employee register left where it stood when the pick is cancelled.
    const auto visszaallo = [&ablakok, &torzsek](Torzs t, Nyitas nyitas) {
        return [&ablakok, &torzsek, t, nyitas](const QString& kod) {
            masterdata::Kurzor& k = torzsek.kurzor(t);
            const qlonglong jel = k.id();
            auto v = ablakok.valaszto(t)(kod, nyitas);
            if (!v && jel != 0)
                k.ugrasKulcsra(jel);
            return v;
        };
    };
    documents::windows::BizonylatValasztok s;
    s.szallito = visszaallo(Torzs::Eladok, Nyitas::PontosKod);
    s.vevo = visszaallo(Torzs::Ugyfelek, Nyitas::PontosKod);
    s.jarmu = visszaallo(Torzs::Autok, Nyitas::PontosKod);
    s.dolgozo = visszaallo(Torzs::Dolgozok, Nyitas::PontosKod);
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

void listaBekotese(Fooldal& f, const char* kulcs, const BizonylatFajta& fajta, bool szunettel)
{
    f.bekot(QString::fromLatin1(kulcs), [&f, &fajta, szunettel] {
        const auto megnyitas = [&f, &fajta] {
            documents::windows::BizonylatListaAblak::megnyitas(f.kapcsolat(), f.beallitasok(),
                                                               fajta, valasztok(f), &f);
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
