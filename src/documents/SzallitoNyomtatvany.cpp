#include "documents/SzallitoNyomtatvany.h"


namespace documents {

using platform::report::Band;
using platform::report::Context;

namespace {
const QString kTetelMaszk = QStringLiteral("### ### ##0.00");
const QString kOsszegMaszk = QStringLiteral("### ### ##0. Ft");
} // namespace

SzallitoNyomtatvany::SzallitoNyomtatvany(const kozos::Beallitasok& beallitasok,
                                         NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::szallitolevel(), std::move(adatok))
{
    setColumns({
        oszlop(QStringLiteral("Cikkszám"), 0, 26, "CIKKSZAM"),
        oszlop(QStringLiteral("ÁFA %"), 27, 11, "afa", QStringLiteral("0")),
        oszlop(QStringLiteral("Áru,szolgáltatás megnevezése"), 40, 58, "NEV"),
        oszlop(QStringLiteral("Mennyisége"), 99, 24, "KESZLET", QStringLiteral("0.##")),
        oszlop(QString(), 124, 10, "MEGYSEG"),
        oszlop(QStringLiteral("Egységára (Ft)"), 135, 27, "EGYSEGAR", kTetelMaszk),
        oszlop(QStringLiteral("Értéke (Ft)"), 163, 27, "ertek", kTetelMaszk),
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
    band.text(QRectF(w * 0.6 + 20, 0, w * 0.4 - 20, 8), sorszam(), stilus(12, true));
    band.text(QRectF(0, 10, w / 2, 5), QStringLiteral("Kiállitó adatai:"), stilus(9, true));
    eladoBlokk(band, 0, 15, w / 2 - 2);
    const double x = w / 2;
    band.text(QRectF(x, 10, w / 2, 5), QStringLiteral("Átvevő adatai:"), stilus(9, true));
    double y = sor(band, x, 15, w / 2, QStringLiteral("Neve:"), partner("NEV1"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Település"), partner("VAROS"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Cime:"), partner("CIM"), 18);
    y = sor(band, x, y, w / 2, QStringLiteral("Irszám:"), partner("IRSZAM"), 18);
    const double q = w / 4;
    sor(band, 0, 35, q, QStringLiteral("Rendszám:"), f.rendszam, 18);
    sor(band, q, 35, q, QStringLiteral("KM.óraállás"), f.kmoraallas, 22);
    sor(band, 2 * q, 35, q, QStringLiteral("Tipus:"), f.tipus, 14);
    sor(band, 3 * q, 35, q, QStringLiteral("GYártmány:"), f.gyartmany, 20);
    const double c = w / 5;
    const QStringList feliratok{QStringLiteral("Eredet bizonyalat"),
                                QStringLiteral("Fizetés módja"),
                                QStringLiteral("Teljesités dátuma:"),
                                QStringLiteral("Szállitó kelte:"),
                                QStringLiteral("Fizetés határideje:")};
    const QStringList ertekek{f.rendmod, f.fizmod, datum(f.teljDat), datum(f.datum),
                              datum(f.fizHat)};
    for (int i = 0; i < feliratok.size(); ++i) {
        band.text(QRectF(c * i, 41, c, 4.5), feliratok[i], stilus(8));
        band.text(QRectF(c * i, 45.5, c, 4.5), ertekek[i], stilus(9, true));
    }
    band.frame(QRectF(0, 40.5, w, 10));
    band.setHeight(52);
}

void SzallitoNyomtatvany::summary(Band& band, const platform::report::Totals&,
                                  const Context&) const
{
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    double y = osszegek(band, 2, QStringLiteral("Szállitó összértéke ÁFA nélkül: "), kOsszegMaszk,
                        kOsszegMaszk);
    azazSor(band, y);
    y += 12;
    band.text(QRectF(10, y, 50, 5), QStringLiteral("Átvevő"), stilus(9, false, Qt::AlignHCenter));
    band.text(QRectF(w - 70, y, 60, 5), QStringLiteral("Átadó"),
              stilus(9, false, Qt::AlignHCenter));
    band.text(QRectF(w - 70, y + 5, 60, 5), m_b.alairas_szoveg,
              stilus(8, false, Qt::AlignHCenter));
    y += 12;
    if (m_b.kell_szamlaszoveg) {
        auto s = stilus(8);
        s.wordWrap = true;
        band.text(QRectF(0, y, w, 15), m_b.altalanos_szoveg, s);
        y += 15;
    }
    band.setHeight(y);
}

} // namespace documents
