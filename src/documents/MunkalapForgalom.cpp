/*
 * Runs four queries over work-sheet items within a period, for an employee or for a material. Each
 * query binds from, to, and then a code or name, in that order. The two queries that need the
 * sheet's plate or customer get a join to its header through lekerdezes.
 */
#include "documents/MunkalapForgalom.h"

namespace documents {

namespace {

// The work sheet of an item (%1 in the statements): the first header of its number;
// nothing stops two sheets from sharing a typed number.
constexpr auto kMunkalapFeje =
    "LEFT JOIN munkalapfej h ON h.id = (SELECT MIN(h2.id) FROM munkalapfej h2 "
    "WHERE h2.KOD = t.KOD AND BINARY h2.KOD = BINARY t.KOD)";

// Puts the header join into the %1 of a statement.
QString lekerdezes(const char* sql)
{
    return QString::fromLatin1(sql).arg(QString::fromLatin1(kMunkalapFeje));
}

// EXISTS returns each sheet once, however many of the employee's items fall in the period; the
// period filters the item dates, not the sheet's date.
constexpr auto kMunkalapjai =
    "SELECT h.KOD, h.DATUM, h.RENDSZAM, h.AVKOD, h.AVNEV FROM munkalapfej h "
    "WHERE EXISTS (SELECT 1 FROM munkalaptet t WHERE t.KOD = h.KOD "
    "AND BINARY t.KOD = BINARY h.KOD AND t.DATUM BETWEEN ? AND ? "
    "AND BINARY t.DOLGOZO1 = BINARY ?) ORDER BY h.KOD, h.id";

// Items carry no customer of their own: the work sheet's stands in.
constexpr auto kAnyagForgalma =
    "SELECT t.KOD, COALESCE(NULLIF(t.AVKOD, ''), h.AVKOD) AS AVKOD, h.AVNEV, t.DATUM, "
    "t.DOLGOZO1, h.RENDSZAM, t.NEV FROM munkalaptet t %1 "
    "WHERE t.DATUM BETWEEN ? AND ? AND CHAR_LENGTH(t.NEV) > 0 "
    "AND LOCATE(BINARY t.NEV, BINARY ?) > 0 ORDER BY t.id";

// Material only: items whose unit has "ra" as its second and third characters ("óra") are hours,
// and COALESCE makes a NULL unit count as material.
constexpr auto kDolgozoAnyagai =
    "SELECT t.KOD, t.MUNKADAT, t.CIKKSZAM, t.NEV, t.KESZLET, t.MEGYSEG, h.RENDSZAM "
    "FROM munkalaptet t %1 "
    "WHERE t.MUNKADAT BETWEEN ? AND ? AND BINARY t.DOLGOZO1 = BINARY ? "
    "AND BINARY COALESCE(SUBSTRING(t.MEGYSEG, 2, 2), '') <> BINARY 'ra' ORDER BY t.id";

// The hours counterpart: a NULL unit fails this comparison and is left out.
constexpr auto kDolgozoMunkaorai =
    "SELECT t.MUNKADAT, t.KOD, t.CIKKSZAM, t.NEV, t.KESZLET FROM munkalaptet t "
    "WHERE t.MUNKADAT BETWEEN ? AND ? AND BINARY TRIM(t.DOLGOZO1) = BINARY ? "
    "AND BINARY SUBSTRING(t.MEGYSEG, 2, 2) = BINARY 'ra' ORDER BY t.MUNKADAT, t.id";

} // namespace

platform::db::Result MunkalapForgalom::dolgozoMunkalapjai(
    const QString& dolgozoKod, const kozos::Datumtartomany& idoszak) const
{
    return m_db.select(QString::fromLatin1(kMunkalapjai), {idoszak.tol, idoszak.ig, dolgozoKod});
}

platform::db::Result MunkalapForgalom::anyagForgalma(const QString& anyagNev,
                                                     const kozos::Datumtartomany& idoszak) const
{
    // Matches items whose name occurs anywhere in anyagNev; an empty name is excluded because
    // LOCATE would find it in any text.
    return m_db.select(lekerdezes(kAnyagForgalma), {idoszak.tol, idoszak.ig, anyagNev});
}

platform::db::Result MunkalapForgalom::dolgozoAnyagai(const QString& dolgozoKod,
                                                      const kozos::Datumtartomany& idoszak) const
{
    return m_db.select(lekerdezes(kDolgozoAnyagai),
                       {idoszak.tol, idoszak.ig, dolgozoKod});
}

platform::db::Result MunkalapForgalom::dolgozoMunkaorai(
    const QString& dolgozoKod, const kozos::Datumtartomany& idoszak) const
{
    // The code is trimmed because this query compares it with the trimmed DOLGOZO1.
    return m_db.select(QString::fromLatin1(kDolgozoMunkaorai),
                       {idoszak.tol, idoszak.ig, dolgozoKod.trimmed()});
}

} // namespace documents
