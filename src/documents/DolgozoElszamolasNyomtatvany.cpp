#include "documents/DolgozoElszamolasNyomtatvany.h"

namespace documents {

DolgozoElszamolasNyomtatvany::DolgozoElszamolasNyomtatvany(
    const kozos::Beallitasok& beallitasok, ElszamolasForras forras,
    const ElszamolasDolgozo& dolgozo, const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, DolgozoElszamolas::cim(forras), idoszak, dolgozo.nev,
                          false)
{
    const QString ar = QStringLiteral("### ### ##0.## Ft");
    setColumns({
        oszlop(DolgozoElszamolas::kodFelirat(forras), 0, 26, "KOD"),
        oszlop(QStringLiteral("Tevékenység megnevezése"), 27, 55, "NEV"),
        mennyiseg(QStringLiteral("Mennyiség"), 83, 20),
        oszlop(QStringLiteral("Munka értéke"), 104, 24, "szertek", QStringLiteral("0. Ft")),
        oszlop(QStringLiteral("Jut.%"), 129, 11, "JUTALEK", QStringLiteral("0.##")),
        oszlop(QStringLiteral("Jut.egységár"), 141, 24, "fiz_ear", ar),
        oszlop(QStringLiteral("Jut.értéke"), 166, 24, "fiz_ertek", ar),
    });
    setSums({platform::report::Sum::of(QStringLiteral("fiz_ertek"))});
    setOsszesitok({{QStringLiteral("Érték összesen: "), QStringLiteral("fiz_ertek"),
                    QStringLiteral("0 Ft")}});
}

} // namespace documents
