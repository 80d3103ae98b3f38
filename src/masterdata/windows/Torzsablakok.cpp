/*
 * Creates one window for each row of the register table at start-up and keeps them in a map keyed
 * by register. A small table sends four registers to window classes of their own, which are handed
 * pickers for other registers. Every other register gets a plain RegisterAblak. The pickers are
 * closures over this object that look their window up only when called, so the order in which
 * windows are created does not matter.
 */
#include "masterdata/windows/Torzsablakok.h"

#include "masterdata/Torzsleirok.h"
#include "masterdata/windows/JarmuAblak.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "masterdata/windows/PartnerAblak.h"

#include <utility>

namespace masterdata::windows {

namespace {

// What a register's window is made of.
struct Alap {
    // Bundles the constructor arguments so that every factory has one signature. The factory that
    // runs moves leiro out of the bundle.
    Torzsablakok& ablakok;
    Kurzor& kurzor;
    AblakLeiro leiro;
    kozos::Beallitasok& b;
    kozos::Muveletsor& muveletsor;
    const RegisterAblak::Hangjelzo& hang;
    QWidget* szulo;
};

RegisterAblak* katalogus(Alap& a)
{
    return new KatalogusAblak(a.kurzor, std::move(a.leiro), a.ablakok.valaszto(Torzs::Itjsztj),
                              a.b, a.muveletsor, a.hang, a.szulo);
}

RegisterAblak* partner(Partner fajta, Alap& a)
{
    return new PartnerAblak(
        fajta, a.kurzor, std::move(a.leiro),
        {a.ablakok.valaszto(Torzs::Varosok), a.ablakok.valaszto(Torzs::Orszagok)}, a.b,
        a.muveletsor, a.hang, a.szulo);
}

RegisterAblak* jarmuvek(Alap& a)
{
    Torzsablakok& t = a.ablakok;
    return new JarmuAblak(a.kurzor, std::move(a.leiro),
                          {t.valaszto(Torzs::Ugyfelek), t.valaszto(Torzs::Gyartok),
                           t.valaszto(Torzs::Tipusok), t.valaszto(Torzs::Szinkodok)},
                          a.b, a.muveletsor, a.hang, a.szulo);
}

// The registers with a window class of their own; every other one gets the plain window.
constexpr std::pair<Torzs, RegisterAblak* (*)(Alap&)> kSajatAblakok[] = {
    {Torzs::Cikktorzs, katalogus},
    {Torzs::Ugyfelek, [](Alap& a) { return partner(Partner::Vevo, a); }},
    {Torzs::Eladok, [](Alap& a) { return partner(Partner::Szallito, a); }},
    {Torzs::Autok, jarmuvek},
};

RegisterAblak* ujAblak(Torzs torzs, Alap& a)
{
    // Linear search over the few entries; a register that is not listed falls through to the plain
    // window.
    for (const auto& [sajat, gyar] : kSajatAblakok) {
        if (sajat == torzs)
            return gyar(a);
    }
    return new RegisterAblak(a.kurzor, std::move(a.leiro), a.b, a.muveletsor, a.hang, a.szulo);
}

} // namespace

QList<MenuRegister> menuRegiszterek()
{
    QList<MenuRegister> lista;
    for (const TorzsSor& sor : torzsTabla())
        lista.append({sor.osztaly, sor.torzs, sor.menuMuveletsor});
    return lista;
}

Torzsablakok::Torzsablakok(Torzsek& torzsek, kozos::Beallitasok& beallitasok,
                           kozos::Muveletsor& muveletsor, RegisterAblak::Hangjelzo hang,
                           QWidget* szulo)
{
    for (const TorzsSor& sor : torzsTabla()) {
        Alap a{*this,      torzsek.kurzor(sor.torzs), ablakLeiro(sor.torzs), beallitasok,
               muveletsor, hang,                      szulo};
        // Every window gets the same parent, szulo, and the cursor that torzsek keeps for its
        // register.
        m_ablakok.emplace(sor.torzs, ujAblak(sor.torzs, a));
    }
}

void Torzsablakok::adozoLekerdezo(const kozos::AdozoLekerdezo& lekerdezo)
{
    // The cast relies on ujAblak having made PartnerAblak windows for these two registers through
    // kSajatAblakok.
    for (Torzs t : {Torzs::Ugyfelek, Torzs::Eladok})
        static_cast<PartnerAblak&>(ablak(t)).setAdozoLekerdezo(lekerdezo);
}

KatalogusAblak& Torzsablakok::katalogus()
{
    // The cast relies on Cikktorzs being mapped to KatalogusAblak in kSajatAblakok.
    return static_cast<KatalogusAblak&>(ablak(Torzs::Cikktorzs));
}

// A QPointer becomes null once its window has been destroyed along with its parent, and deleting
// null does nothing, so each window is deleted at most once.
Torzsablakok::~Torzsablakok()
{
    // Windows with a parent may already be gone with it.
    for (auto& [t, ablak] : m_ablakok)
        delete ablak.data();
}

// Looked up when opened: the pickers may be made before the windows they open.
Valaszto Torzsablakok::valaszto(Torzs torzs)
{
    // Captures only this and the register. Because ablak uses map::at, calling a picker for a
    // register that has no window throws std::out_of_range.
    return [this, torzs](const QString& szoveg, Nyitas nyitas) {
        return valasztas(ablak(torzs), szoveg, nyitas);
    };
}

std::function<std::optional<QString>(QWidget*)> Torzsablakok::afakulcsValaszto()
{
    return [this](QWidget*) -> std::optional<QString> {
        // Opens the VAT key window without positioning it or touching its search box; the widget
        // argument is ignored.
        const Valasz v = ablak(Torzs::Afakulcsok).valaszt();
        if (!v.elfogadva)
            return std::nullopt;
        return v.kod;
    };
}

} // namespace masterdata::windows
