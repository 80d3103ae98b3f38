#include "documents/BizonylatTetel.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

namespace documents {

BizonylatTetel BizonylatTetel::sorbol(const platform::db::Row& s)
{
    const auto szoveg = [&s](const char* o) { return s.text(QString::fromLatin1(o)); };
    const auto szam = [&s](const char* o) {
        return platform::asNumber(s.value(QString::fromLatin1(o)));
    };
    BizonylatTetel t;
    t.kod = szoveg("KOD");
    t.cikkszam = szoveg("CIKKSZAM");
    t.nev = szoveg("NEV");
    t.itj = szoveg("ITJ");
    t.afa = szam("afa");
    t.keszlet = szam("KESZLET");
    t.megyseg = szoveg("MEGYSEG");
    t.egysegar = szam("EGYSEGAR");
    t.beszar = szam("BESZAR");
    t.anyag = platform::asFlag(s.value(QStringLiteral("SZURO")));
    t.datum = s.value(QStringLiteral("DATUM")).toDate();
    t.dolgozo1 = szoveg("DOLGOZO1");
    t.szazalek1 = szam("SZAZALEK1");
    t.sorszam = szoveg("SORSZAM");
    t.vevokod = szoveg("VEVOKOD");
    t.avkod = szoveg("AVKOD");
    t.munkadat = s.value(QStringLiteral("MUNKADAT")).toDate();
    t.ora = int(szam("ORA"));
    t.perc = int(szam("PERC"));
    t.munkaNop = szoveg("MUNKA_NOP");
    return t;
}

} // namespace documents
