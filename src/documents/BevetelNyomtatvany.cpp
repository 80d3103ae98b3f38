/*
 * Prints the goods receipt on the shared document form. The constructor registers the item columns
 * with their masks and sample texts. title draws the caption, the own-company block from
 * eladoBlokk on the left and the partner's name and address on the right, then one row of origin,
 * payment and date fields. summary draws a rule, the totals, the two signature captions and the
 * signature text. Each band's height comes from the y values the drawing helpers return, so a
 * taller block pushes the later rows down.
 */
#include "documents/BevetelNyomtatvany.h"

namespace documents {

using platform::report::amountSample;
using platform::report::Band;
using platform::report::Context;

namespace {
// One amount mask serves the unit price, the value and both totals, and amountSample derives the
// matching sample text from it.
const QString kAr = QStringLiteral("### ### ##0.00");
}

BevetelNyomtatvany::BevetelNyomtatvany(const kozos::Beallitasok& beallitasok,
                                       NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::bevetelezes(), std::move(adatok))
{
    // Columns print in this order; the VAT column formats with mask "0" and takes "27" as its
    // sample, and the unit column has no caption.
    tetelOszlopok({
        oszlop(QStringLiteral("Cikkszám"), "CIKKSZAM", {}, QString::fromLatin1(kCikkszamMinta)),
        oszlop(QStringLiteral("Áru,szolgáltatás megnevezése"), "NEV"),
        oszlop(QStringLiteral("ÁFA %"), "afa", QStringLiteral("0"), QStringLiteral("27")),
        oszlop(QStringLiteral("Mennyisége"), "KESZLET", QString::fromLatin1(kMennyisegMaszk),
               mennyisegMinta()),
        oszlop(QString(), "MEGYSEG", {}, QString::fromLatin1(kMegysegMinta)),
        oszlop(QStringLiteral("Egységára"), "EGYSEGAR", kAr, amountSample(kAr)),
        oszlop(QStringLiteral("Értéke"), "ertek", kAr, amountSample(kAr)),
    });
}

QString BevetelNyomtatvany::name() const
{
    // The same text is drawn as the centred caption by title, so changing it changes the printed
    // heading.
    return QStringLiteral(" Bevételezési bizonylat");
}

platform::report::PageSetup BevetelNyomtatvany::pageSetup() const
{
    platform::report::PageSetup p;
    p.paper = platform::report::PageSetup::Paper::Letter;
    return p;
}

void BevetelNyomtatvany::title(Band& band, const Context&) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    band.text(QRectF(0, 0, w, 8), name(), stilus(14, true, Qt::AlignHCenter));
    band.text(QRectF(0, 10, w / 2, 5), QStringLiteral("Vevő adatai:"), stilus(9, true));
    // eladoBlokk stops 2 short of the middle and returns the y under its block; ey keeps it so the
    // data row can start below whichever half is taller.
    const double ey = eladoBlokk(band, 0, 15, w / 2 - 2);
    const double x = w / 2;
    band.text(QRectF(x, 10, w / 2, 5), QStringLiteral("Eladó adatai:"), stilus(9, true));
    // Each sor call draws one label and value and returns the y below it, which chains the four
    // partner rows.
    double y = sor(band, x, 15, w / 2, QStringLiteral("Név:"), partner("NEV1"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Település"), partner("VAROS"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Cím:"), partner("CIM"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Irszám:"), partner("IRSZAM"), 18);
    // Starts 1.5 below the taller column, e.g. left ending at 35 and right at 31 gives 36.5;
    // labels and values pair by position, so both lists must keep the same length and order.
    y = adatsor(band, std::max(y, ey) + 1.5,
                {QStringLiteral("Eredet bizonylat"), QStringLiteral("Fizetés módja:"),
                 QStringLiteral("Teljesités dátuma:"), QStringLiteral("Számla kelte:"),
                 QStringLiteral("Fizetés határideje:"), QStringLiteral("Bev.bsz.száma")},
                {f.rendmod, f.fizmod, datum(f.teljDat), datum(f.datum), datum(f.fizHat), f.kod});
    band.setHeight(y + 1.5);
}

void BevetelNyomtatvany::summary(Band& band, const platform::report::Totals&,
                                 const Context&) const
{
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    // osszegek draws the totals from y = 2 with the net caption and returns the y below them.
    const double y = osszegek(band, 2, QStringLiteral("A bevételezés végösszege ÁFA nélkül: "),
                              kAr, kAr);
    // Both signature captions sit 12 below the totals: "Átvevő" at the left, "Átadó" 70 in from
    // the right edge.
    band.text(QRectF(10, y + 12, 50, 5), QStringLiteral("Átvevő"), stilus(9, false,
                                                                         Qt::AlignHCenter));
    band.text(QRectF(w - 70, y + 12, 60, 5), QStringLiteral("Átadó"),
              stilus(9, false, Qt::AlignHCenter));
    // The signature text starts 5 below the "Átadó" caption and szoveg returns its drawn height h;
    // the band ends 1 below that text.
    const double h = szoveg(band, w - 70, y + 17, 60, m_b.alairas_szoveg,
                            stilus(8, false, Qt::AlignHCenter));
    band.setHeight(y + 18 + h);
}

} // namespace documents
