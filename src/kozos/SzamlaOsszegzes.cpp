/*
 * Implements the invoice arithmetic with half-to-even rounding to two decimals after every product
 * and every addition. Line sums are kept per VAT percent in a map, which osszesen and forintban
 * fold in rate order.
 */
#include "kozos/SzamlaOsszegzes.h"

#include "platform/text/Numbers.h"

namespace kozos {

double SzamlaOsszegzes::kerekites(double osszeg)
{
    const double k = platform::roundHalfEven(osszeg, 2);
    // Comparing with 0 also catches a negative zero and returns +0 in its place.
    return k == 0 ? 0.0 : k; // no "-0,00"
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::sor(double mennyiseg, double egysegar, double szazalek)
{
    Osszeg o;
    o.netto = kerekites(mennyiseg * egysegar);
    // the VAT of the net the line shows
    o.afa = kerekites(o.netto * szazalek / 100);
    return o;
}

double SzamlaOsszegzes::forint(double osszeg, double arfolyam)
{
    return kerekites(kerekites(osszeg) * arfolyam);
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::forint(const Osszeg& osszeg, double arfolyam)
{
    return {forint(osszeg.netto, arfolyam), forint(osszeg.afa, arfolyam)};
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::hozzaadas(double mennyiseg, double egysegar,
                                                   double szazalek)
{
    const Osszeg s = sor(mennyiseg, egysegar, szazalek);
    // The first line of a percent creates its zero entry here.
    Osszeg& k = m_kulcsok[szazalek];
    // sums of cents, kept free of binary noise
    k.netto = kerekites(k.netto + s.netto);
    k.afa = kerekites(k.afa + s.afa);
    return s;
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::kulcsForint(double szazalek) const
{
    const auto it = m_kulcsok.find(szazalek);
    // An unknown percent gives zeros without adding an entry.
    return it == m_kulcsok.end() ? Osszeg{} : forint(it->second, m_arfolyam);
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::osszesen() const
{
    Osszeg o;
    for (const auto& [szazalek, k] : m_kulcsok) {
        o.netto = kerekites(o.netto + k.netto);
        o.afa = kerekites(o.afa + k.afa);
    }
    return o;
}

SzamlaOsszegzes::Osszeg SzamlaOsszegzes::forintban() const
{
    Osszeg o;
    for (const auto& [szazalek, k] : m_kulcsok) {
        // Each percent is converted before adding, so the result may differ by cents from
        // converting osszesen().
        const Osszeg ft = forint(k, m_arfolyam);
        o.netto = kerekites(o.netto + ft.netto);
        o.afa = kerekites(o.afa + ft.afa);
    }
    return o;
}

} // namespace kozos
