#include "documents/AnyagForgalomNyomtatvany.h"

namespace documents {

AnyagForgalomNyomtatvany::AnyagForgalomNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                   const QString& anyagNev,
                                                   const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, QStringLiteral("Egy anyag forgalma"), idoszak, anyagNev,
                          false)
{
    setColumns({
        oszlop(QStringLiteral("Munkalap száma"), 0, 26, "KOD"),
        osszevont(QStringLiteral("Vevő kódja és neve"), 27, 72,
                  {QStringLiteral("AVKOD"), QStringLiteral("AVNEV")}),
        oszlop(QStringLiteral("Kiállítás dátuma"), 100, 28, "DATUM"),
        oszlop(QStringLiteral("Dolgozó kódja "), 129, 30, "DOLGOZO1"),
        rendszam(160, 30),
    });
}

} // namespace documents
