/*
 * Runs the taxpayer query behind a please-wait window, and makes the buttons that start it.
 * adozoLekerdezes returns false when it has no query object or when the check throws a database
 * error. Otherwise it shows a valid answer as information and any other answer as a warning, then
 * returns true.
 */
#include "masterdata/windows/AdozoLekerdezesGomb.h"

#include "masterdata/AdozoEllenorzes.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "kozos/windows/VarakozasAblak.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QPushButton>

namespace masterdata::windows {

bool adozoLekerdezes(QWidget* szulo, Kurzor& kurzor, Partner fajta,
                     const kozos::AdozoLekerdezo& lekerdezo, qlonglong kulcs, bool csoportos)
{
    if (!lekerdezo)
        return false;
    kozos::AdozoValasz v;
    kozos::VarakozasAblak varakozas(szulo);
    varakozas.show();
    varakozas.allapot(platform::u8(AdozoEllenorzes::kVarakozas));
    // The wait window is hidden on both paths, because adatbazisMuvelet catches the database error
    // instead of letting it leave this function.
    const bool kesz = adatbazisMuvelet([&] {
        v = AdozoEllenorzes(kurzor, fajta, lekerdezo).ellenoriz(kulcs, csoportos);
    });
    varakozas.hide();
    if (!kesz)
        return false;
    if (v.allapot == kozos::AdozoValasz::Allapot::Ervenyes)
        platform::ui::info(v.uzenet);
    else
        platform::ui::warning(v.uzenet);
    return true;
}

QPushButton* adozoGomb(const QString& felirat, const QString& nev, QWidget* szulo)
{
    auto* g = new QPushButton(felirat, szulo);
    g->setObjectName(nev);
    g->setAutoDefault(false);
    // The button starts disabled, and the owning dialog enables it once it has a query (see
    // EladoBevitel::setAdozoLekerdezo).
    g->setEnabled(false);
    return g;
}

} // namespace masterdata::windows
