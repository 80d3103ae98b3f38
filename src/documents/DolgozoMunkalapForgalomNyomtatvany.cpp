/*
 * Sets the columns of one employee's work-sheet list: code, date, plate number, and the customer's
 * AVKOD and AVNEV joined in one column 113 wide.
 */
#include "documents/DolgozoMunkalapForgalomNyomtatvany.h"

namespace documents {

DolgozoMunkalapForgalomNyomtatvany::DolgozoMunkalapForgalomNyomtatvany(
    const kozos::Beallitasok& beallitasok, const QString& dolgozoNev,
    const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, QStringLiteral("Egy dolgozó munkalapjai"), idoszak,
                          dolgozoNev, false)
{
    setColumns({
        munkalapKod(0),
        oszlop(QStringLiteral("Dátuma"), 27, 24, "DATUM"),
        rendszam(52, 24),
        osszevont(QStringLiteral("Vevő kódja és megnevezése"), 77, 113,
                  {QStringLiteral("AVKOD"), QStringLiteral("AVNEV")}),
    });
}

} // namespace documents
