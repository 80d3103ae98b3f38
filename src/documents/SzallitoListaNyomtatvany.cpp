#include "documents/SzallitoListaNyomtatvany.h"

#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"

namespace documents {

using platform::report::Column;
using platform::report::Sum;

namespace {

// The columns before this one stand on a note's first line, the rest on its second.
constexpr size_t kMasodikSor = 6;
const QString kOsszegMaszk = QStringLiteral("###,###,###,##0.00- Ft");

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
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    const QString osszeg = QStringLiteral("### ### ##0.00");
    const auto penz = [&](const char* cim, double bal, double szeles, const char* mezo) {
        return Column{.title = QString::fromUtf8(cim), .left = bal, .width = szeles,
                      .field = QString::fromLatin1(mezo), .mask = osszeg, .alignment = jobb};
    };
    setColumns({
        Column{.title = QStringLiteral("Sorszám"), .left = 0, .width = 22, .field = "KOD"},
        penz("Nettó érték", 77, 24, "SZAMLFT"),
        penz("ÁFA Érték", 102.5, 22, "AFA_ERTEK"),
        Column{.title = QStringLiteral("Fizmód"), .left = 127, .width = 20, .field = "FIZMOD"},
        Column{.title = QStringLiteral("Kiáll.dátuma"), .left = 148.5, .width = 20.5,
               .field = "DATUM"},
        Column{.title = QStringLiteral("Telj.dátuma"), .left = 170, .width = 20,
               .field = "TELJESITVE"},
        Column{.title = QStringLiteral("Vevő kódja és neve"), .left = 0, .width = 75,
               .value = [](const platform::db::Row& r) -> QVariant {
                   return r.text(QStringLiteral("AVKOD")) + u' ' + r.text(QStringLiteral("AVNEV"));
               }},
        penz("Nettó anyag", 77, 24, "netto_anyag"),
        penz("anyag ÁFA", 102.5, 22, "afa_anyag"),
        penz("Nettó munka", 127, 30, "netto_munka"),
        penz("Munka ÁFA", 159, 31, "afa_munka"),
    });
    setSums({Sum::of(QStringLiteral("SZAMLFT")), Sum::of(QStringLiteral("AFA_ERTEK")),
              Sum::of(QStringLiteral("netto_anyag")), Sum::of(QStringLiteral("afa_anyag")),
              Sum::of(QStringLiteral("netto_munka")), Sum::of(QStringLiteral("afa_munka"))});
    setOsszesitok({
        {QStringLiteral("Nettó érték összesen"), QStringLiteral("SZAMLFT"), kOsszegMaszk},
        {QStringLiteral("ÁFA érték összesen"), QStringLiteral("AFA_ERTEK"), kOsszegMaszk},
        {QStringLiteral("Nettó anyag össz és ÁFA"), {}, kOsszegMaszk,
         par("netto_anyag", "afa_anyag")},
        {QStringLiteral("Nettó munka össz és ÁFA"), {}, kOsszegMaszk,
         par("netto_munka", "afa_munka")},
    });
}

void SzallitoListaNyomtatvany::columnHeader(platform::report::Band& band,
                                            const platform::report::Context&) const
{
    const double h = rowHeight();
    band.setHeight(2 * h + 1);
    for (size_t i = 0; i < columns().size(); ++i) {
        const Column& c = columns()[i];
        const bool masodik = i >= kMasodikSor;
        // The customer's title heads the first line, beside the note's number.
        const bool vevo = i == kMasodikSor;
        const QRectF hely = vevo ? QRectF(23.5, 0, 52, h)
                                 : QRectF(c.left, masodik ? h : 0, c.width, h);
        band.text(hely, c.title, stilus(kBetumeret, true, c.alignment & Qt::AlignHorizontal_Mask));
    }
    band.rule(2 * h + 0.5);
}

void SzallitoListaNyomtatvany::detail(platform::report::Band& band, const platform::db::Row&,
                                      const QStringList& cells) const
{
    const double h = rowHeight();
    band.setHeight(2 * h + 0.5);
    for (size_t i = 0; i < columns().size() && qsizetype(i) < cells.size(); ++i) {
        const Column& c = columns()[i];
        const double y = i >= kMasodikSor ? h : 0;
        band.text(QRectF(c.left, y, c.width, h), cells[qsizetype(i)],
                  stilus(kBetumeret, false, c.alignment & Qt::AlignHorizontal_Mask));
    }
}

} // namespace documents
