/*
 * Prints the list of issued receipts or of issued quotes from the header rows the caller supplies.
 * fejlec picks the name, title, period line and foot for the kind. The constructor hands that
 * header to the base, then lays out seven columns, sums the net and VAT fields and prints both
 * sums as labelled totals. Only the quote list is set to print nothing when it has no rows.
 */
#include "documents/FejlecListaNyomtatvany.h"

#include "platform/text/Dates.h"

namespace documents {

using platform::report::amountSample;
using platform::report::Column;
using platform::report::Sum;

namespace {

// Builds the whole header before the base class is constructed, so it depends only on its two
// arguments.
kozos::ListaNyomtatvany::Fej fejlec(FejlecListaNyomtatvany::Fajta fajta,
                                    const ListaSzuro& szuro)
{
    const bool bevetel = fajta == FejlecListaNyomtatvany::Fajta::Bevetelek;
    kozos::ListaNyomtatvany::Fej f;
    f.nev = bevetel ? QStringLiteral("Kiállitott bevételezések listája")
                    : QStringLiteral("Kiállitott ajánlatok listája");
    f.cim = bevetel
        ? QStringLiteral("Kiállitott bevételezések, bizonylatszám szerint növekvő sorrendben")
        : QStringLiteral("Kiállított ajánlatok, bizonylatszám szerint növekvő sorrendben");
    // The quote list filters on the quote's date although the line names the performance date.
    f.sorok = {QStringLiteral("Vizsgált teljesítési időintervallum: ")
               + platform::dateText(szuro.tol) + u'-' + platform::dateText(szuro.ig)};
    // the receipt list's foot is `program_sor` alone, the quote list's the print time alone
    f.labIdo = bevetel ? kozos::ListaNyomtatvany::LabIdo::Nincs
                       : kozos::ListaNyomtatvany::LabIdo::PrintedAt;
    f.labProgramSor = bevetel;
    return f;
}

} // namespace

FejlecListaNyomtatvany::FejlecListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                               Fajta fajta, const ListaSzuro& szuro)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(fajta, szuro))
{
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const QString osszeg = QStringLiteral("### ### ##0");
    const QString kod = QString::fromLatin1(kKodMinta), datum = QString::fromLatin1(kDatumMinta);
    oszlopok({
        {Column{.title = QStringLiteral("Számlaszám"), .field = "KOD"}, kod},
        {Column{.title = QStringLiteral("Vevő kódja és neve"),
                .value = [](const platform::db::Row& r) -> QVariant {
                    // Code and name are joined by one space and not trimmed, so a header without a
                    // customer code prints its name after one leading space.
                    return r.text(QStringLiteral("AVKOD")) + u' '
                           + r.text(QStringLiteral("AVNEV"));
                }}},
        {Column{.title = QStringLiteral("Nettó összesen"), .field = "SZAMLFT", .mask = osszeg,
                .alignment = jobb},
         amountSample(osszeg)},
        {Column{.title = QStringLiteral("ÁFA Érték"), .field = "AFA_ERTEK", .mask = osszeg,
                .alignment = jobb},
         amountSample(osszeg)},
        {Column{.title = QStringLiteral("Fizmód"), .field = "FIZMOD"},
         QString::fromLatin1(kFizmodMinta)},
        {Column{.title = QStringLiteral("Kiáll.dátuma"), .field = "DATUM"}, datum},
        {Column{.title = QStringLiteral("Telj.dátuma"), .field = "TELJ_DAT"}, datum},
    });
    // Both money columns are summed over every printed row, and the two total lines below name the
    // same two fields.
    setSums({Sum::of(QStringLiteral("SZAMLFT")), Sum::of(QStringLiteral("AFA_ERTEK"))});
    setOsszesitok({{QStringLiteral("Nyomtatott nettó számlaérték összesen"),
                    QStringLiteral("SZAMLFT")},
                   {QStringLiteral("Nyomtatott ÁFA érték összesen"),
                    QStringLiteral("AFA_ERTEK")}});
    // Receipts keep the base class's behaviour on an empty result, while quotes print nothing.
    if (fajta == Fajta::Ajanlatok)
        setUresenSemmit();
}

} // namespace documents
