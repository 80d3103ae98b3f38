#include "masterdata/windows/Valasztok.h"

#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/RegisterAblak.h"

namespace masterdata::windows {

void varosValasztas(BeviteliAblak& dialogus, RegisterAblak& varosok)
{
    const QString irszam = dialogus.szoveg(QStringLiteral("IRSZAM"));
    // The towns window also moves to the code left in its search box when activated.
    if (!irszam.isEmpty())
        varosok.setBetuk(irszam);
    if (const auto v = valasztas(varosok, irszam)) {
        dialogus.mutat(QStringLiteral("IRSZAM"), v->kod);
        dialogus.mutat(QStringLiteral("VAROS"), v->mezo(QStringLiteral("NEV")));
    }
    if (QWidget* w = dialogus.szerkeszto(QStringLiteral("IRSZAM")))
        w->setFocus();
}

std::optional<Valasz> valasztas(RegisterAblak& ablak, const QString& eleje)
{
    if (!eleje.isEmpty())
        ablak.kurzor().keres(ablak.kurzor().leiro().kodOszlop, eleje);
    const Valasz v = ablak.valaszt();
    if (!v.elfogadva)
        return std::nullopt;
    return v;
}

} // namespace masterdata::windows
