/*
 * Converts between a stored item row and the editor's line. Numbers are read through the
 * platform's number conversion and texts through the row's text accessor. The computed `sor_ertek`
 * column is not read, and the part flag comes from `SZURO`.
 */
#include "invoicing/SzamlaTetel.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

namespace invoicing {

SzamlaTetel SzamlaTetel::sorbol(const platform::db::Row& s)
{
    const auto szam = [&s](const char* o) { return platform::asNumber(s.value(QString::fromLatin1(o))); };
    const auto szoveg = [&s](const char* o) { return s.text(QString::fromLatin1(o)); };
    SzamlaTetel t;
    t.kod = szoveg("KOD");
    t.cikkszam = szoveg("CIKKSZAM");
    t.nev = szoveg("NEV");
    t.itj = szoveg("ITJ");
    t.afa = szam("afa");
    t.keszlet = szam("KESZLET");
    t.megyseg = szoveg("MEGYSEG");
    t.egysegar = szam("EGYSEGAR");
    t.kedvezmeny = szam("KEDVEZMENY");
    t.megjegyz1 = szoveg("MEGJEGYZ1");
    t.beszar = szam("BESZAR");
    // Read as a flag, so the numeric 1/0 that `tetelekIrasa` writes round-trips to true and false.
    t.anyag = platform::asFlag(s.value(QStringLiteral("SZURO")));
    t.avkod = szoveg("AVKOD");
    t.datum = s.value(QStringLiteral("DATUM")).toDate();
    t.dolgozo1 = szoveg("DOLGOZO1");
    t.vevokod = szoveg("VEVOKOD");
    t.sorszam = szoveg("SORSZAM");
    t.szazalek1 = szam("SZAZALEK1");
    t.rakkod = szoveg("RAKKOD");
    t.megjegyzes = szoveg("megjegyzes");
    t.listaar = szam("LISTAAR");
    return t;
}

kozos::SzamlaOsszegzes SzamlaTetel::osszegzes(const QList<SzamlaTetel>& tetelek, double arfolyam)
{
    kozos::SzamlaOsszegzes o(arfolyam);
    // Every line passed is added, with no filter on quantity. Callers pass the lines they want
    // summed.
    for (const SzamlaTetel& t : tetelek)
        o.hozzaadas(t.keszlet, t.egysegar, t.afa);
    return o;
}

} // namespace invoicing
