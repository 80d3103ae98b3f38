/*
 * Builds the vehicle register window from the vehicles' window description, and hands each row
 * edit to a single Tautoimp dialog that the window owns.
 */
#include "masterdata/windows/Tautok.h"

#include "masterdata/windows/Ablakleirok.h"
#include "masterdata/windows/Tautoimp.h"

namespace masterdata::windows {

Tautok::Tautok(Kurzor& kurzor, Torzsablakok& ablakok, shell::Beallitasok& beallitasok,
               shell::Muveletsor& muveletsor, Hangjelzo hang, QWidget* parent)
    : RegisterAblak(kurzor, windows::ablakLeiro(Torzs::Autok), beallitasok, muveletsor,
                    std::move(hang), parent),
      m_dialogus(new Tautoimp(kurzor.leiro(), ablakok, this))
{
}

bool Tautok::bevitel(const QString& muvelet, SorSzerkesztes& sor)
{
    // The one dialog made in the constructor serves every operation named in muvelet.
    return m_dialogus->szerkeszt(muvelet, sor);
}

} // namespace masterdata::windows
