#include "documents/BizonylatFej.h"

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

namespace documents {

BizonylatFej BizonylatFej::sorbol(const platform::db::Row& s)
{
    const auto szoveg = [&s](const char* o) { return s.text(QString::fromLatin1(o)); };
    const auto szam = [&s](const char* o) {
        return platform::asNumber(s.value(QString::fromLatin1(o)));
    };
    const auto nap = [&s](const char* o) { return s.value(QString::fromLatin1(o)).toDate(); };
    BizonylatFej f;
    f.id = s.value(QStringLiteral("id")).toLongLong();
    f.kod = szoveg("KOD");
    f.kodHosszu = szoveg("KOD_HOSSZU");
    f.avkod = szoveg("AVKOD");
    f.avnev = szoveg("AVNEV");
    f.avcim = szoveg("AVCIM");
    f.avirszam = szoveg("AVIRSZAM");
    f.uikod = szoveg("UIKOD");
    f.uinev = szoveg("UINEV");
    f.egyedivevo = platform::asFlag(s.value(QStringLiteral("EGYEDIVEVO")));
    f.szamlft = szam("SZAMLFT");
    f.afaErtek = szam("AFA_ERTEK");
    f.kedvezmeny = int(szam("KEDVEZMENY"));
    f.potlFt = szam("POTL_FT");
    f.datum = nap("DATUM");
    f.teljDat = nap("TELJ_DAT");
    f.fizHat = nap("FIZ_HAT");
    f.teljesitve = nap("TELJESITVE");
    f.fizmod = szoveg("FIZMOD");
    f.rendmod = szoveg("RENDMOD");
    f.lezarva = szoveg("LEZARVA");
    f.alap0 = szam("ALAP0");
    f.alap5 = szam("ALAP5");
    f.alap12 = szam("ALAP12");
    f.alap15 = szam("ALAP15");
    f.alap25 = szam("ALAP25");
    f.penztarssz = szoveg("PENZTARSSZ");
    f.megjegyzes = szoveg("MEGJEGYZES");
    f.rendszam = szoveg("RENDSZAM");
    f.gyartmany = szoveg("GYARTMANY");
    f.tipus = szoveg("TIPUS");
    f.kmoraallas = szoveg("KMORAALLAS");
    f.kepHelye = szoveg("KEP_HELYE");
    f.hibaleiras = szoveg("HIBALEIRAS");
    return f;
}

} // namespace documents
