/*
 * Prints the delivery note. Its item columns, set in the constructor, show net unit prices and
 * values. pageHeader draws the title and number, the issuer and recipient blocks, the vehicle row
 * and a data row on each page. summary draws the totals without VAT, the azazSor line, the
 * receiver and handover captions with alairas_szoveg under the latter and, when enabled, the
 * general text. It registers no sums and ignores the Totals it gets.
 */
#include "documents/SzallitoNyomtatvany.h"


namespace documents {

using platform::report::amountSample;
using platform::report::Band;
using platform::report::Context;

namespace {
// Rows print with two decimals; the summary's totals use the whole-forint kOsszegMaszk for both
// masks osszegek takes.
const QString kTetelMaszk = QStringLiteral("### ### ##0.00");
const QString kOsszegMaszk = QStringLiteral("### ### ##0. Ft");
} // namespace

SzallitoNyomtatvany::SzallitoNyomtatvany(const kozos::Beallitasok& beallitasok,
                                         NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::szallitolevel(), std::move(adatok))
{
    tetelOszlopok({
        oszlop(QStringLiteral("Cikkszám"), "CIKKSZAM", {}, QString::fromLatin1(kCikkszamMinta)),
        oszlop(QStringLiteral("ÁFA %"), "afa", QStringLiteral("0"), QStringLiteral("27")),
        oszlop(QStringLiteral("Áru,szolgáltatás megnevezése"), "NEV"),
        oszlop(QStringLiteral("Mennyisége"), "KESZLET", QString::fromLatin1(kMennyisegMaszk),
               mennyisegMinta()),
        oszlop(QString(), "MEGYSEG", {}, QString::fromLatin1(kMegysegMinta)),
        oszlop(QStringLiteral("Egységára (Ft)"), "EGYSEGAR", kTetelMaszk,
               amountSample(kTetelMaszk)),
        oszlop(QStringLiteral("Értéke (Ft)"), "ertek", kTetelMaszk, amountSample(kTetelMaszk)),
    });
}

QString SzallitoNyomtatvany::name() const
{
    return QStringLiteral("SZÁLLITÓLEVÉL");
}

void SzallitoNyomtatvany::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    band.text(QRectF(0, 0, w * 0.6, 8), name(), stilus(14, true));
    band.text(QRectF(w * 0.6, 0, 20, 8), QStringLiteral("Sorszám"), stilus(9));
    // The number takes the right 40 % of the width after its 20-wide label.
    band.text(QRectF(w * 0.6 + 20, 0, w * 0.4 - 20, 8), sorszam(), stilus(12, true));
    band.text(QRectF(0, 10, w / 2, 5), QStringLiteral("Kiállitó adatai:"), stilus(9, true));
    // eladoBlokk returns where the issuer block ends; the vehicle row starts 1.5 below the lower
    // of it and the recipient block.
    const double ey = eladoBlokk(band, 0, 15, w / 2 - 2);
    const double x = w / 2;
    band.text(QRectF(x, 10, w / 2, 5), QStringLiteral("Átvevő adatai:"), stilus(9, true));
    double y = sor(band, x, 15, w / 2, QStringLiteral("Neve:"), partner("NEV1"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Település"), partner("VAROS"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Cime:"), partner("CIM"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Irszám:"), partner("IRSZAM"), 18);
    y = std::max(y, ey) + 1.5;
    // Here the vehicle row's second value is the odometer reading, f.kmoraallas.
    y = jarmuSor(band, y, {f.rendszam, f.kmoraallas, f.tipus, f.gyartmany},
                 QStringLiteral("GYártmány:"))
        + 1.5;
    // The "Eredet bizonyalat" value is taken from f.rendmod.
    y = adatsor(band, y,
                {QStringLiteral("Eredet bizonyalat"), QStringLiteral("Fizetés módja"),
                 QStringLiteral("Teljesités dátuma:"), QStringLiteral("Szállitó kelte:"),
                 QStringLiteral("Fizetés határideje:")},
                {f.rendmod, f.fizmod, datum(f.teljDat), datum(f.datum), datum(f.fizHat)});
    band.setHeight(y + 1.5);
}

void SzallitoNyomtatvany::summary(Band& band, const platform::report::Totals&,
                                  const Context&) const
{
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    double y = osszegek(band, 2, QStringLiteral("Szállitó összértéke ÁFA nélkül: "), kOsszegMaszk,
                        kOsszegMaszk);
    // The signature captions start 6 below the azazSor line.
    y = azazSor(band, y) + 6;
    band.text(QRectF(10, y, 50, 5), QStringLiteral("Átvevő"), stilus(9, false, Qt::AlignHCenter));
    band.text(QRectF(w - 70, y, 60, 5), QStringLiteral("Átadó"),
              stilus(9, false, Qt::AlignHCenter));
    // The signature text is centred under "Átadó" in the same 60-wide column. y adds 5 for the
    // caption, the text's height and a 2 gap.
    y += 5 + szoveg(band, w - 70, y + 5, 60, m_b.alairas_szoveg,
                    stilus(8, false, Qt::AlignHCenter)) + 2;
    // The general text is printed only when kell_szamlaszoveg is set; otherwise the band ends
    // under the signature text.
    if (m_b.kell_szamlaszoveg)
        y += szoveg(band, 0, y, w, m_b.altalanos_szoveg, stilus(8));
    band.setHeight(y);
}

} // namespace documents
