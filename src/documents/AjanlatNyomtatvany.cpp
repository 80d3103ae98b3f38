#include "documents/AjanlatNyomtatvany.h"


namespace documents {

using platform::report::Band;
using platform::report::Context;

namespace {
const QString kOsszegMaszk = QStringLiteral("### ### ##0.00");
}

AjanlatNyomtatvany::AjanlatNyomtatvany(const kozos::Beallitasok& beallitasok,
                                       NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::ajanlat(), std::move(adatok))
{
    m_lab = {.printedAt = true, .programVonal = true, .programSor = true};
    setColumns({
        oszlop(QStringLiteral("Cikkszám"), 0, 24, "CIKKSZAM"),
        oszlop(QStringLiteral("VTSZ"), 25, 16, "ITJ"),
        oszlop(QStringLiteral("Áru,szolgáltatás megnevezése"), 42, 52, "NEV"),
        oszlop(QStringLiteral("ÁFA %"), 95, 11, "afa", QStringLiteral("0")),
        oszlop(QStringLiteral("Egységára"), 107, 22, "EGYSEGAR", QStringLiteral("0.00")),
        oszlop(QStringLiteral("Mennyisége"), 130, 22, "KESZLET", QStringLiteral("0.##")),
        oszlop(QStringLiteral("M.egysége"), 153, 14, "MEGYSEG"),
        oszlop(QStringLiteral("Értéke"), 168, 22, "ertek", QStringLiteral("0.00")),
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
    band.text(QRectF(0, 0, w * 0.6, 8), name(), stilus(14, true));
    band.text(QRectF(w * 0.6, 0, 28, 8), QStringLiteral("Ajánlat sorszáma"), stilus(9));
    band.text(QRectF(w * 0.6 + 28, 0, w * 0.4 - 28, 8), sorszam(), stilus(12, true));
    band.text(QRectF(0, 10, w / 2, 5), QStringLiteral("Ügyfél adatai:"), stilus(9, true));
    double y = sor(band, 0, 15, w / 2 - 2, QStringLiteral("Neve:"),
                   (partner("NEV1") + u' ' + partner("NEV2")).trimmed(), 18);
    y = sor(band, 0, y, w / 2 - 2, QStringLiteral("Cime:"), partner("CIM"), 18);
    sor(band, 0, y, w / 2 - 2, QStringLiteral("Település"),
        partner("IRSZAM") + u' ' + partner("VAROS"), 18);
    band.text(QRectF(w / 2, 10, w / 2, 5), QStringLiteral("Kiállitó adatai:"), stilus(9, true));
    eladoBlokk(band, w / 2, 15, w / 2);
    const double c = w / 5;
    const QStringList feliratok{QStringLiteral("Ajánlat kelte:"),
                                QStringLiteral("Teljesítés dátuma:"),
                                QStringLiteral("Fizetés határideje:"),
                                QStringLiteral("Rendszám:"), QStringLiteral("Tipus:")};
    const QStringList ertekek{datum(f.datum), datum(f.teljDat), datum(f.fizHat), f.rendszam,
                              (jarmu("GYARTMANY") + u' ' + jarmu("GYARTTIP")).trimmed()};
    for (int i = 0; i < feliratok.size(); ++i) {
        band.text(QRectF(c * i, 36, c, 4.5), feliratok[i], stilus(8));
        band.text(QRectF(c * i, 40.5, c, 4.5), ertekek[i], stilus(9, true));
    }
    band.frame(QRectF(0, 35.5, w, 10));
    band.setHeight(47);
}

void AjanlatNyomtatvany::summary(Band& band, const platform::report::Totals&,
                                 const Context&) const
{
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    double y = osszegek(band, 2, QStringLiteral("Ajánlat összértéke ÁFA nélkül: "), kOsszegMaszk,
                        kOsszegMaszk);
    azazSor(band, y);
    y += 12;
    band.text(QRectF(w - 70, y, 60, 5), m_b.alairas_szoveg, stilus(9, false, Qt::AlignHCenter));
    y += 8;
    const QString megjegyzes = m_adatok.fej.megjegyzes;
    if (!megjegyzes.trimmed().isEmpty()) {
        auto s = stilus(9);
        s.wordWrap = true;
        band.text(QRectF(0, y, w, 15), megjegyzes, s);
        y += 15;
    }
    band.setHeight(y);
}

} // namespace documents
