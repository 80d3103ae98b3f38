/*
 * Moves an invoice's stock through one stock-movement object per call; issue and return skip the
 * same lines (not part lines, or not filled in), so a return reverses exactly what an issue moved.
 */
#include "invoicing/SzamlaKeszlet.h"

#include "masterdata/KeszletMozgas.h"

namespace invoicing {

void SzamlaKeszlet::kiadas(const QList<SzamlaTetel>& tetelek)
{
    masterdata::KeszletMozgas mozgas(m_db);
    for (const SzamlaTetel& t : tetelek) {
        if (t.anyag && t.kitoltott())
            mozgas.kiadas(t.cikkszam, t.keszlet, t.beszar);
    }
}

void SzamlaKeszlet::visszavetel(const QList<SzamlaTetel>& tetelek)
{
    masterdata::KeszletMozgas mozgas(m_db);
    for (const SzamlaTetel& t : tetelek) {
        if (t.anyag && t.kitoltott())
            mozgas.visszavetel(t.cikkszam, t.keszlet, t.beszar);
    }
}

} // namespace invoicing
