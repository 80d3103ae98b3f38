/*
 * Derives display-only figures from an invoice's stored values: the gross total with cash
 * rounding, and one line's value, VAT and gross split into fixed VAT-rate buckets. Each function
 * reads only its arguments and returns fresh values.
 */
#include "invoicing/SzamlaSzamitas.h"

#include "kozos/Szolgaltatasok.h"

namespace invoicing {

double SzamlaSzamitas::mindosszesen(double szamlft, double afaErtek, const QString& fizmod)
{
    const double osszeg = szamlft + afaErtek;
    // Only payment modes whose text begins "Ké" are rounded; any other, including an empty one,
    // returns the exact sum.
    return fizmod.startsWith(u"Ké") ? kozos::Szolgaltatasok::otrekerekites(osszeg) : osszeg;
}

SzamlaSzamitas::Tetel SzamlaSzamitas::tetel(const SzamlaTetel& t, const QString& nullkulcs)
{
    Tetel e;
    e.ertek = t.ertek();
    e.afaertek = t.afaertek();
    e.bruttoertek = e.ertek + e.afaertek;
    (t.anyag ? e.bruttoAnyagertek : e.bruttoMunkadijertek) = e.bruttoertek;
    const int kulcs = int(t.afa);
    // int() truncates, so a rate such as 27.5 gives 27, fails this equality and fills no bucket.
    if (double(kulcs) == t.afa) {
        switch (kulcs) {
        case 0: e.alap0 = e.ertek; break;
        case 5: e.alap5 = e.ertek; break;
        case 18: e.alap18 = e.ertek; break;
        case 27: e.alap27 = e.ertek; break;
        default: break;
        }
    }
    // Each VAT and gross is base times rate over 100: a 1000 base at 27 gives afa27 270 and ossz27
    // 1270; afa0 stays 0.
    e.afa5 = e.alap5 / 100 * 5;
    e.afa18 = e.alap18 / 100 * 18;
    e.afa27 = e.alap27 / 100 * 27;
    e.ossz0 = e.alap0;
    e.ossz5 = e.alap5 / 100 * 105;
    e.ossz18 = e.alap18 / 100 * 118;
    e.ossz27 = e.alap27 / 100 * 127;
    e.cafa = t.afa != 0 ? QString::number(t.afa) : nullkulcs;
    return e;
}

} // namespace invoicing
