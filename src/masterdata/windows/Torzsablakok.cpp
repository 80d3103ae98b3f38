#include "masterdata/windows/Torzsablakok.h"

#include "masterdata/windows/Ablakleirok.h"

namespace masterdata::windows {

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
    };
}

Torzsablakok::Torzsablakok(Torzsek& torzsek, shell::Beallitasok& beallitasok,
                           shell::Muveletsor& muveletsor, RegisterAblak::Hangjelzo hang,
                           QWidget* szulo)
{
    for (Torzs t : mindenTorzs()) {
        m_ablakok.emplace(t, new RegisterAblak(torzsek.kurzor(t), ablakLeiro(t), beallitasok,
                                               muveletsor, hang, szulo));
    }
}

Torzsablakok::~Torzsablakok()
{
    // Windows with a parent may already be gone with it.
    for (auto& [t, ablak] : m_ablakok)
        delete ablak.data();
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
