#include "documents/MunkalapNyomtatvany.h"

#include "documents/BruttoTetelek.h"
#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/text/Numbers.h"

#include <QImage>

namespace documents {

using platform::report::Band;
using platform::report::Context;
using platform::report::Sum;

namespace {

const QString kMaszk = QStringLiteral("###,###,##0.00 Ft");
const QString kVegMaszk = QStringLiteral("###,###,##0. Ft");

// the pieces are joined as they stand, missing blanks included
const QString kGdprKozep =
    QStringLiteral(" mint adatkezlő Adatvédelmi és Adatkezelő")
    + QStringLiteral(" Szabályzattal rendelkezik, így tevékenysége megfelel a GDPR")
    + QStringLiteral("valamint a magyar jogszabályok által támasztott követelményeknek.")
    + QStringLiteral("Tudomásul veszem és hozzájárulok ahhoz, hogy személyes adataim")
    + QStringLiteral(" kezelése a hivatkozott GDPr-ben foglaltak betartásával történjen.");

double afaKulcs(const platform::db::Row& r)
{
    return platform::asNumber(r.value(QStringLiteral("afa")));
}

double ertek(const platform::db::Row& r)
{
    return platform::asNumber(r.value(QStringLiteral("ertek")));
}

} // namespace

const QStringList MunkalapNyomtatvany::kJotallas{
    QStringLiteral("Jelen megrendelő a számlával egyben JÓTÁLLÁSI JEGYNEK is minősül. Jótállást a "
                   "249/2004.(8.27) Korm. rendelet alapján 6 hónap "),
    QStringLiteral("időtartamra vállalunk. A számla teljesitési időpontja egyben a gk. visszadási "
                   "napja. Az ügyfél által hozott anyagért és annak hibájából "),
    QStringLiteral("eredő károkért felelősséget nem vállalunk ! Az elvégzett munka megfelelő, a "
                   "felhasznált anyag. alkatrész rendeltetés szerű használatra "),
    QStringLiteral("alkalmas. "),
};

MunkalapNyomtatvany::MunkalapNyomtatvany(const kozos::Beallitasok& beallitasok,
                                         NyomtatasiAdatok adatok)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::munkalap(), std::move(adatok))
{
    m_lab = {.printedAt = true, .programVonal = true, .programSor = false};
    m_adatok.tetelek = bruttoErtekekkel(m_adatok.tetelek);
    const QString ar = QStringLiteral("### ### ##0.00");
    platform::report::Column cafa = oszlop(QStringLiteral("ÁFA"), 97, 8, "afa");
    // `cafa`: the rate, or what the 0 % key means (three characters at most)
    cafa.value = [nulla = m_b.nullkulcs_ertelmezes.left(3)](const platform::db::Row& r) {
        const double kulcs = afaKulcs(r);
        return QVariant(kulcs != 0 ? platform::formatNumber(kulcs, -1) : nulla);
    };
    setColumns({
        oszlop(QStringLiteral("Cikkszám"), 0, 26, "CIKKSZAM"),
        oszlop(QStringLiteral("Munkatevékenység  vagy anyag megnevezése"), 27, 70, "NEV"),
        cafa,
        oszlop(QStringLiteral("Mennyiség"), 106, 23, "KESZLET", QStringLiteral("0.##")),
        oszlop(QString(), 130, 10, "MEGYSEG"),
        oszlop(QStringLiteral("Bruttó eár"), 141, 24, "brutto_egysegar", ar),
        oszlop(QStringLiteral("Bruttó érték"), 166, 24, "brutto_ertek", ar),
    });
    // other rates count in the header totals but stand in neither row of the VAT table
    auto kulcsos = [](double kulcs, double szorzo) {
        return [kulcs, szorzo](const platform::db::Row& r) {
            return afaKulcs(r) == kulcs ? ertek(r) * szorzo : 0.0;
        };
    };
    setSums({Sum{QStringLiteral("alap0"), kulcsos(0, 1)},
             Sum{QStringLiteral("afa0"), kulcsos(0, 0)},
             Sum{QStringLiteral("ossz0"), kulcsos(0, 1)},
             Sum{QStringLiteral("alap27"), kulcsos(27, 1)},
             Sum{QStringLiteral("afa27"), kulcsos(27, 0.27)},
             Sum{QStringLiteral("ossz27"), kulcsos(27, 1.27)}});
}

platform::report::Document MunkalapNyomtatvany::keszit(const QDateTime& most) const
{
    return platform::report::prepare(*this, m_adatok.tetelek, most);
}

QString MunkalapNyomtatvany::name() const
{
    return QStringLiteral("MUNKALAP");
}

QString MunkalapNyomtatvany::jotallasSzoveg() const
{
    if (!m_b.mlap_szoveg1.isEmpty())
        return m_b.mlap_szoveg1;
    return kJotallas.join(QString());
}

QString MunkalapNyomtatvany::adatvedelmiSzoveg() const
{
    if (!m_b.mlap_szoveg2.isEmpty())
        return m_b.mlap_szoveg2;
    const QString& gdprAdoszam = m_b.mlap_gdpr_adoszam;
    if (gdprAdoszam.isEmpty() || m_b.sajat_adoszam != gdprAdoszam)
        return m_b.sajat_nev + kGdprKozep;
    return QStringLiteral("A szervíz") + kGdprKozep
           + QStringLiteral(" Az adatkezelési szabályzat a szervíz honlapján olvasható.");
}

void MunkalapNyomtatvany::title(Band& band, const Context&) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    band.text(QRectF(0, 0, w * 0.6, 6), m_b.sajat_nev, stilus(11, true));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 8), name(), stilus(14, true, Qt::AlignRight));
    if (m_b.kell_logo) {
        const QImage logo(QStringLiteral("logo.jpg"));
        if (!logo.isNull())
            band.picture(QRectF(w * 0.6, 9, 30, 15), logo);
    }
    band.text(QRectF(0, 8, w / 2, 5), QStringLiteral("Szállító:"), stilus(9, true));
    double y = 13;
    band.text(QRectF(0, y, w / 2 - 2, 5), m_b.sajat_nev, stilus(10, true));
    band.text(QRectF(0, y + 5, w / 2 - 2, 4.5), m_b.sajat_nev2, stilus(9));
    band.text(QRectF(0, y + 9.5, w / 2 - 2, 4.5), m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim,
              stilus(9));
    band.text(QRectF(0, y + 14, w / 2 - 2, 4.5), QStringLiteral("Adószám: ") + m_b.sajat_adoszam,
              stilus(9));
    y += 18.5;
    const QList<QPair<QString, QString>> elerhetosegek{
        {QStringLiteral("Tel: "), m_b.sajat_telefon},
        {QStringLiteral("Mail: "), m_b.sajat_email},
        {QStringLiteral("Web: "), m_b.sajat_web}};
    for (const auto& [felirat, ertek] : elerhetosegek) {
        if (ertek.isEmpty())
            continue;
        band.text(QRectF(0, y, w / 2 - 2, 4.5), felirat + ertek + u' ', stilus(8.5));
        y += 4.5;
    }
    const double x = w / 2;
    band.text(QRectF(x, 26, w / 2, 5), QStringLiteral("Megrendelő:"), stilus(9, true));
    double py = sor(band, x, 31, w / 2, QString(), partner("NEV1"), 18);
    py = sor(band, x, py, w / 2, QString(), partner("NEV2"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Település"),
             partner("IRSZAM") + u' ' + partner("VAROS"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Cím:"), partner("CIM"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Adószám:"), partner("ADOSZAM"), 18);
    y = std::max(y, py) + 2;
    const double q = w / 4;
    sor(band, 0, y, q, QStringLiteral("Rendszám:"), f.rendszam, 18);
    sor(band, q, y, q, QStringLiteral("KM.óraállás"), f.rendmod, 22);
    sor(band, 2 * q, y, q, QStringLiteral("Tipus:"), f.tipus, 14);
    sor(band, 3 * q, y, q, QStringLiteral("Gyártmány:"), f.gyartmany, 20);
    y += 6;
    const double c = w / 5;
    const QStringList feliratok{QStringLiteral("Fizetés mód"), QStringLiteral("Teljesítés:"),
                                QStringLiteral("Kelt:"), QStringLiteral("Fizetés határidő:"),
                                QStringLiteral("Sorszáma:")};
    const QStringList ertekek{f.fizmod, datum(f.teljDat), datum(f.datum), datum(f.fizHat), f.kod};
    for (int i = 0; i < feliratok.size(); ++i) {
        band.text(QRectF(c * i, y, c, 4.5), feliratok[i], stilus(8));
        band.text(QRectF(c * i, y + 4.5, c, 4.5), ertekek[i], stilus(9, true));
    }
    band.frame(QRectF(0, y - 0.5, w, 10));
    band.text(QRectF(0, y + 11, w, 5), QStringLiteral("Felhasznált anyagok,javítások"),
              stilus(9, true));
    band.setHeight(y + 17);
}

void MunkalapNyomtatvany::summary(Band& band, const platform::report::Totals& o,
                                  const Context&) const
{
    using platform::report::formatNumber;
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    auto tordelt = stilus(8);
    tordelt.wordWrap = true;
    band.setAtBottom(true);
    band.rule(0.5, 0.3);
    band.text(QRectF(0, 2, 55, 5), QStringLiteral("Megrendelt munka megnevezése:"), stilus(9));
    band.text(QRectF(55, 2, w - 55, 10), f.hibaleiras, tordelt);
    double y = osszegek(band, 13, QStringLiteral("Végösszeg ÁFA nélkül: "), kMaszk, kVegMaszk);
    // the VAT table stands left of the totals
    const double tw = w * 0.27;
    const auto jobb = stilus(7, false, Qt::AlignRight);
    const QStringList fejek{QStringLiteral("Alap"), QStringLiteral("ÁFA"),
                            QStringLiteral("Összesen")};
    for (int i = 0; i < fejek.size(); ++i)
        band.text(QRectF(12 + tw / 3 * i, 13, tw / 3, 4.5), fejek[i], stilus(8, true,
                                                                             Qt::AlignRight));
    const QList<QPair<QString, QString>> sorok{{m_b.nullkulcs_ertelmezes, QStringLiteral("0")},
                                               {QStringLiteral("27%"), QStringLiteral("27")}};
    for (int s = 0; s < sorok.size(); ++s) {
        const double sy = 17.5 + 4.5 * s;
        const QString k = sorok[s].second;
        band.text(QRectF(0, sy, 12, 4.5), sorok[s].first, stilus(7));
        const QStringList nevek{QStringLiteral("alap"), QStringLiteral("afa"),
                                QStringLiteral("ossz")};
        for (int i = 0; i < nevek.size(); ++i)
            band.text(QRectF(12 + tw / 3 * i, sy, tw / 3, 4.5),
                      formatNumber(o[nevek[i] + k], kMaszk), jobb);
    }
    y += 1;
    azazSor(band, y);
    y += 16;
    band.line(QPointF(10, y), QPointF(60, y));
    band.line(QPointF(w - 60, y), QPointF(w - 10, y));
    band.text(QRectF(10, y + 0.5, 50, 5), QStringLiteral("Kiállító"),
              stilus(9, false, Qt::AlignHCenter));
    band.text(QRectF(w - 60, y + 0.5, 50, 5), QStringLiteral("Megendelő"),
              stilus(9, false, Qt::AlignHCenter));
    y += 7;
    band.text(QRectF(0, y, 25, 5), QStringLiteral("Megjegyzés:"), stilus(9));
    band.frame(QRectF(25, y, w - 25, 12));
    y += 14;
    band.text(QRectF(0, y, w, 16), jotallasSzoveg(), tordelt);
    y += 17;
    band.text(QRectF(0, y, w, 16), adatvedelmiSzoveg(), tordelt);
    band.setHeight(y + 17);
}

} // namespace documents
