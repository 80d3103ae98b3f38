/*
 * Prints the work sheet: a title band with seller, customer, vehicle and document data, item rows
 * with gross prices, and a summary with net totals, a VAT table, signature lines and the warranty
 * and data-protection texts. The constructor first passes the items through bruttoErtekekkel, then
 * sets the item columns and registers six sums split by the 0 % and 27 % rates. The summary reads
 * these sums back by name ("alap0", "afa27" …) from the Totals it receives. Settings texts
 * (mlap_szoveg1, mlap_szoveg2, nullkulcs_ertelmezes) replace or label the built-in ones.
 */
#include "documents/MunkalapNyomtatvany.h"

#include "documents/BruttoTetelek.h"
#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/text/Numbers.h"

#include <QImage>

namespace documents {

using platform::report::amountSample;
using platform::report::Band;
using platform::report::Context;
using platform::report::Sum;

namespace {

// Both masks go to osszegek and osszegekBal; kMaszk also formats every VAT-table amount with two
// decimals, while kVegMaszk has none.
const QString kMaszk = QStringLiteral("###,###,##0.00 Ft");
const QString kVegMaszk = QStringLiteral("###,###,##0. Ft");

// the pieces are joined as they stand, missing blanks included
const QString kGdprKozep =
    QStringLiteral(" mint adatkezlő Adatvédelmi és Adatkezelő")
    + QStringLiteral(" Szabályzattal rendelkezik, így tevékenysége megfelel a GDPR")
    + QStringLiteral("valamint a magyar jogszabályok által támasztott követelményeknek.")
    + QStringLiteral("Tudomásul veszem és hozzájárulok ahhoz, hogy személyes adataim")
    + QStringLiteral(" kezelése a hivatkozott GDPr-ben foglaltak betartásával történjen.");

// The item's VAT rate as a number, read from the "afa" field; kulcsos compares it exactly with 0
// and 27.
double afaKulcs(const platform::db::Row& r)
{
    return platform::asNumber(r.value(QStringLiteral("afa")));
}

// The item's net value from the "ertek" field, the base every registered sum multiplies.
double ertek(const platform::db::Row& r)
{
    return platform::asNumber(r.value(QStringLiteral("ertek")));
}

} // namespace

// Joined with no separator by jotallasSzoveg; each piece ends in a blank, so the joined text reads
// as one paragraph.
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
    // The gross columns below read brutto_egysegar and brutto_ertek from the rows, so the items
    // are replaced by bruttoErtekekkel's result before the columns are set.
    m_adatok.tetelek = bruttoErtekekkel(m_adatok.tetelek);
    const QString ar = QStringLiteral("### ### ##0.00");
    // At most three characters of the 0 % key's meaning, e.g. "ABCDE" gives "ABC". The width
    // sample uses it only when it has three characters, else "27".
    const QString nulla = m_b.nullkulcs_ertelmezes.left(3);
    auto cafa = oszlop(QStringLiteral("ÁFA"), "afa", {},
                       nulla.size() > 2 ? nulla : QStringLiteral("27"));
    // `cafa`: the rate, or what the 0 % key means (three characters at most)
    cafa.column.value = [nulla](const platform::db::Row& r) {
        // A nonzero rate prints as formatNumber gives it with precision -1; a zero rate prints
        // nulla instead, which is empty when the setting is.
        const double kulcs = afaKulcs(r);
        return QVariant(kulcs != 0 ? platform::formatNumber(kulcs, -1) : nulla);
    };
    tetelOszlopok({
        oszlop(QStringLiteral("Cikkszám"), "CIKKSZAM", {}, QString::fromLatin1(kCikkszamMinta)),
        oszlop(QStringLiteral("Munkatevékenység  vagy anyag megnevezése"), "NEV"),
        cafa,
        oszlop(QStringLiteral("Mennyiség"), "KESZLET", QString::fromLatin1(kMennyisegMaszk),
               mennyisegMinta()),
        oszlop(QString(), "MEGYSEG", {}, QString::fromLatin1(kMegysegMinta)),
        oszlop(QStringLiteral("Bruttó eár"), "brutto_egysegar", ar, amountSample(ar)),
        oszlop(QStringLiteral("Bruttó érték"), "brutto_ertek", ar, amountSample(ar)),
    });
    // other rates count in the header totals but stand in neither row of the VAT table
    auto kulcsos = [](double kulcs, double szorzo) {
        // Each sum adds ertek × szorzo for rows whose rate equals kulcs and 0 for the rest. A row
        // with ertek 1000 and rate 27 adds 1000 to alap27, 270 to afa27 and 1270 to ossz27, and 0
        // to the three 0 % sums. afa0 stays 0 for every row.
        return [kulcs, szorzo](const platform::db::Row& r) {
            return afaKulcs(r) == kulcs ? ertek(r) * szorzo : 0.0;
        };
    };
    // These names must match the summary's "alap"/"afa"/"ossz" plus "0" or "27"; a name missing
    // here leaves that cell without its sum.
    setSums({Sum{QStringLiteral("alap0"), kulcsos(0, 1)},
             Sum{QStringLiteral("afa0"), kulcsos(0, 0)},
             Sum{QStringLiteral("ossz0"), kulcsos(0, 1)},
             Sum{QStringLiteral("alap27"), kulcsos(27, 1)},
             Sum{QStringLiteral("afa27"), kulcsos(27, 0.27)},
             Sum{QStringLiteral("ossz27"), kulcsos(27, 1.27)}});
}

QString MunkalapNyomtatvany::name() const
{
    return QStringLiteral("MUNKALAP");
}

QString MunkalapNyomtatvany::jotallasSzoveg() const
{
    // A set settings text replaces the whole built-in warranty text; it is not appended to it.
    if (!m_b.mlap_szoveg1.isEmpty())
        return m_b.mlap_szoveg1;
    return kJotallas.join(QString());
}

QString MunkalapNyomtatvany::adatvedelmiSzoveg() const
{
    if (!m_b.mlap_szoveg2.isEmpty())
        return m_b.mlap_szoveg2;
    // An empty or different GDPR tax number starts the sentence with the seller's name. kGdprKozep
    // begins with a blank so it follows the name. Only when the seller's tax number matches does
    // the text begin with "A szervíz" and get the closing sentence.
    const QString& gdprAdoszam = m_b.mlap_gdpr_adoszam;
    if (gdprAdoszam.isEmpty() || m_b.sajat_adoszam != gdprAdoszam)
        return m_b.sajat_nev + kGdprKozep;
    return QStringLiteral("A szervíz") + kGdprKozep
           + QStringLiteral(" Az adatkezelési szabályzat a szervíz honlapján olvasható.");
}

// The seller column runs down the left half and the customer column the right half, starting at
// 26. The vehicle and data rows go below the taller of the two, and the band's height ends just
// under the items caption.
void MunkalapNyomtatvany::title(Band& band, const Context&) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    // szoveg returns the height it used, so y here is the seller name's height in the title row.
    double y = szoveg(band, 0, 0, w * 0.6, m_b.sajat_nev, stilus(11, true));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 8), name(), stilus(14, true, Qt::AlignRight));
    if (m_b.kell_logo) {
        // A relative file name, so Qt resolves it against the current working directory. A missing
        // or unreadable file leaves the image null and no logo is drawn.
        const QImage logo(QStringLiteral("logo.jpg"));
        if (!logo.isNull())
            band.picture(QRectF(w * 0.6, 9, 30, 15), logo);
    }
    // Keeps the "Szállító:" caption below the 8-high document name even when the seller's name
    // takes a single short line.
    y = std::max(y, 8.0);
    band.text(QRectF(0, y, w / 2, 5), QStringLiteral("Szállító:"), stilus(9, true));
    y += 5;
    y += szoveg(band, 0, y, w / 2 - 2, m_b.sajat_nev, stilus(10, true));
    y += szoveg(band, 0, y, w / 2 - 2, m_b.sajat_nev2, stilus(9));
    y += szoveg(band, 0, y, w / 2 - 2, m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim, stilus(9));
    y += szoveg(band, 0, y, w / 2 - 2, QStringLiteral("Adószám: ") + m_b.sajat_adoszam,
                stilus(9));
    const QList<QPair<QString, QString>> elerhetosegek{
        {QStringLiteral("Tel: "), m_b.sajat_telefon},
        {QStringLiteral("Mail: "), m_b.sajat_email},
        {QStringLiteral("Web: "), m_b.sajat_web}};
    // Empty contact values are skipped, so no bare "Tel: " line is printed.
    for (const auto& [felirat, ertek] : elerhetosegek) {
        if (ertek.isEmpty())
            continue;
        y += szoveg(band, 0, y, w / 2 - 2, felirat + ertek + u' ', stilus(8.5));
    }
    const double x = w / 2;
    band.text(QRectF(x, 26, w / 2, 5), QStringLiteral("Megrendelő:"), stilus(9, true));
    // Each sor call returns the y where the next customer line starts, so the lines stack from 31
    // down.
    double py = sor(band, x, 31, w / 2, QString(), partner("NEV1"), 18);
    py = sor(band, x, py, w / 2, QString(), partner("NEV2"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Település"),
             partner("IRSZAM") + u' ' + partner("VAROS"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Cím:"), partner("CIM"), 18);
    py = sor(band, x, py, w / 2, QStringLiteral("Adószám:"), partner("ADOSZAM"), 18);
    // The vehicle row starts 2 below whichever column, seller or customer, ended lower.
    y = std::max(y, py) + 2;
    y = jarmuSor(band, y, {f.rendszam, f.rendmod, f.tipus, f.gyartmany},
                 QStringLiteral("Gyártmány:"))
        + 1.5;
    y = adatsor(band, y,
                {QStringLiteral("Fizetés mód"), QStringLiteral("Teljesítés:"),
                 QStringLiteral("Kelt:"), QStringLiteral("Fizetés határidő:"),
                 QStringLiteral("Sorszáma:")},
                {f.fizmod, datum(f.teljDat), datum(f.datum), datum(f.fizHat), f.kod});
    band.text(QRectF(0, y + 1, w, 5), QStringLiteral("Felhasznált anyagok,javítások"),
              stilus(9, true));
    // 7 covers the caption drawn at y + 1 with height 5 plus a small gap.
    band.setHeight(y + 7);
}

void MunkalapNyomtatvany::summary(Band& band, const platform::report::Totals& o,
                                  const Context&) const
{
    using platform::report::Column;
    using platform::report::formatNumber;
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    // Each piece below is stacked from the y the previous one returned.
    band.setAtBottom(true);
    band.rule(0.5, 0.3);
    band.text(QRectF(0, 2, 55, 5), QStringLiteral("Megrendelt munka megnevezése:"), stilus(9));
    // The ordered work's description wraps in the area right of its 55-wide label; y continues 1
    // below it.
    double y = 2 + szoveg(band, 55, 2, w - 55, f.hibaleiras, stilus(8)) + 1;
    const QString netto = QStringLiteral("Végösszeg ÁFA nélkül: ");
    // ossz is where the totals block ends; the VAT table beside it may end higher or lower.
    const double ossz = osszegek(band, y, netto, kMaszk, kVegMaszk);
    // the VAT table stands left of the totals, each amount column as wide as a billion needs
    const auto tabla = platform::report::TableStyle::of(8, 7);
    const QString minta = amountSample(kMaszk);
    std::vector<platform::report::ColumnPlan> tervek{
        {Column{.title = QString()}, m_b.nullkulcs_ertelmezes.size() > 3
                                         ? m_b.nullkulcs_ertelmezes
                                         : QStringLiteral("27%")},
        {Column{.title = QStringLiteral("Alap"), .alignment = Qt::AlignRight}, minta},
        {Column{.title = QStringLiteral("ÁFA"), .alignment = Qt::AlignRight}, minta},
        {Column{.title = QStringLiteral("Összesen"), .alignment = Qt::AlignRight}, minta}};
    // The table is fitted into the width left of the totals block, minus a 2 gap, so it never
    // overlaps it.
    const auto oszlopok =
        platform::report::fitColumns(std::move(tervek), tabla, osszegekBal(netto, kMaszk,
                                                                           kVegMaszk) - 2);
    double ty = y + platform::report::drawTitles(band, oszlopok, tabla, y);
    // The second value of each pair is the key appended to "alap", "afa" and "ossz", e.g. "27"
    // reads o["alap27"], o["afa27"] and o["ossz27"].
    const QList<QPair<QString, QString>> sorok{{m_b.nullkulcs_ertelmezes, QStringLiteral("0")},
                                               {QStringLiteral("27%"), QStringLiteral("27")}};
    for (const auto& [felirat, k] : sorok)
        ty += platform::report::drawCells(band, oszlopok,
                                          {felirat, formatNumber(o[QStringLiteral("alap") + k],
                                                                 kMaszk),
                                           formatNumber(o[QStringLiteral("afa") + k], kMaszk),
                                           formatNumber(o[QStringLiteral("ossz") + k], kMaszk)},
                                          tabla, ty);
    // Starts below whichever of the totals block and the VAT table ends lower.
    y = azazSor(band, std::max(ossz, ty) + 1);
    y += 10;
    // Two 50-long signature lines, 10 in from each side, with their captions centred under them.
    band.line(QPointF(10, y), QPointF(60, y));
    band.line(QPointF(w - 60, y), QPointF(w - 10, y));
    band.text(QRectF(10, y + 0.5, 50, 5), QStringLiteral("Kiállító"),
              stilus(9, false, Qt::AlignHCenter));
    band.text(QRectF(w - 60, y + 0.5, 50, 5), QStringLiteral("Megendelő"),
              stilus(9, false, Qt::AlignHCenter));
    y += 7;
    band.text(QRectF(0, y, 25, 5), QStringLiteral("Megjegyzés:"), stilus(9));
    // An empty 12-high frame for a handwritten remark; y then skips it plus 2.
    band.frame(QRectF(25, y, w - 25, 12));
    y += 14;
    y += szoveg(band, 0, y, w, jotallasSzoveg(), stilus(8)) + 1;
    y += szoveg(band, 0, y, w, adatvedelmiSzoveg(), stilus(8));
    // The band's height ends 1 below the data-protection text, so it grows with both texts'
    // length.
    band.setHeight(y + 1);
}

} // namespace documents
