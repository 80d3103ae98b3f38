/*
 * Caches pages of kLap rows read through Kurzor::blokk by page number, dropping the earliest-read
 * page once eight are kept; cached pages are never refreshed, so torles empties them.
 */
#include "masterdata/KurzorLapok.h"

namespace masterdata {

namespace {
constexpr int kTartottLapok = 8;
}

const platform::db::Result& KurzorLapok::lap(Kurzor& kurzor, int sor)
{
    const int szam = sor / kLap;
    auto it = m_lapok.find(szam);
    if (it != m_lapok.end())
        return it.value();
    if (m_sorrend.size() >= kTartottLapok)
        m_lapok.remove(m_sorrend.takeFirst());
    m_sorrend << szam;
    return m_lapok.insert(szam, kurzor.blokk(szam * kLap, kLap)).value();
}

void KurzorLapok::torles()
{
    m_lapok.clear();
    m_sorrend.clear();
}

} // namespace masterdata
