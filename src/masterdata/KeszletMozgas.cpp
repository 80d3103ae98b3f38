/*
 * Posts stock movements onto the article master, each with one UPDATE that matches the code
 * exactly and touches at most one row, the one with the lowest id. Issues and returns go through
 * konyveles with a signed quantity and value; receipts and their reversal have their own
 * statements that also keep the average cost and the prices. Each posting tells from the affected
 * count whether an article took it. The part rule is given both as a C++ check and as SQL text.
 */
#include "masterdata/KeszletMozgas.h"

#include "platform/text/Numbers.h"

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
constexpr auto kAtlagar =
    "SELECT EGYSEGAR FROM cikktorzs WHERE KOD = ? AND KOD = BINARY ? ORDER BY id LIMIT 1";
// The SQL form of anyag: a set SZURO decides alone; only a NULL one looks up an article with
// exactly that code.
constexpr auto kAnyagFeltetel =
    "(%1.SZURO <> 0 OR (%1.SZURO IS NULL AND EXISTS (SELECT 1 FROM cikktorzs c "
    "WHERE c.KOD = %1.CIKKSZAM AND c.KOD = BINARY %1.CIKKSZAM)))";

} // namespace

bool KeszletMozgas::anyag(const QVariant& szuro, const QString& cikkszam)
{
    // A stored flag decides without a query; an empty code without one is never a part.
    if (!szuro.isNull())
        return platform::asFlag(szuro);
    return !cikkszam.isEmpty()
           && !m_db.select(QString::fromLatin1(kVan), {cikkszam, cikkszam}).empty();
}

QString KeszletMozgas::anyagFeltetel(const QString& tetel)
{
    return QString::fromLatin1(kAnyagFeltetel).arg(tetel);
}

double KeszletMozgas::onkoltseg(const QString& cikkszam, double forrasBeszar)
{
    // Only a zero source price is looked up; with an empty code that 0 is returned as it is.
    if (forrasBeszar != 0 || cikkszam.isEmpty())
        return forrasBeszar;
    return platform::asNumber(m_db.scalar(QString::fromLatin1(kAtlagar), {cikkszam, cikkszam}));
}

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
    // E.g. issuing 3 at 1200 posts -3 and -3600; visszavetel with the same values posts +3 and
    // +3600, so the two cancel.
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
    // The multiplier is bound for both the NOT IN test and the product; e.g. 10 pieces at 500 with
    // multiplier 1.4 add 10 and 5000, set ELADAR to 700 and BESZAR to 500.
    return m_db.exec(QString::fromLatin1(kBevetelezes),
                     {mennyiseg, mennyiseg * ar, ar_szorzo, ar, ar_szorzo, ar, cikkszam, cikkszam})
           > 0;
}

bool KeszletMozgas::bevetelezesVisszavetele(const QString& cikkszam, double mennyiseg,
                                            double ar)
{
    if (cikkszam.isEmpty())
        return false;
    // The value is taken back as mennyiseg × ar; EGYSEGAR is recomputed from opening columns this
    // statement leaves unchanged.
    return m_db.exec(QString::fromLatin1(kBevetelezesVissza),
                     {mennyiseg, mennyiseg * ar, cikkszam, cikkszam})
           > 0;
}

} // namespace masterdata
