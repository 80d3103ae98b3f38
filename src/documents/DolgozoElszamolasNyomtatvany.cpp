/*
 * Lays out the settlement print over rows of DolgozoElszamolas::sorok. The title and the code
 * column's caption follow the source, the columns show each labour line's value and commission,
 * and the commission column fiz_ertek is summed into a closing line.
 */
#include "documents/DolgozoElszamolasNyomtatvany.h"

namespace documents {

DolgozoElszamolasNyomtatvany::DolgozoElszamolasNyomtatvany(
    const kozos::Beallitasok& beallitasok, ElszamolasForras forras,
    const ElszamolasDolgozo& dolgozo, const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, DolgozoElszamolas::cim(forras), idoszak, dolgozo.nev,
                          false, true)
{
    // The commission columns group thousands and show at most two decimals.
    const QString ar = QStringLiteral("### ### ##0.## Ft");
    setColumns({
        oszlop(DolgozoElszamolas::kodFelirat(forras), 0, 32, "KOD"),
        oszlop(QStringLiteral("Tevékenység megnevezése"), 33, 48, "NEV"),
        mennyiseg(QStringLiteral("Mennyiség"), 82, 19),
        oszlop(QStringLiteral("Munka értéke"), 102, 24, "szertek", QStringLiteral("0. Ft")),
        oszlop(QStringLiteral("Jut.%"), 127, 10, "JUTALEK", QStringLiteral("0.##")),
        oszlop(QStringLiteral("Jut.egységár"), 138, 25, "fiz_ear", ar),
        oszlop(QStringLiteral("Jut.értéke"), 164, 26, "fiz_ertek", ar),
    });
    // Only fiz_ertek is summed, and the summary line prints that sum.
    setSums({platform::report::Sum::of(QStringLiteral("fiz_ertek"))});
    setOsszesitok({{QStringLiteral("Érték összesen: "), QStringLiteral("fiz_ertek"),
                    QStringLiteral("0 Ft")}});
}

} // namespace documents
