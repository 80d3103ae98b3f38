/*
 * Prints the expiry list of one kind. fejlec sets the name, the title, the period line and a foot
 * that shows the print date. The constructor lays out six columns, with the expiry date under a
 * title that depends on the kind.
 */
#include "documents/LejaratListaNyomtatvany.h"

namespace documents {

using platform::report::Column;

namespace {

// a line for handwritten notes
constexpr auto kVonal = "___________________________";

// Built before the base class is constructed, so the header depends only on the kind and the
// range.
kozos::ListaNyomtatvany::Fej fejlec(LejaratLista::Lejarat lejarat, const QDate& tol,
                                    const QDate& ig)
{
    const bool zold = lejarat == LejaratLista::Lejarat::Zoldkartya;
    kozos::ListaNyomtatvany::Fej f;
    f.nev = zold ? QStringLiteral("Lejárt zöldkártyájú autók listája")
                 : QStringLiteral("Lejárt műszaki vizsgájú autók listája");
    f.cim = zold ? QStringLiteral("Lejárt zöldkártáyaval rendelkező autók")
                 : QStringLiteral("Lejárt müszakival rendelkező autók");
    // The second seller line is set to an empty string rather than left as Fej provides it.
    f.eladoMasodikSor = QString();
    f.sorok = {kozos::ListaNyomtatvany::idoszak(tol, ig)};
    // the expiry lists print the date of the print only
    f.labIdo = kozos::ListaNyomtatvany::LabIdo::PrintedAtDatum;
    return f;
}

} // namespace

LejaratListaNyomtatvany::LejaratListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                 LejaratLista::Lejarat lejarat, const QDate& tol,
                                                 const QDate& ig)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(lejarat, tol, ig))
{
    // Computed again here because the expiry column's title also depends on the kind.
    const bool zold = lejarat == LejaratLista::Lejarat::Zoldkartya;
    oszlopok({
        {Column{.title = QStringLiteral("Rendszám"), .field = "KOD"}, QStringLiteral("WWW-999")},
        {Column{.title = QStringLiteral("Tipus "), .field = "NEV"}},
        {Column{.title = QStringLiteral("Gyártmány"), .field = "GYARTMANY"}},
        {Column{.title = zold ? QStringLiteral("Zöldkártya lejár:")
                              : QStringLiteral("Müszaki lejár:"),
                .field = "lejarat"},
         QString::fromLatin1(kDatumMinta)},
        {Column{.title = QStringLiteral("Tulaj kódja"), .field = "TULAJKOD"},
         QStringLiteral("00000")},
        {Column{.title = QStringLiteral("Megjegyzés"),
                .value = [](const platform::db::Row&) -> QVariant {
                    // Every row gets the same underline, whatever the vehicle, as room for a
                    // handwritten note.
                    return QString::fromLatin1(kVonal);
                }},
         QString::fromLatin1(kVonal)},
    });
}

} // namespace documents
