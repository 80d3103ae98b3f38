/*
 * Posts, reverses and switches the stock effect of a document's rows through KeszletMozgas. Only
 * rows passing mozgat are touched. keszlethatas picks the direction, and a kind with Nincs moves
 * nothing in any loop. Issues move the negated quantity and its value at the row's cost price, and
 * the reversal uses the same amounts with a positive sign.
 */
#include "documents/BizonylatKeszlet.h"

#include "masterdata/KeszletMozgas.h"

namespace documents {

namespace {

bool mozgat(const BizonylatTetel& t)
{
    // A row counts only when its anyag flag is set and kitoltott holds.
    return t.anyag && t.kitoltott();
}

} // namespace

void BizonylatKeszlet::konyveles(const QList<BizonylatTetel>& tetelek)
{
    masterdata::KeszletMozgas mozgas(m_db);
    for (const BizonylatTetel& t : tetelek) {
        if (!mozgat(t))
            continue;
        if (m_fajta.keszlethatas == BizonylatFajta::Keszlethatas::Bevetel)
            mozgas.bevetelezes(t.cikkszam, t.keszlet, t.egysegar, m_arSzorzo);
        else if (m_fajta.keszlethatas == BizonylatFajta::Keszlethatas::Kiadas)
            mozgas.konyveles({t.cikkszam, -t.keszlet, -t.keszlet * t.beszar}, true);
    }
}

void BizonylatKeszlet::visszavetel(const QList<BizonylatTetel>& tetelek)
{
    masterdata::KeszletMozgas mozgas(m_db);
    for (const BizonylatTetel& t : tetelek) {
        if (!mozgat(t))
            continue;
        if (m_fajta.keszlethatas == BizonylatFajta::Keszlethatas::Bevetel)
            mozgas.bevetelezesVisszavetele(t.cikkszam, t.keszlet, t.egysegar);
        else if (m_fajta.keszlethatas == BizonylatFajta::Keszlethatas::Kiadas)
            mozgas.konyveles({t.cikkszam, t.keszlet, t.keszlet * t.beszar}, true);
    }
}

void BizonylatKeszlet::jellegValtas(const QList<BizonylatTetel>& tetelek, bool mostMozgat)
{
    if (!mostMozgat) {
        visszavetel(tetelek);
        return;
    }
    // Issuing kinds simply post again in full.
    if (m_fajta.keszlethatas != BizonylatFajta::Keszlethatas::Bevetel) {
        konyveles(tetelek);
        return;
    }
    // A receipt switched back on: quantity and value in again, its prices left alone.
    masterdata::KeszletMozgas mozgas(m_db);
    for (const BizonylatTetel& t : tetelek) {
        if (mozgat(t))
            mozgas.bevetelezesVisszavetele(t.cikkszam, -t.keszlet, t.egysegar);
    }
}

} // namespace documents
