#include "masterdata/windows/Valasztok.h"

#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/RegisterAblak.h"

namespace masterdata::windows {

std::optional<Valasz> valasztas(RegisterAblak& ablak, const QString& szoveg, Nyitas nyitas)
{
    Kurzor& kurzor = ablak.kurzor();
    // Towns and code lists move to the code left in their search box when they open: the
    // box either says what is searched here or is emptied.
    if (nyitas == Nyitas::Keresovel && !szoveg.isEmpty())
        ablak.setBetuk(szoveg);
    if (nyitas == Nyitas::UresKeresovel)
        ablak.setBetuk({});
    if (!szoveg.isEmpty()) {
        if (nyitas == Nyitas::PontosKod)
            kurzor.keresPontosan(kurzor.leiro().kodOszlop, szoveg);
        else
            kurzor.keres(kurzor.leiro().kodOszlop, szoveg);
    }
    const Valasz v = ablak.valaszt();
    if (!v.elfogadva)
        return std::nullopt;
    return v;
}

void varosValasztas(BeviteliAblak& dialogus, const Valaszto& varosok)
{
    const QString irszam = dialogus.szoveg(QStringLiteral("IRSZAM"));
    if (const auto v = varosok(irszam, Nyitas::Keresovel)) {
        dialogus.mutat(QStringLiteral("IRSZAM"), v->kod);
        dialogus.mutat(QStringLiteral("VAROS"), v->mezo(QStringLiteral("NEV")));
    }
    if (QWidget* w = dialogus.szerkeszto(QStringLiteral("IRSZAM")))
        w->setFocus();
}

} // namespace masterdata::windows
