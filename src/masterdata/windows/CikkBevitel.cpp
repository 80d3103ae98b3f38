/*
 * Lays out the part entry dialog as two form columns above a bottom form whose captions stand
 * above their fields, with the OK and cancel row last. The code and VTSZ fields come from
 * KatalogusBevitel's helpers, and the AFA and TIPUS choices come from Katalogus. KESZLET is made
 * read-only, so kiolvas never writes it back into the row.
 */
#include "masterdata/windows/CikkBevitel.h"

#include "masterdata/Katalogus.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {
using Fajta = BeviteliMezo::Fajta;
}

CikkBevitel::CikkBevitel(const Leiro& leiro, const Katalogus& katalogus,
                         const Valaszto& vtszValaszto, QWidget* parent)
    : KatalogusBevitel(leiro, QStringLiteral("CikkBevitel"), QStringLiteral("Anyagok"), katalogus,
                       vtszValaszto, parent)
{
    auto* bal = new QFormLayout;
    kodMezo(bal);
    mezo(bal, {QStringLiteral("NEV")});
    mezo(bal, {QStringLiteral("NEV2")});
    // An editable list: a rate missing from Katalogus::cikkAfaKulcsok can still be typed.
    mezo(bal, {QStringLiteral("AFA"), Fajta::Lista, Katalogus::cikkAfaKulcsok()});
    mezo(bal, {QStringLiteral("BESZAR"), Fajta::Tort});
    mezo(bal, {QStringLiteral("ELADAR"), Fajta::Tort});
    vtszMezo(bal);
    mezo(bal, {QStringLiteral("KESZLET"), Fajta::Tort, {}, true});
    mezo(bal, {QStringLiteral("MEGYSEG")});
    mezo(bal, {QStringLiteral("TIPUS"), Fajta::Lista, Katalogus::tipusok()});
    mezo(bal, {QStringLiteral("GKTIPUS")});

    auto* jobb = new QFormLayout;
    mezo(jobb, {QStringLiteral("VONALKOD")});
    mezo(jobb, {QStringLiteral("GYARIKOD")});
    // Adds GYARIKOD1 to GYARIKOD5 after the plain GYARIKOD field; the creation order also sets the
    // Enter order.
    for (int i = 1; i <= 5; ++i)
        mezo(jobb, {QStringLiteral("GYARIKOD%1").arg(i)});
    mezo(jobb, {QStringLiteral("MINKESZLET"), Fajta::Tort});
    mezo(jobb, {QStringLiteral("MAXKESZLET"), Fajta::Tort});

    auto* also = new QFormLayout;
    // WrapAllRows puts each caption above its field, so the notes and the memo span the dialog's
    // full width.
    also->setRowWrapPolicy(QFormLayout::WrapAllRows);
    mezo(also, {QStringLiteral("MEGJEGYZ1")});
    mezo(also, {QStringLiteral("MEGJEGYZ2")});
    mezo(also, {QStringLiteral("INFORMACIO"), Fajta::Memo});

    auto* fo = new QVBoxLayout(this);
    auto* oszlopok = new QHBoxLayout;
    oszlopok->addLayout(bal, 1);
    oszlopok->addLayout(jobb, 1);
    fo->addLayout(oszlopok);
    fo->addLayout(also);
    fo->addWidget(gombsor());
    resize(760, 560);
}

void CikkBevitel::megnyitaskor()
{
    // On "INS" the focus goes to KOD; for any other operation it goes to NEV.
    szerkeszto(muvelet() == QLatin1String("INS") ? QStringLiteral("KOD") : QStringLiteral("NEV"))
        ->setFocus();
}

} // namespace masterdata::windows
