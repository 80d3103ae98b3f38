#include "masterdata/windows/Torzsablakok.h"

#include "masterdata/windows/Ablakleirok.h"
#include "masterdata/windows/PartnerAblak.h"
#include "masterdata/windows/JarmuAblak.h"
#include "masterdata/windows/KatalogusAblak.h"

namespace masterdata::windows {

namespace {

// The registers with a window of their own; the rest are the plain register window.
RegisterAblak* ujAblak(Torzs t, Kurzor& kurzor, Torzsablakok& ablakok,
                       kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor,
                       const RegisterAblak::Hangjelzo& hang, QWidget* szulo)
{
    switch (t) {
    case Torzs::Cikktorzs:
        return new KatalogusAblak(kurzor, ablakok.valaszto(Torzs::Itjsztj), beallitasok,
                                  muveletsor, hang, szulo);
    case Torzs::Ugyfelek:
    case Torzs::Eladok:
        return new PartnerAblak(t == Torzs::Ugyfelek ? Partner::Vevo : Partner::Szallito, kurzor,
                                {ablakok.valaszto(Torzs::Varosok),
                                 ablakok.valaszto(Torzs::Orszagok)},
                                beallitasok, muveletsor, hang, szulo);
    case Torzs::Autok:
        return new JarmuAblak(kurzor,
                              {ablakok.valaszto(Torzs::Ugyfelek), ablakok.valaszto(Torzs::Gyartok),
                               ablakok.valaszto(Torzs::Tipusok),
                               ablakok.valaszto(Torzs::Szinkodok)},
                              beallitasok, muveletsor, hang, szulo);
    default:
        return new RegisterAblak(kurzor, ablakLeiro(t), beallitasok, muveletsor, hang, szulo);
    }
}

} // namespace

QList<MenuRegister> menuRegiszterek()
{
    return {
        {"TFvarosok", Torzs::Varosok, nullptr},
        {"TFitjsztj", Torzs::Itjsztj, nullptr},
        {"Ttipusok", Torzs::Tipusok, "Tipusok törzs ->"},
        {"Tgyartok", Torzs::Gyartok, "Gyártók törzs ->"},
        {"Tszinkodok", Torzs::Szinkodok, "Színkódok ->"},
        {"Tdolgozok", Torzs::Dolgozok, "Dolgozók ->"},
        {"Tszamlaszovegek", Torzs::Szamlaszovegek, "Számla szövegek ->"},
        {"TFafakulcsok", Torzs::Afakulcsok, nullptr},
        {"Tforszagok", Torzs::Orszagok, nullptr},
        {"KatalogusAblak", Torzs::Cikktorzs, nullptr},
        {"Tfugyfelek", Torzs::Ugyfelek, nullptr},
        {"Teladok", Torzs::Eladok, "Ügyféltörzs ->"},
        {"JarmuAblak", Torzs::Autok, "Jármüvek ->"},
    };
}

Torzsablakok::Torzsablakok(Torzsek& torzsek, kozos::Beallitasok& beallitasok,
                           kozos::Muveletsor& muveletsor, RegisterAblak::Hangjelzo hang,
                           QWidget* szulo)
{
    for (Torzs t : mindenTorzs())
        m_ablakok.emplace(
            t, ujAblak(t, torzsek.kurzor(t), *this, beallitasok, muveletsor, hang, szulo));
}

KatalogusAblak& Torzsablakok::katalogus()
{
    return static_cast<KatalogusAblak&>(ablak(Torzs::Cikktorzs));
}

Torzsablakok::~Torzsablakok()
{
    // Windows with a parent may already be gone with it.
    for (auto& [t, ablak] : m_ablakok)
        delete ablak.data();
}

// Looked up when opened: the pickers may be made before the windows they open.
Valaszto Torzsablakok::valaszto(Torzs torzs)
{
    return [this, torzs](const QString& szoveg, Nyitas nyitas) {
        return valasztas(ablak(torzs), szoveg, nyitas);
    };
}

std::function<std::optional<QString>(QWidget*)> Torzsablakok::afakulcsValaszto()
{
    return [this](QWidget*) -> std::optional<QString> {
        const Valasz v = ablak(Torzs::Afakulcsok).valaszt();
        if (!v.elfogadva)
            return std::nullopt;
        return v.kod;
    };
}

} // namespace masterdata::windows
