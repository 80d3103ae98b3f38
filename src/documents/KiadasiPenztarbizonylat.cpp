/*
 * Draws a cash voucher as three identical copies stacked on one page. The two label sets, cash-out
 * and cash-in, are function-local statics that the voucher keeps by reference. keszit feeds the
 * report engine a one-row result so that detail runs once, and detail calls peldany for each copy
 * at a 92-unit pitch. The amounts come from the document header; the total and its wording come
 * from osszesen, which prefers the total given at construction over mindosszesen.
 */
#include "documents/KiadasiPenztarbizonylat.h"

#include "kozos/Segedrutinok.h"
#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"

namespace documents {

using platform::report::Band;

namespace {
const QString kMaszk = QStringLiteral("###,###,##0.");
// The vertical pitch of one copy; three copies give the band its height of 276.
constexpr double kMagassag = 92;
} // namespace

// Being static keeps the reference that the voucher stores in m_f valid; any other label set
// passed in must outlive the voucher in the same way.
const PenztarbizonylatFeliratok& PenztarbizonylatFeliratok::kiadasi()
{
    static const PenztarbizonylatFeliratok f{
        QStringLiteral("Kiadási pénztárbizonylat"), QStringLiteral("Kelet:"),
        QStringLiteral("KI kell fizetni"), QStringLiteral("által, (megbízásából ) fizetett "),
        QStringLiteral("Készpénz kiadás nettó"), QStringLiteral("467"),
        QStringLiteral("Fök.számla"), QStringLiteral("Az összeg átvevőjének aláirása:")};
    return f;
}

const PenztarbizonylatFeliratok& PenztarbizonylatFeliratok::bevetel()
{
    static const PenztarbizonylatFeliratok f{
        QStringLiteral("Bevételi pénztárbizonylat"), QStringLiteral("Kelet"),
        QStringLiteral("Be kell vételezni "), QStringLiteral("által, (megbízásából ) fizetett"),
        QStringLiteral("Készpénz bevétel nettó"), QStringLiteral("466"),
        QStringLiteral("Fök.szám"), QStringLiteral("Az összeg befizetőjének aláirása:")};
    return f;
}

KiadasiPenztarbizonylat::KiadasiPenztarbizonylat(const kozos::Beallitasok& beallitasok,
                                                 NyomtatasiAdatok adatok,
                                                 const PenztarbizonylatFeliratok& feliratok,
                                                 std::optional<double> osszesen)
    : BizonylatNyomtatvany(beallitasok, BizonylatFajta::bevetelezes(), std::move(adatok)),
      m_f(feliratok), m_osszesen(osszesen)
{
}

platform::report::Document KiadasiPenztarbizonylat::keszit(const QDateTime& most) const
{
    // one pass: the three copies stand in one detail band
    const platform::db::Result egySor({QStringLiteral("KOD")}, {{m_adatok.fej.kod}});
    // The row carries only the document's code; detail draws from m_adatok and ignores the row.
    return platform::report::prepare(*this, egySor, most);
}

QString KiadasiPenztarbizonylat::name() const
{
    return m_f.cim;
}

void KiadasiPenztarbizonylat::detail(Band& band, const platform::db::Row&,
                                     const QStringList&) const
{
    // The three copies start at y = 0, 92 and 184.
    for (int i = 0; i < 3; ++i)
        peldany(band, i * kMagassag);
    band.setHeight(3 * kMagassag);
}

void KiadasiPenztarbizonylat::peldany(Band& band, double y) const
{
    const double w = contentWidth();
    const BizonylatFej& f = m_adatok.fej;
    const auto jobb = stilus(9, false, Qt::AlignRight);
    // Each frame is 88 tall, which leaves a gap of 4 before the next copy.
    band.frame(QRectF(0, y, w, kMagassag - 4));
    band.text(QRectF(2, y + 1, w / 2 - 4, 7), name(), stilus(12, true));
    band.text(QRectF(w / 2, y + 1, 20, 5), QStringLiteral("Sorszáma:"), stilus(9));
    // The number and the date sit in the right half, each label at w/2 and its value 20 further
    // right.
    band.text(QRectF(w / 2 + 20, y + 1, w / 2 - 22, 5), f.penztarssz, stilus(9, true));
    band.text(QRectF(w / 2, y + 6, 20, 5), m_f.kelet, stilus(9));
    band.text(QRectF(w / 2 + 20, y + 6, w / 2 - 22, 5), datum(f.datum), stilus(9, true));
    // the payer's name and the amount in words take two lines where they need them
    band.text(QRectF(2, y + 12, 32, 5), m_f.kell, stilus(9));
    szoveg(band, 34, y + 12.3, 76, partner("NEV1"), stilus(8, true));
    band.text(QRectF(110, y + 12, w - 112, 5), m_f.fizetett, stilus(9));
    band.text(QRectF(2, y + 19, 12, 5), QStringLiteral("Azaz"), stilus(9));
    // the fillér as the invoice words them: "00/100" only under a whole amount
    szoveg(band, 14, y + 19.3, w - 40, kozos::osszegBetuvelFillerrel(osszesen()) + u' ',
           stilus(8, true));
    band.text(QRectF(w - 24, y + 19, 22, 5), QStringLiteral("forintot"), stilus(9));
    // The voucher's table: headings at y + 26 under a rule, the net line at +32, the VAT line at
    // +37 and the total at +42.
    const double cy = y + 26;
    band.text(QRectF(2, cy, 25, 5), QStringLiteral("Ikt.szám"), stilus(8, true));
    band.text(QRectF(28, cy, 25, 5), m_f.fokonyvOszlop, stilus(8, true));
    band.text(QRectF(55, cy, 80, 5), QStringLiteral("Szöveg"), stilus(8, true));
    band.text(QRectF(w - 42, cy, 40, 5), QStringLiteral("Összeg Ft"),
              stilus(8, true, Qt::AlignRight));
    band.line(QPointF(0, cy + 5.2), QPointF(w, cy + 5.2));
    band.text(QRectF(55, cy + 6, 80, 5), m_f.netto, stilus(9));
    band.text(QRectF(w - 42, cy + 6, 40, 5), platform::report::formatNumber(f.szamlft, kMaszk),
              jobb);
    band.text(QRectF(28, cy + 11, 25, 5), m_f.fokonyviSzam, stilus(9));
    band.text(QRectF(55, cy + 11, 80, 5), QStringLiteral("Fizetendő ÁFA"), stilus(9));
    band.text(QRectF(w - 42, cy + 11, 40, 5), platform::report::formatNumber(f.afaErtek, kMaszk),
              jobb);
    band.text(QRectF(55, cy + 16, 80, 5), QStringLiteral("Összesen:"), stilus(9, true));
    // Printed from osszesen, the same value that is spelled out in words above, so the figure and
    // the words always agree.
    band.text(QRectF(w - 42, cy + 16, 40, 5),
              platform::report::formatNumber(osszesen(), kMaszk),
              stilus(9, true, Qt::AlignRight));
    // The signature block starts at y + 50; its lines at y + 78 and its captions at y + 79 stay
    // inside the 88-tall frame.
    const double ay = cy + 24;
    band.text(QRectF(2, ay, 80, 5), m_f.alairas,
              stilus(9));
    const QStringList helyek{QStringLiteral("Kiállító"), QStringLiteral("Ellenőr"),
                             QStringLiteral("Utalványozó"), QStringLiteral("Melléklet"),
                             QStringLiteral("Pénztáros"), QStringLiteral("Könyvelő"),
                             QStringLiteral("P.H.")};
    // Seven equal cells span w - 4; for w = 186 each cell is 26 wide, and the first line runs from
    // 4 to 26.
    const double c = (w - 4) / helyek.size();
    for (int i = 0; i < helyek.size(); ++i) {
        band.line(QPointF(2 + c * i + 2, ay + 28), QPointF(2 + c * (i + 1) - 2, ay + 28));
        band.text(QRectF(2 + c * i, ay + 29, c, 5), helyek[i], stilus(8, false, Qt::AlignHCenter));
    }
}

} // namespace documents
