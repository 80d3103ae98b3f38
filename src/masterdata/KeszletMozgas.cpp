#include "masterdata/KeszletMozgas.h"

namespace masterdata {

namespace {

// The first condition uses the code's index, the second makes the match exact.
constexpr auto kKonyveles =
    "UPDATE cikktorzs SET KESZLET = COALESCE(KESZLET, 0) + ?, ERTEK = COALESCE(ERTEK, 0) + ? "
    "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kKonyvelesNyitoval =
    "UPDATE cikktorzs SET KESZLET = COALESCE(KESZLET, 0) + ?, ERTEK = COALESCE(ERTEK, 0) + ?, "
    "OKESZLET = COALESCE(OKESZLET, 0) + ?, OERTEK = COALESCE(OERTEK, 0) + ? "
    "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
// MariaDB assigns left to right, so the price columns see the values set before them.
constexpr auto kBevetelezes =
    "UPDATE cikktorzs SET KESZLET = COALESCE(KESZLET, 0) + ?, ERTEK = COALESCE(ERTEK, 0) + ?, "
    "EGYSEGAR = IF(COALESCE(OKESZLET, 0) <> 0, OERTEK / OKESZLET, EGYSEGAR), "
    "ELADAR = IF(? NOT IN (0, 1), ? * ?, ELADAR), UTBESZAR = BESZAR, BESZAR = ? "
    "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kBevetelezesVissza =
    "UPDATE cikktorzs SET KESZLET = COALESCE(KESZLET, 0) - ?, ERTEK = COALESCE(ERTEK, 0) - ?, "
    "EGYSEGAR = IF(COALESCE(OKESZLET, 0) <> 0, OERTEK / OKESZLET, EGYSEGAR) "
    "WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
constexpr auto kVan = "SELECT 1 FROM cikktorzs WHERE KOD = ? AND KOD = BINARY ? LIMIT 1";

} // namespace

bool KeszletMozgas::konyveles(const KeszletValtozas& v, bool nyitoIs)
{
    if (v.cikkszam.isEmpty())
        return false;
    // A zero change leaves the row as it is, so the affected count cannot tell it is there.
    if (v.mennyiseg == 0 && v.ertek == 0)
        return !m_db.select(QString::fromLatin1(kVan), {v.cikkszam, v.cikkszam}).empty();
    if (nyitoIs)
        return m_db.exec(QString::fromLatin1(kKonyvelesNyitoval),
                         {v.mennyiseg, v.ertek, v.mennyiseg, v.ertek, v.cikkszam, v.cikkszam})
               > 0;
    return m_db.exec(QString::fromLatin1(kKonyveles),
                     {v.mennyiseg, v.ertek, v.cikkszam, v.cikkszam})
           > 0;
}

bool KeszletMozgas::kiadas(const QString& cikkszam, double mennyiseg, double beszar)
{
    return konyveles({cikkszam, -mennyiseg, -mennyiseg * beszar});
}

bool KeszletMozgas::visszavetel(const QString& cikkszam, double mennyiseg, double beszar)
{
    return konyveles({cikkszam, mennyiseg, mennyiseg * beszar});
}

bool KeszletMozgas::bevetelezes(const QString& cikkszam, double mennyiseg, double ar,
                                double ar_szorzo)
{
    if (cikkszam.isEmpty())
        return false;
    return m_db.exec(QString::fromLatin1(kBevetelezes),
                     {mennyiseg, mennyiseg * ar, ar_szorzo, ar, ar_szorzo, ar, cikkszam, cikkszam})
           > 0;
}

bool KeszletMozgas::bevetelezesVisszavetele(const QString& cikkszam, double mennyiseg,
                                            double ar)
{
    if (cikkszam.isEmpty())
        return false;
    return m_db.exec(QString::fromLatin1(kBevetelezesVissza),
                     {mennyiseg, mennyiseg * ar, cikkszam, cikkszam})
           > 0;
}

} // namespace masterdata
