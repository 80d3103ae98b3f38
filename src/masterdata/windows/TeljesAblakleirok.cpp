/*
 * Fills in the window descriptions of the customer, supplier and vehicle registers. The teljes
 * helper sets what every full register shares, and partner adds the customer and supplier captions
 * and spreadsheet columns on top of it. Each public function then overrides the few fields in
 * which its window differs. A later assignment wins, so a field set here replaces what a helper
 * put there.
 */
#include "masterdata/windows/TeljesAblakleirok.h"

#include "masterdata/TeljesTorzsleirok.h"
#include "platform/text/Utf8.h"

namespace masterdata::windows {

namespace {

using platform::u8;

// What the full registers share: the entry dialog, the spreadsheet page, and the order at
// each activation set by the register.
AblakLeiro teljes(const char* osztaly, const char* cim, const char* racsLap, const char* xlsLap)
{
    AblakLeiro a;
    a.osztaly = u8(osztaly);
    a.cim = u8(cim);
    a.csalad = Csalad::Teljes;
    a.keresoFelirat = u8("Sorszám keresés");
    a.keresoSugo = u8("Keresés a kód vagy a név elejére");
    a.memoOszlop = QStringLiteral("INFORMACIO");
    a.racsLapFelirat = u8(racsLap);
    a.xlsLapFelirat = u8(xlsLap);
    a.javitasFelirat = u8("Javít");
    a.megseFelirat = u8("Megszakitás");
    a.ujMuveletsor = u8("Uj ügyfél ->");
    a.okHang = true;
    return a;
}

// The spreadsheet page of customers and suppliers: the same columns for both.
QList<RacsOszlop> partnerXls()
{
    const Qt::Alignment jobbra = Qt::AlignRight | Qt::AlignVCenter;
    // Each entry gives the field, the caption, the width and, for the payment term and discount
    // numbers, right alignment.
    return {{QStringLiteral("KOD"), u8("Sorszám"), 60},
            {QStringLiteral("NEV1"), u8("Cég neve:"), 230},
            {QStringLiteral("IRSZAM"), u8("irányítószám"), 75},
            {QStringLiteral("VAROS"), u8("Település"), 120},
            {QStringLiteral("CIM"), u8("Telephely"), 200},
            {QStringLiteral("FIZMOD"), u8("Fiz.mód"), 80},
            {QStringLiteral("ATUT_HAT"), u8("Átut. hatarideje"), 90, jobbra},
            {QStringLiteral("KEDVEZMENY"), u8("Kedv."), 45, jobbra},
            {QStringLiteral("ADOSZAM"), u8("Adószám"), 110}};
}

AblakLeiro partner(const char* osztaly, const char* cim, const char* racsLap)
{
    // Both partner windows get this spreadsheet page caption. The vehicle window passes its own
    // spelling to teljes.
    AblakLeiro a = teljes(osztaly, cim, racsLap, "XLS stílusú kezelés");
    a.xlsOszlopok = partnerXls();
    a.memoFelirat = u8("A sávval jelölt Ügyfélhez rendelt informácó -");
    a.rendKodFelirat = u8("Sorszáma");
    a.rendNevFelirat = u8("Vevő neve");
    a.ujFelirat = u8("Új ügyfél");
    // Replaces the caption set by teljes with one that has a trailing space.
    a.javitasFelirat = u8("Javít ");
    a.javitasMuveletsor = u8("Ügyfél adatmodositás ->");
    a.torlesMuveletsor = u8("Ügyfél törlése->");
    a.torlesKerdes = u8(" Valóban akarja törölni az ügyfelet ?");
    a.zarasSzuroKi = true;
    return a;
}

} // namespace

AblakLeiro ugyfelekAblak()
{
    AblakLeiro a = partner("Tfugyfelek", "Vásárló ügyfelek táblázata", "Vevő ügyfelek");
    // Only the customer window sets a separate deletion question for the menu.
    a.torlesKerdesMenu = u8(" Valoban akarja törölni az Ügyfelet ?");
    a.xlsAlapba = true;
    return a;
}

AblakLeiro eladokAblak()
{
    AblakLeiro a = partner("Teladok", "Beszállitó ügyfelek táblázata", "Beszállító ügyfelek");
    // Only the first page's grid searches as keys are typed.
    a.xlsGepeles = false;
    // Neither helper sets this field, so the customer window keeps the value AblakLeiro starts
    // with.
    a.aktivalasiFoindex = 2;
    return a;
}

AblakLeiro autokAblak()
{
    // The window is built on teljes directly rather than on partner, so it gets none of the
    // partner captions, partner columns or zarasSzuroKi.
    AblakLeiro a = teljes("JarmuAblak", "Gépjármüvek és adataik", "Autók", "XLS stilusú kezelés");
    a.memoFelirat = u8("A sávvall jelölt járműhöz rendelt informácó: nyilvántartó lap");
    a.rendKodFelirat = u8("Rendszám");
    a.rendNevFelirat = u8("Tipus");
    a.tovabbiRendFeliratok = {u8("Gyártmány"), u8("Tulajdonos")};
    // The spreadsheet reuses the grid columns of the vehicle register description, so the two
    // cannot drift apart.
    a.xlsOszlopok = autokLeiro().racs;
    a.ujFelirat = u8("Új ");
    a.javitasMuveletsor = u8("Autó adatmodosítás ->");
    a.torlesKerdes = u8(" Valóban akarja törölni a járművet ?");
    a.aktivalasiFoindex = 1;
    return a;
}

} // namespace masterdata::windows
