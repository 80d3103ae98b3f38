/*
 * Lays out the labour item form on the shared catalogue dialog. The base class adds the code field
 * with its duplicate check and the VTSZ field with its picker. mezo adds the other columns in form
 * order, with TIPUS and AFA as lists filled from Katalogus. The form and the button row are
 * stacked vertically.
 */
#include "masterdata/windows/MunkaBevitel.h"

#include "masterdata/Katalogus.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {
using Fajta = BeviteliMezo::Fajta;
}

MunkaBevitel::MunkaBevitel(const Leiro& leiro, const Katalogus& katalogus,
                           const Valaszto& vtszValaszto, QWidget* parent)
    : KatalogusBevitel(leiro, QStringLiteral("MunkaBevitel"),
                       QString::fromUtf8("Anyagok szerelésével kapcsolatos tevékenységek"),
                       katalogus, vtszValaszto, parent)
{
    auto* urlap = new QFormLayout;
    mezo(urlap, {QStringLiteral("AGCIKKSZAM"), Fajta::Szoveg, {}, true});
    kodMezo(urlap);
    mezo(urlap, {QStringLiteral("NEV")});
    mezo(urlap, {QStringLiteral("NEV2")});
    mezo(urlap, {QStringLiteral("TIPUS"), Fajta::Lista, Katalogus::tipusok()});
    mezo(urlap, {QStringLiteral("AFA"), Fajta::Lista, Katalogus::munkaAfaKulcsok()});
    mezo(urlap, {QStringLiteral("MEGYSEG")});
    vtszMezo(urlap);
    mezo(urlap, {QStringLiteral("ELADAR"), Fajta::Tort});
    mezo(urlap, {QStringLiteral("KESZLET"), Fajta::Tort});
    mezo(urlap, {QStringLiteral("MEGJEGYZ1")});
    mezo(urlap, {QStringLiteral("MEGJEGYZ2")});
    mezo(urlap, {QStringLiteral("INFORMACIO"), Fajta::Memo});

    auto* fo = new QVBoxLayout(this);
    fo->addLayout(urlap);
    fo->addWidget(gombsor());
    resize(560, 520);
}

void MunkaBevitel::megnyitaskor()
{
    // The code is required: an empty one is where typing starts.
    const bool kodUres = szoveg(QStringLiteral("KOD")).trimmed().isEmpty();
    szerkeszto(kodUres ? QStringLiteral("KOD") : QStringLiteral("NEV"))->setFocus();
}

} // namespace masterdata::windows
