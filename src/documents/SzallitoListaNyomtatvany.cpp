/*
 * Prints the list of issued delivery notes, two table lines per note. The constructor fits two
 * column sets separately to the full content width: the first line's number, net value, VAT,
 * payment mode and dates, and the second line's customer with material and labour amounts. It
 * stores them as one column list, the first line's six before the second line's five. kMasodikSor
 * splits that list back in elsoSor and masodikSor and splits each row's cells in detail. The
 * customer's title column from the first fitting is kept aside for the header only. Six field sums
 * feed four closing total lines, two of which join a net and VAT pair.
 */
#include "documents/SzallitoListaNyomtatvany.h"

#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"

namespace documents {

using platform::report::amountSample;
using platform::report::Column;
using platform::report::Sum;

namespace {

// The columns before this one stand on a note's first line, the rest on its second.
constexpr qsizetype kMasodikSor = 6;
const QString kOsszegMaszk = QStringLiteral("###,###,###,##0.00- Ft");

// labIdo is Nincs here, unlike the work sheet list, which leaves it unset.
kozos::ListaNyomtatvany::Fej fejlec(const ListaSzuro& szuro)
{
    kozos::ListaNyomtatvany::Fej f;
    f.nev = QStringLiteral("KIállított szállítólevelek listája");
    f.cim = QStringLiteral("Kiállitott szállitók, sorszámszám szerint növekvő sorrendben");
    f.sorok = {QStringLiteral("Vizsgált időintervallum: ") + platform::dateText(szuro.tol) + u'-'
               + platform::dateText(szuro.ig)};
    f.labIdo = kozos::ListaNyomtatvany::LabIdo::Nincs;
    return f;
}

/// "net  VAT" of a pair of sums.
std::function<QString(const platform::report::Totals&)> par(const char* netto, const char* afa)
{
    // The returned function formats both sums with kOsszegMaszk and puts three blanks between
    // them, net first.
    return [n = QString::fromLatin1(netto), a = QString::fromLatin1(afa)](
               const platform::report::Totals& t) {
        const platform::report::NumberMask m(kOsszegMaszk);
        return m.format(t[n]) + QStringLiteral("   ") + m.format(t[a]);
    };
}

} // namespace

SzallitoListaNyomtatvany::SzallitoListaNyomtatvany(const kozos::Beallitasok& beallitasok,
                                                   const ListaSzuro& szuro)
    : DokumentumListaNyomtatvany(beallitasok, fejlec(szuro))
{
    using platform::report::ColumnPlan;
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const QString osszeg = QStringLiteral("### ### ##0.00");
    // A right-aligned amount column sized by amountSample of the same mask it prints with.
    const auto penz = [&](const char* cim, const char* mezo) {
        return ColumnPlan{Column{.title = QString::fromUtf8(cim),
                                 .field = QString::fromLatin1(mezo), .mask = osszeg,
                                 .alignment = jobb},
                          amountSample(osszeg)};
    };
    const QString datum = QString::fromLatin1(kDatumMinta);
    // the first line's free place, beside the number, holds the customer's title
    const QString vevo = QStringLiteral("Vevő kódja és neve");
    // The title-only customer column is fitted along with the data so that the first line leaves
    // room for it beside the number.
    auto elso = platform::report::fitColumns(
        {{Column{.title = QStringLiteral("Sorszám"), .field = "KOD"},
          QString::fromLatin1(kKodMinta)},
         {Column{.title = vevo}},
         penz("Nettó érték", "SZAMLFT"),
         penz("ÁFA Érték", "AFA_ERTEK"),
         {Column{.title = QStringLiteral("Fizmód"), .field = "FIZMOD"},
          QString::fromLatin1(kFizmodMinta)},
         {Column{.title = QStringLiteral("Kiáll.dátuma"), .field = "DATUM"}, datum},
         {Column{.title = QStringLiteral("Telj.dátuma"), .field = "TELJESITVE"}, datum}},
        tablaStilus(), contentWidth());
    // Index 1 is that title-only column. It is kept for the header and then erased, so the first
    // line holds exactly kMasodikSor = 6 data columns: KOD, SZAMLFT, AFA_ERTEK, FIZMOD, DATUM and
    // TELJESITVE.
    m_vevoCim = elso[1];
    elso.erase(elso.begin() + 1);
    // Fitted on its own over the full width, so the second line's column positions are independent
    // of the first line's.
    auto masodik = platform::report::fitColumns(
        {{Column{.title = vevo,
                 .value = [](const platform::db::Row& r) -> QVariant {
                     return r.text(QStringLiteral("AVKOD")) + u' '
                            + r.text(QStringLiteral("AVNEV"));
                 }}},
         penz("Nettó anyag", "netto_anyag"),
         penz("anyag ÁFA", "afa_anyag"),
         penz("Nettó munka", "netto_munka"),
         penz("Munka ÁFA", "afa_munka")},
        tablaStilus(), contentWidth());
    // The first line's columns must stay in front; elsoSor, masodikSor and detail split by
    // position at kMasodikSor.
    elso.insert(elso.end(), masodik.begin(), masodik.end());
    setColumns(std::move(elso));
    setSums({Sum::of(QStringLiteral("SZAMLFT")), Sum::of(QStringLiteral("AFA_ERTEK")),
              Sum::of(QStringLiteral("netto_anyag")), Sum::of(QStringLiteral("afa_anyag")),
              Sum::of(QStringLiteral("netto_munka")), Sum::of(QStringLiteral("afa_munka"))});
    // The first two totals print one sum by field. The last two have no field and print through
    // par, e.g. "Nettó anyag össz és ÁFA" shows netto_anyag and afa_anyag side by side.
    setOsszesitok({
        {QStringLiteral("Nettó érték összesen"), QStringLiteral("SZAMLFT"), kOsszegMaszk},
        {QStringLiteral("ÁFA érték összesen"), QStringLiteral("AFA_ERTEK"), kOsszegMaszk},
        {QStringLiteral("Nettó anyag össz és ÁFA"), {}, kOsszegMaszk,
         par("netto_anyag", "afa_anyag")},
        {QStringLiteral("Nettó munka össz és ÁFA"), {}, kOsszegMaszk,
         par("netto_munka", "afa_munka")},
    });
}

std::vector<Column> SzallitoListaNyomtatvany::elsoSor() const
{
    // The first kMasodikSor columns; this relies on the constructor having put at least six in
    // front.
    return {columns().begin(), columns().begin() + kMasodikSor};
}

std::vector<Column> SzallitoListaNyomtatvany::masodikSor() const
{
    return {columns().begin() + kMasodikSor, columns().end()};
}

void SzallitoListaNyomtatvany::columnHeader(platform::report::Band& band,
                                            const platform::report::Context&) const
{
    using platform::report::drawTitles;
    auto elso = elsoSor();
    // Only the header gets the customer's title on the first line; detail rows have no cell for
    // it.
    elso.push_back(m_vevoCim);
    // The second title line starts right under the first, and the rule goes 0.3 below both lines'
    // heights plus the 0.5 top gap.
    const double h1 = drawTitles(band, elso, tablaStilus(), 0.5);
    const double h2 = drawTitles(band, masodikSor(), tablaStilus(), 0.5 + h1);
    band.rule(h1 + h2 + 0.8);
    band.setHeight(h1 + h2 + 1);
}

void SzallitoListaNyomtatvany::detail(platform::report::Band& band, const platform::db::Row&,
                                      const QStringList& cells) const
{
    using platform::report::drawCells;
    // Cells follow setColumns' order, so with eleven cells the first six go to the first line and
    // the remaining five to the second.
    const double h1 = drawCells(band, elsoSor(), cells.mid(0, kMasodikSor), tablaStilus(), 0.5);
    const double h2 = drawCells(band, masodikSor(), cells.mid(kMasodikSor), tablaStilus(),
                                0.5 + h1);
    band.setHeight(h1 + h2 + 1);
}

} // namespace documents
