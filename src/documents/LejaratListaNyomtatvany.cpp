#include "documents/LejaratListaNyomtatvany.h"

namespace documents {

using platform::report::Column;

namespace {

kozos::ListaNyomtatvany::Fej fejlec(LejaratLista::Lejarat lejarat, const QDate& tol,
                                    const QDate& ig)
{
    const bool zold = lejarat == LejaratLista::Lejarat::Zoldkartya;
    kozos::ListaNyomtatvany::Fej f;
    f.nev = zold ? QStringLiteral("Lejárt zöldkártyájú autók listája")
                 : QStringLiteral("Lejárt műszaki vizsgájú autók listája");
    f.cim = zold ? QStringLiteral("Lejárt zöldkártáyaval rendelkező autók")
                 : QStringLiteral("Lejárt müszakival rendelkező autók");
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
    const bool zold = lejarat == LejaratLista::Lejarat::Zoldkartya;
    setColumns({
        Column{.title = QStringLiteral("Rendszám"), .left = 0, .width = 22, .field = "KOD"},
        Column{.title = QStringLiteral("Tipus "), .left = 23.5, .width = 40, .field = "NEV"},
        Column{.title = QStringLiteral("Gyártmány"), .left = 65, .width = 30,
               .field = "GYARTMANY"},
        Column{.title = zold ? QStringLiteral("Zöldkártya lejár:")
                             : QStringLiteral("Müszaki lejár:"),
               .left = 96.5, .width = 29, .field = "lejarat"},
        Column{.title = QStringLiteral("Tulaj kódja"), .left = 127.5, .width = 19,
               .field = "TULAJKOD"},
        Column{.title = QStringLiteral("Megjegyzés"), .left = 148, .width = 42,
               .value = [](const platform::db::Row&) -> QVariant {
                   return QStringLiteral("___________________________");
               }},
    });
}

} // namespace documents
