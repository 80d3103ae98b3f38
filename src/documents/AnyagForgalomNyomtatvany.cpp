/*
 * Sets up the one-material turnover print: the caption, period and material name go to the shared
 * turnover layout, and the columns are placed by left edge and width.
 */
#include "documents/AnyagForgalomNyomtatvany.h"

namespace documents {

AnyagForgalomNyomtatvany::AnyagForgalomNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                   const QString& anyagNev,
                                                   const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, QStringLiteral("Egy anyag forgalma"), idoszak, anyagNev,
                          false)
{
    // The columns leave a one-unit gap between them; for example, 0 + 30 ends at 30 and the next
    // column starts at 31. The customer's code and name share one column.
    setColumns({
        oszlop(QStringLiteral("Munkalap száma"), 0, 30, "KOD"),
        osszevont(QStringLiteral("Vevő kódja és neve"), 31, 66,
                  {QStringLiteral("AVKOD"), QStringLiteral("AVNEV")}),
        oszlop(QStringLiteral("Kiállítás dátuma"), 98, 31, "DATUM"),
        oszlop(QStringLiteral("Dolgozó kódja "), 130, 28, "DOLGOZO1"),
        rendszam(159, 31),
    });
}

} // namespace documents
