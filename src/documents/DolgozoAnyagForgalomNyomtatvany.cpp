/*
 * Sets the columns of one employee's material withdrawal list: work sheet code, work day, article,
 * quantity and plate number, laid across the line side by side.
 */
#include "documents/DolgozoAnyagForgalomNyomtatvany.h"

namespace documents {

DolgozoAnyagForgalomNyomtatvany::DolgozoAnyagForgalomNyomtatvany(
    const kozos::Beallitasok& beallitasok, const QString& dolgozoNev,
    const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, QStringLiteral("Egy dolgozó anyagkivételezése raktárból"),
                          idoszak, dolgozoNev, true)
{
    // Each column begins just past the previous one's end; e.g. the work day spans 27 to 62 and
    // the article starts at 63.
    setColumns({
        munkalapKod(0),
        oszlop(QStringLiteral("A munka elv. napja"), 27, 35, "MUNKADAT"),
        anyag(QStringLiteral("Anyag kódja és megnevezése"), 63, 74),
        mennyiseg(QStringLiteral("Mennyisége"), 138, 26),
        rendszam(167, 23),
    });
}

} // namespace documents
