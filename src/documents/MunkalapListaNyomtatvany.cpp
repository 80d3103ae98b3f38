/*
 * Builds the list of work sheets issued in a date range: a header naming the filter's two ends,
 * then one line per work sheet with its number, customer, employee, plate and issue date. The two
 * combined columns join a code and a name from the row. Layout and printing come from
 * DokumentumListaNyomtatvany, and setUresenSemmit makes an empty result print nothing.
 */
#include "documents/MunkalapListaNyomtatvany.h"

#include "platform/text/Dates.h"

namespace documents {

using platform::report::Column;

namespace {

kozos::ListaNyomtatvany::Fej fejlec(const ListaSzuro& szuro)
{
    kozos::ListaNyomtatvany::Fej f;
    f.nev = QStringLiteral("Adott időintervallumban kiállított munkalapok listája");
    f.cim = QStringLiteral("Kiállitott munkaklapok sorszám szerint növekvő sorrendben");
    f.eladoMasodikSor = QString();
    // Both ends go through dateText, so the line reads "Vizsgált időintervallum : " then the start
    // date, "- ", then the end date.
    f.sorok = {QStringLiteral("Vizsgált időintervallum : ") + platform::dateText(szuro.tol)
               + QStringLiteral("- ") + platform::dateText(szuro.ig)};
    f.labLabSor = QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);
    f.labProgramSor = false;
    return f;
}

// Joins two text fields with exactly one blank, e.g. "123" and "Teszt" give "123 Teszt"; an empty
// code still leaves the leading blank.
QVariant kodEsNev(const platform::db::Row& r, const char* kod, const char* nev)
{
    return r.text(QString::fromLatin1(kod)) + u' ' + r.text(QString::fromLatin1(nev));
}

} // namespace

MunkalapListaNyomtatvany::MunkalapListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                   const ListaSzuro& szuro)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(szuro))
{
    // The text after a column is the sample it is sized by, e.g. "WWW-999" for the plate.
    oszlopok({
        {Column{.title = QStringLiteral("Sorszám"), .field = "KOD"},
         QString::fromLatin1(kKodMinta)},
        {Column{.title = QStringLiteral("Vevő kódja és neve"),
                .value = [](const platform::db::Row& r) {
                    return kodEsNev(r, "AVKOD", "AVNEV");
                }}},
        {Column{.title = QStringLiteral("Dolgozó kódja és neve"),
                .value = [](const platform::db::Row& r) {
                    return kodEsNev(r, "UIKOD", "UINEV");
                }}},
        {Column{.title = QStringLiteral("Rendszám"), .field = "RENDSZAM"},
         QStringLiteral("WWW-999")},
        {Column{.title = QStringLiteral("Kiáll.dátuma"), .field = "DATUM"},
         QString::fromLatin1(kDatumMinta)},
    });
    setUresenSemmit();
}

} // namespace documents
