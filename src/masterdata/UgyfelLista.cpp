/*
 * Prints the customer list, ordered by code or by name as chosen at construction. keszit runs the
 * query for that order and passes this object and the rows to the report engine. The page header
 * shows the company's own name and address, the program name and version, the title from cim and
 * the page number. The footer shows the print time and a program line from the settings.
 */
#include "masterdata/UgyfelLista.h"

#include "platform/report/Engine.h"
#include "platform/text/Dates.h"

namespace masterdata {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::TextStyle;

namespace {

// Both orders end with id, so rows with equal codes or names keep the same order from print to
// print.
constexpr auto kKodSzerint = "SELECT KOD, NEV1, IRSZAM, CIM FROM ugyfelek ORDER BY KOD, id";
constexpr auto kNevSzerint = "SELECT KOD, NEV1, IRSZAM, CIM FROM ugyfelek ORDER BY NEV1, id";

// Every style is vertically centred, and its horizontal alignment defaults to left.
TextStyle stilus(double meret, bool felkover, Qt::Alignment igazitas = Qt::AlignLeft)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

} // namespace

UgyfelLista::UgyfelLista(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                         Rendezes rendezes)
    : m_db(db), m_b(beallitasok), m_rendezes(rendezes)
{
    // Four columns with two-unit gaps between them: 0–18, 20–106, 108–124 and 126–190.
    setColumns({
        Column{.title = QStringLiteral("Kód"), .left = 0, .width = 18, .field = "KOD"},
        Column{.title = QStringLiteral("Megnevezése"), .left = 20, .width = 86, .field = "NEV1"},
        Column{.title = QStringLiteral("IR.szám"), .left = 108, .width = 16, .field = "IRSZAM"},
        Column{.title = QStringLiteral("Cime:"), .left = 126, .width = 64, .field = "CIM"},
    });
}

QString UgyfelLista::name() const
{
    return QStringLiteral("Ügyfelek listája");
}

QString UgyfelLista::cim() const
{
    return m_rendezes == Rendezes::Kod
               ? QStringLiteral("Eladó - vásárló ügyfelek listája kódszám szerint rendezve")
               : QStringLiteral("Eladó - vásárló ügyfelek listája megnevezés szerint rendezve");
}

platform::report::Document UgyfelLista::keszit(const QDateTime& most) const
{
    const auto sorok = m_db.select(
        QString::fromLatin1(m_rendezes == Rendezes::Kod ? kKodSzerint : kNevSzerint));
    return platform::report::prepare(*this, sorok, most);
}

void UgyfelLista::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    band.setHeight(24);
    // The company's own name and address take the left 60 % of the width; the program name and
    // version take the right 40 %.
    band.text(QRectF(0, 0, w * 0.6, 5), m_b.sajat_nev, stilus(10, true));
    band.text(QRectF(0, 5, w * 0.6, 5), m_b.sajat_cim, stilus(9, false));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 5), m_b.program_nev, stilus(9, false, Qt::AlignRight));
    band.text(QRectF(w * 0.6, 5, w * 0.4, 5), m_b.program_valtozat,
              stilus(9, false, Qt::AlignRight));
    // The title leaves the last 25 units of its row for the page number.
    band.text(QRectF(0, 12, w - 25, 8), cim(), stilus(12, true));
    band.pageNumber(QRectF(w - 25, 12, 25, 8), QStringLiteral("%1 / %2"),
                    stilus(9, false, Qt::AlignRight));
    // The rule sits just above the band's 24-unit bottom, under the title row, which ends at 20.
    band.rule(22.5, 0.3);
}

void UgyfelLista::pageFooter(Band& band, const Context& context) const
{
    const double w = contentWidth();
    // The print time is the platform date plus HH:mm:ss, taken from the context, not from the
    // clock.
    const QString ido = platform::dateText(context.printedAt.date()) + u' '
                        + context.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    band.setHeight(11);
    band.rule(0.5, 0.3);
    band.text(QRectF(0, 1, w, 5), QStringLiteral("Printed at ") + ido, stilus(8, false));
    band.text(QRectF(0, 6, w, 5), m_b.program_sor, stilus(8, false));
}

} // namespace masterdata
