/*
 * Builds one employee's settlement over the item table chosen by the source. tabla, cim and
 * kodFelirat map the source to a table name, a title and a code caption, and sorok puts the quoted
 * table into the query and binds the rest.
 */
#include "documents/DolgozoElszamolas.h"

#include "platform/db/SqlText.h"

namespace documents {

namespace {

// The unit and the employee are compared byte for byte: "Óra", "ora" or "d01" are not settled.
constexpr auto kSorok =
    "SELECT t.KOD, t.NEV, t.KESZLET, t.MEGYSEG, t.EGYSEGAR, "
    "COALESCE(t.KESZLET, 0) * COALESCE(t.EGYSEGAR, 0) AS szertek, ? AS JUTALEK, "
    "? / 100 * COALESCE(t.EGYSEGAR, 0) AS fiz_ear, "
    "? / 100 * COALESCE(t.EGYSEGAR, 0) * COALESCE(t.KESZLET, 0) AS fiz_ertek "
    "FROM %1 t WHERE t.DATUM BETWEEN ? AND ? AND BINARY t.DOLGOZO1 = BINARY ? "
    "AND BINARY t.MEGYSEG = BINARY ? ORDER BY t.id";

} // namespace

// Szamla, and any value outside the enum, fall through to mktet.
QString DolgozoElszamolas::tabla(ElszamolasForras forras)
{
    switch (forras) {
    case ElszamolasForras::Szallitolevel:
        return QStringLiteral("szktet");
    case ElszamolasForras::Ajanlat:
        return QStringLiteral("ajtet");
    case ElszamolasForras::Szamla:
        break;
    }
    return QStringLiteral("mktet");
}

QString DolgozoElszamolas::cim(ElszamolasForras forras)
{
    switch (forras) {
    case ElszamolasForras::Szallitolevel:
        return QStringLiteral("Dolgozó elszámolása szállitólevelek alapján.");
    case ElszamolasForras::Ajanlat:
        return QStringLiteral("Dolgozó elszámolása ajánlatok alapján.");
    case ElszamolasForras::Szamla:
        break;
    }
    return QStringLiteral("Dolgozó elszámolása számlák alapján.");
}

QString DolgozoElszamolas::kodFelirat(ElszamolasForras forras)
{
    switch (forras) {
    case ElszamolasForras::Szallitolevel:
        return QStringLiteral("Szállitólevélszám");
    case ElszamolasForras::Ajanlat:
        return QStringLiteral("Ajánlatszám");
    case ElszamolasForras::Szamla:
        break;
    }
    return QStringLiteral("Számlaszám");
}

platform::db::Result DolgozoElszamolas::sorok(const ElszamolasDolgozo& dolgozo,
                                              const kozos::Datumtartomany& idoszak) const
{
    // Only the table name goes into the text, quoted. Every value is bound, in the order of the ?
    // marks: the commission three times, then the two dates, the employee code and the unit.
    const QString sql = QString::fromLatin1(kSorok).arg(
        platform::db::quoteIdentifier(tabla(m_forras)));
    // E.g. with commission 10, EGYSEGAR 5000 and KESZLET 2: szertek is 10000, fiz_ear is 10 / 100
    // × 5000 = 500 and fiz_ertek is 1000. A NULL price or quantity counts as 0 in these computed
    // columns.
    return m_db.select(sql, {dolgozo.jutalek, dolgozo.jutalek, dolgozo.jutalek, idoszak.tol,
                             idoszak.ig, dolgozo.kod, QStringLiteral("óra")});
}

} // namespace documents
