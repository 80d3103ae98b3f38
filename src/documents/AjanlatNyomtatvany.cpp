/*
 * Lays out the quote print on the common document layout. The constructor fixes the footer parts
 * and the item columns. title draws the quote number, the customer and seller blocks and a row of
 * dates and vehicle data. summary draws the totals, the amount in words, the signature text and an
 * optional remark. Every position is derived from the content width, and each band's height is set
 * last from the running y.
 */
#include "documents/AjanlatNyomtatvany.h"


namespace documents {

using platform::report::amountSample;
using platform::report::Band;
using platform::report::Context;

namespace {
// A grouped mask for the totals, wider than the two-decimal item mask.
const QString kOsszegMaszk = QStringLiteral("### ### ##0.00");
}

AjanlatNyomtatvany::AjanlatNyomtatvany(const kozos::Beallitasok& beallitasok,
                                       NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::ajanlat(), std::move(adatok))
{
    m_lab = {.printedAt = true, .programVonal = true, .programSor = true};
    // The unit price and the value print with two decimals, and their width samples come from
    // amountSample of that same mask.
    const QString ar = QStringLiteral("0.00");
    tetelOszlopok({
        oszlop(QStringLiteral("Cikkszám"), "CIKKSZAM", {}, QString::fromLatin1(kCikkszamMinta)),
        oszlop(QStringLiteral("VTSZ"), "ITJ", {}, QString::fromLatin1(kVtszMinta)),
        oszlop(QStringLiteral("Áru,szolgáltatás megnevezése"), "NEV"),
        oszlop(QStringLiteral("ÁFA %"), "afa", QStringLiteral("0"), QStringLiteral("27")),
        oszlop(QStringLiteral("Egységára"), "EGYSEGAR", ar, amountSample(ar)),
        oszlop(QStringLiteral("Mennyisége"), "KESZLET", QString::fromLatin1(kMennyisegMaszk),
               mennyisegMinta()),
        oszlop(QStringLiteral("M.egysége"), "MEGYSEG", {}, QString::fromLatin1(kMegysegMinta)),
        oszlop(QStringLiteral("Értéke"), "ertek", ar, amountSample(ar)),
    });
}

QString AjanlatNyomtatvany::name() const
{
    return QStringLiteral("Árajánlat");
}

void AjanlatNyomtatvany::title(Band& band, const Context&) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    // The left 60% holds the caption, then a fixed 28-wide label and the number after it; with a
    // width of 180 the number starts at 108 + 28 = 136.
    band.text(QRectF(0, 0, w * 0.6, 8), name(), stilus(14, true));
    band.text(QRectF(w * 0.6, 0, 28, 8), QStringLiteral("Ajánlat sorszáma"), stilus(9));
    band.text(QRectF(w * 0.6 + 28, 0, w * 0.4 - 28, 8), sorszam(), stilus(12, true));
    band.text(QRectF(0, 10, w / 2, 5), QStringLiteral("Ügyfél adatai:"), stilus(9, true));
    // sor returns the y below the line it drew, so each customer line stacks under the previous
    // one; when NEV2 is empty, trimming drops the joining blank.
    double y = sor(band, 0, 15, w / 2 - 2, QStringLiteral("Neve:"),
                   (partner("NEV1") + u' ' + partner("NEV2")).trimmed(), 18);
    y = sor(band, 0, y, w / 2 - 2, QStringLiteral("Cime:"), partner("CIM"), 18);
    y = sor(band, 0, y, w / 2 - 2, QStringLiteral("Település"),
            partner("IRSZAM") + u' ' + partner("VAROS"), 18);
    band.text(QRectF(w / 2, 10, w / 2, 5), QStringLiteral("Kiállitó adatai:"), stilus(9, true));
    // The date row starts 1.5 below whichever of the customer and seller blocks reaches lower.
    y = std::max(y, eladoBlokk(band, w / 2, 15, w / 2)) + 1.5;
    y = adatsor(band, y,
                {QStringLiteral("Ajánlat kelte:"), QStringLiteral("Teljesítés dátuma:"),
                 QStringLiteral("Fizetés határideje:"), QStringLiteral("Rendszám:"),
                 QStringLiteral("Tipus:")},
                {datum(f.datum), datum(f.teljDat), datum(f.fizHat), f.rendszam,
                 (jarmu("GYARTMANY") + u' ' + jarmu("GYARTTIP")).trimmed()});
    // The band ends 1.5 below the data row.
    band.setHeight(y + 1.5);
}

void AjanlatNyomtatvany::summary(Band& band, const platform::report::Totals&,
                                 const Context&) const
{
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    // osszegek returns the next free y; the amount-in-words line follows, then a gap of 6 before
    // the signature text, centred in a 60-wide box ending 10 short of the right edge.
    double y = osszegek(band, 2, QStringLiteral("Ajánlat összértéke ÁFA nélkül: "), kOsszegMaszk,
                        kOsszegMaszk);
    y = azazSor(band, y) + 6;
    y += szoveg(band, w - 70, y, 60, m_b.alairas_szoveg, stilus(9, false, Qt::AlignHCenter)) + 3;
    const QString megjegyzes = m_adatok.fej.megjegyzes;
    // A remark made only of blanks prints nothing; otherwise it prints as stored, and szoveg's
    // returned height moves y down.
    if (!megjegyzes.trimmed().isEmpty())
        y += szoveg(band, 0, y, w, megjegyzes, stilus(9));
    band.setHeight(y);
}

} // namespace documents
