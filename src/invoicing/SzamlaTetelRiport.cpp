/*
 * Builds a landscape list report of the invoiced material lines of one vehicle. The constructor
 * fixes the header texts, seven columns, a running sum of each line's value and the total line
 * that prints that sum. lista fetches the rows through sorok and hands them, with the print time,
 * to the inherited keszit. pageHeader adds the vehicle's plate, type and make and the seller's
 * details below the inherited header. The connection is held by reference, so it must outlive the
 * report.
 */
#include "invoicing/SzamlaTetelRiport.h"

#include "platform/text/Numbers.h"

namespace invoicing {

using platform::report::Column;
using platform::report::Sum;

namespace {

// The plain comparison finds the rows quickly; BINARY makes it exact.
constexpr auto kTetelek =
    "SELECT KOD, CIKKSZAM, NEV, EGYSEGAR, KESZLET, MEGYSEG FROM mktet "
    "WHERE rendszam <> '' AND rendszam = ? AND rendszam = BINARY ? ORDER BY id";

// A line's value is quantity times unit price: KESZLET 3 and EGYSEGAR 1250.5 give 3751.5. Both the
// Értéke column and the "ertek" sum use this, so the printed values and the total always agree.
double ertek(const platform::db::Row& r)
{
    return platform::asNumber(r.value(QStringLiteral("KESZLET")))
           * platform::asNumber(r.value(QStringLiteral("EGYSEGAR")));
}

} // namespace

SzamlaTetelRiport::SzamlaTetelRiport(platform::db::Connection& db,
                                     const kozos::Beallitasok& beallitasok, Jarmu jarmu)
    : ListaNyomtatvany(beallitasok,
                       Fej{.nev = QStringLiteral("Egy autó számlázott tételei"),
                           .cim = QStringLiteral("Egy autó kiszámlázott anyagtételei"),
                           .eladoMasodikSor = beallitasok.sajat_irszam_varos,
                           .labIdo = LabIdo::DatumIdo,
                           .labLabSor = QString::fromUtf8(kKeszito),
                           .fekvo = true}),
      m_db(db), m_jarmu(std::move(jarmu))
{
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    // Positions are in the layout's units. Each column starts one or two units after the previous
    // one ends: Számlaszám covers 0 to 24 and Cikkszám starts at 26. Értéke has no field and takes
    // its value from ertek.
    setColumns({
        Column{.title = QStringLiteral("Számlaszám"), .left = 0, .width = 24,
               .field = QStringLiteral("KOD")},
        Column{.title = QStringLiteral("Cikkszám"), .left = 26, .width = 30,
               .field = QStringLiteral("CIKKSZAM")},
        Column{.title = QStringLiteral("Áru,szolgáltatás megnevezése"), .left = 58, .width = 108,
               .field = QStringLiteral("NEV")},
        Column{.title = QStringLiteral("Egységára"), .left = 167, .width = 26,
               .field = QStringLiteral("EGYSEGAR"), .mask = QStringLiteral("### ### ##0.00"),
               .alignment = jobb},
        Column{.title = QStringLiteral("Mennyisége"), .left = 195, .width = 24,
               .field = QStringLiteral("KESZLET"), .mask = QStringLiteral("### ##0.##"),
               .alignment = jobb},
        Column{.title = QStringLiteral("M.egysége"), .left = 222, .width = 22,
               .field = QStringLiteral("MEGYSEG")},
        Column{.title = QStringLiteral("Értéke"), .left = 245, .width = 32,
               .value = [](const platform::db::Row& r) -> QVariant { return ertek(r); },
               .mask = QStringLiteral("### ### ##0"), .alignment = jobb},
    });
    // The sum is named "ertek", and setOsszesitok refers to it by that name, so the two strings
    // must match for the total line to find it.
    setSums({Sum{QStringLiteral("ertek"), ertek}});
    setOsszesitok({{QStringLiteral("Végösszege ÁFA nélkül: "), QStringLiteral("ertek")}});
}

platform::db::Result SzamlaTetelRiport::sorok() const
{
    // The plate is bound twice, once for each placeholder of kTetelek, in that order.
    return m_db.select(QString::fromLatin1(kTetelek), {m_jarmu.kod, m_jarmu.kod});
}

platform::report::Document SzamlaTetelRiport::lista(const QDateTime& most) const
{
    return keszit(sorok(), most);
}

void SzamlaTetelRiport::pageHeader(platform::report::Band& band,
                                   const platform::report::Context& context) const
{
    // The inherited header is drawn first, and its band height becomes the top of the vehicle
    // block.
    ListaNyomtatvany::pageHeader(band, context);
    const kozos::Beallitasok& b = beallitasok();
    const double w = contentWidth();
    double y = band.height() + 1;
    const QStringList feliratok = {QStringLiteral("Rendszám"), QStringLiteral("Tipus"),
                                   QStringLiteral("Gyartmány")};
    const QStringList ertekek = {m_jarmu.kod, m_jarmu.nev, m_jarmu.gyartmany};
    // Three label and value pairs sit side by side in 32-wide slots at 0, 32 and 64. Each label
    // takes one 5-high row and its value the row below.
    for (int i = 0; i < feliratok.size(); ++i) {
        band.text(QRectF(i * 32.0, y, 31, 5), feliratok[i], stilus(9, true));
        band.text(QRectF(i * 32.0, y + 5, 31, 5), ertekek[i], stilus(9));
    }
    const QStringList elado = {QStringLiteral("Eladó adatai:"), b.sajat_nev,
                               b.sajat_irszam_varos + u' ' + b.sajat_cim,
                               QStringLiteral("Adószám: ") + b.sajat_adoszam,
                               QStringLiteral("Bank ") + b.sajat_bankszamla};
    // The seller block starts at the same y in the right 45% of the content width, one 4.5-high
    // row per line. Its first line uses the same style flag as the vehicle labels.
    double ey = y;
    for (int i = 0; i < elado.size(); ++i) {
        band.text(QRectF(w * 0.55, ey, w * 0.45, 4.5), elado[i], stilus(8, i == 0));
        ey += 4.5;
    }
    // The five seller rows end at y + 22.5, below the vehicle block's y + 10. So the seller block
    // sets the band height, and the rule sits just under it.
    band.setHeight(ey + 1.5);
    band.rule(ey + 0.5, 0.3);
}

} // namespace invoicing
