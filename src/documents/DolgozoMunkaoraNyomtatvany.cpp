/*
 * Prints one employee's hours grouped by working day. groupKey splits the rows on MUNKADAT, and
 * each group opens with its date and closes with the summed KESZLET of its rows. The report then
 * ends with the total over all rows, written with the same hour mask.
 */
#include "documents/DolgozoMunkaoraNyomtatvany.h"

#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"

namespace documents {

// One mask is shared by the row column, the day total and the grand total, so all three read
// alike.
const QString DolgozoMunkaoraNyomtatvany::kOraMaszk = QStringLiteral("0.0 óra");

DolgozoMunkaoraNyomtatvany::DolgozoMunkaoraNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                       const QString& dolgozoNev,
                                                       const kozos::Datumtartomany& idoszak)
    : ForgalomNyomtatvany(beallitasok, QStringLiteral("Egy dolgozó munkaterhelése "), idoszak,
                          dolgozoNev, true)
{
    setColumns({
        munkalapKod(8),
        anyag(QStringLiteral("Munkatevékenység kódja és megnevezése"), 35, 120),
        oszlop(QStringLiteral("Munkaóra"), 156, 34, "KESZLET", kOraMaszk),
    });
    // This KESZLET sum is also the value groupFooter reads from each group's totals.
    setSums({platform::report::Sum::of(QStringLiteral("KESZLET"))});
    setOsszesitok({{QStringLiteral("Munkaterhelés összesen  "), QStringLiteral("KESZLET"),
                    kOraMaszk}});
}

// The working day is the key; groupHeader prints it from the group's first row.
QVariant DolgozoMunkaoraNyomtatvany::groupKey(const platform::db::Row& row) const
{
    return row.value(QStringLiteral("MUNKADAT"));
}

void DolgozoMunkaoraNyomtatvany::groupHeader(platform::report::Band& band,
                                             const platform::db::Row& first) const
{
    // The caption fills the box from 0 to 60, and the date starts at 60.
    band.text(QRectF(0, 1, 60, 5), QStringLiteral("A munka elvégzésének napja"),
              stilus(9, true));
    band.text(QRectF(60, 1, 40, 5),
              platform::dateText(first.value(QStringLiteral("MUNKADAT")).toDate()),
              stilus(9, true));
    band.setHeight(6.5);
}

void DolgozoMunkaoraNyomtatvany::groupFooter(platform::report::Band& band,
                                             const platform::db::Row&,
                                             const platform::report::Totals& group) const
{
    // Measured from the right edge: the total takes the last 34 units, as wide as the Munkaóra
    // column, and its caption the 86 before it, right-aligned.
    const double w = contentWidth();
    band.line(QPointF(w - 34, 0.3), QPointF(w, 0.3));
    band.text(QRectF(w - 120, 0.5, 86, 5), QStringLiteral("Munkaterhelés adott napon  "),
              stilus(9, false, Qt::AlignRight));
    band.text(QRectF(w - 34, 0.5, 34, 5),
              platform::report::formatNumber(group[QStringLiteral("KESZLET")], kOraMaszk),
              stilus(9, true, Qt::AlignRight));
    band.setHeight(7);
}

} // namespace documents
