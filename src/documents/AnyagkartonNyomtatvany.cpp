/*
 * Prints the stock card in landscape from the rows of Anyagkarton::eredmeny. The constructor fits
 * nine columns to the content width from sample texts and sums the in and out quantities. keszit
 * hands the rows to the report engine together with the print time. The page header names the
 * company, the program and the article. Receipt lines are shaded, the summary puts the two sums
 * under their own columns, and the footer shows the print date. The card and the settings are held
 * by reference and must outlive the print.
 */
#include "documents/AnyagkartonNyomtatvany.h"

#include "platform/report/ColumnFit.h"
#include "platform/report/Engine.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace documents {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::Sum;
using platform::report::TextStyle;

namespace {

// A whole-number mask for the quantities and their sums.
const QString kMe = QStringLiteral("0.");
// The index of the in column in the fitted list, with the out column right after it; reordering
// the constructor's columns must move this index too.
constexpr size_t kBevetelOszlop = 6; // "Bevételezett készlet", then "Kiadott készlet"

const platform::report::TableStyle& tablaStilus()
{
    // Built once on first use and shared by the column fitting, the titles and the cells.
    static const auto s = [] {
        auto t = platform::report::TableStyle::of(8, 8.5);
        // a screen draws a word wider than the PDF does: a title still never breaks in it
        t.slack = 1.2;
        return t;
    }();
    return s;
}

TextStyle stilus(double meret, bool felkover = false, Qt::Alignment igazitas = Qt::AlignLeft)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

} // namespace

AnyagkartonNyomtatvany::AnyagkartonNyomtatvany(const kozos::Beallitasok& beallitasok,
                                               const Anyagkarton& karton)
    : m_b(beallitasok), m_karton(karton)
{
    const QString me = karton.megyseg();
    // Builds a cell reader for a quantity field: null gives an empty cell, and a number prints
    // under the whole-number mask followed by the article's unit.
    auto mennyiseg = [me](const char* mezo) {
        const QString m = QString::fromLatin1(mezo);
        return [m, me](const platform::db::Row& r) -> QVariant {
            if (r.isNull(m))
                return QString();
            return platform::report::formatNumber(platform::asNumber(r.value(m)), kMe) + u' '
                   + me;
        };
    };
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    // The width sample for both quantity columns is -99999 plus the unit when it is longer than
    // five characters, else the five-letter doboz, so short units still get that much room.
    const QString menny = platform::report::formatNumber(-99999, kMe) + u' '
                          + (me.size() > 5 ? me : QStringLiteral("doboz"));
    // fitColumns sizes the columns from their sample texts within the content width; the customer
    // column is given no sample.
    setColumns(platform::report::fitColumns(
        {{Column{.title = QStringLiteral("Ssz"), .field = "ssz", .mask = QStringLiteral("0"),
                 .alignment = jobb},
          QStringLiteral("9999")},
         {Column{.title = QStringLiteral("Bizszám"), .field = "kod"},
          QStringLiteral("2026-00001/SZL/01")},
         {Column{.title = QStringLiteral("Ügyfél kódja és neve"),
                 .value = [](const platform::db::Row& r) -> QVariant {
                     return r.text(QStringLiteral("avkod")) + u' '
                            + r.text(QStringLiteral("avnev"));
                 }}},
         {Column{.title = QStringLiteral("Dátum"), .field = "datum"},
          QStringLiteral("2026.12.31.")},
         {Column{.title = QStringLiteral("Jelleg"), .field = "allomany"},
          QStringLiteral("Ford.adóz. számla")},
         {Column{.title = QStringLiteral("Stornózott bsz."), .field = "storno"},
          QStringLiteral("2026-00001/S")},
         {Column{.title = QStringLiteral("Bevételezett készlet"), .value = mennyiseg("be_keszlet"),
                 .alignment = jobb},
          menny},
         {Column{.title = QStringLiteral("Kiadott készlet"), .value = mennyiseg("ki_keszlet"),
                 .alignment = jobb},
          menny},
         {Column{.title = QStringLiteral("Rk."), .field = "keszletbol"}, QStringLiteral("R")}},
        tablaStilus(), contentWidth()));
    // The sums are keyed by the same field names that summary reads.
    setSums({Sum::of(QStringLiteral("be_keszlet")), Sum::of(QStringLiteral("ki_keszlet"))});
}

platform::report::Document AnyagkartonNyomtatvany::keszit(const QDateTime& most) const
{
    // The rows are rebuilt from the card on each call, so a card rebuilt by keszit prints its new
    // lines.
    return platform::report::prepare(*this, m_karton.eredmeny(), most);
}

QString AnyagkartonNyomtatvany::name() const
{
    return QStringLiteral("Föraktár készlet nyomtatása"); // the preview's caption
}

platform::report::PageSetup AnyagkartonNyomtatvany::pageSetup() const
{
    platform::report::PageSetup p;
    p.orientation = platform::report::PageSetup::Orientation::Landscape;
    return p;
}

void AnyagkartonNyomtatvany::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    band.text(QRectF(0, 0, w * 0.6, 5), m_b.sajat_nev, stilus(10, true));
    band.text(QRectF(0, 5, w * 0.6, 5), m_b.sajat_cim, stilus(9));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 5), m_b.program_nev, stilus(9, false, Qt::AlignRight));
    band.text(QRectF(w * 0.6, 5, w * 0.4, 5), m_b.program_valtozat,
              stilus(9, false, Qt::AlignRight));
    band.text(QRectF(0, 12, w * 0.3, 8), QStringLiteral("Anyagkarton"), stilus(13, true));
    // the article's name wraps; the header grows with it
    auto cikk = stilus(11, true);
    cikk.wordWrap = true;
    cikk.alignment = Qt::AlignLeft | Qt::AlignTop;
    const QString cikkSzoveg = m_karton.cikkKod() + u' ' + m_karton.cikkNev();
    const double cw = w * 0.55;
    // The article box is at least 8 tall and grows by whole lines; if lineHeight were 4.5, three
    // lines would give 13.5, and the rule and band height would move down with it.
    const double ch = std::max(8.0, platform::report::lineCount(cikkSzoveg, cikk, cw)
                                        * platform::report::lineHeight(cikk));
    band.text(QRectF(w * 0.3, 12.5, cw, ch), cikkSzoveg, cikk);
    band.pageNumber(QRectF(w - 25, 12, 25, 8), QStringLiteral("%1 / %2"),
                    stilus(9, false, Qt::AlignRight));
    // The box runs from 12.5 to 12.5 + ch; the rule sits 0.5 below it, and the band ends 1 below
    // the rule.
    band.rule(13 + ch, 0.3);
    band.setHeight(14 + ch);
}

void AnyagkartonNyomtatvany::columnHeader(Band& band, const Context&) const
{
    // drawTitles returns the height the wrapped titles took; the rule goes 0.8 below that and the
    // band ends 0.2 after the rule.
    const double h = platform::report::drawTitles(band, columns(), tablaStilus(), 0.5);
    band.rule(h + 0.8, 0.2);
    band.setHeight(h + 1);
}

void AnyagkartonNyomtatvany::detail(Band& band, const platform::db::Row& row,
                                    const QStringList& cells) const
{
    // Shading follows the rounded in quantity, so a receipt of 0.4 that rounds to 0 in eredmeny
    // stays white.
    if (platform::asNumber(row.value(QStringLiteral("be_keszlet"))) != 0)
        band.setBackground(QColor(0xE8, 0xE8, 0xE8));
    // The band grows to the tallest wrapped cell plus 0.5.
    band.setHeight(platform::report::drawCells(band, columns(), cells, tablaStilus(), 0.5) + 0.5);
}

void AnyagkartonNyomtatvany::summary(Band& band, const platform::report::Totals& totals,
                                     const Context&) const
{
    // the sums stand under their columns, the caption left of them
    const QString me = u' ' + m_karton.megyseg();
    // Looked up by index, so both sums follow the fitted positions of the in and out columns.
    const auto& be = columns()[kBevetelOszlop];
    const auto& ki = columns()[kBevetelOszlop + 1];
    band.setHeight(8);
    band.rule(0.5, 0.3);
    // The caption is right-aligned to end 1 before the in column's left edge.
    band.text(QRectF(0, 1.5, be.left - 1, 5), QStringLiteral("Bevételek és kiadások összesen :"),
              stilus(9, true, Qt::AlignRight));
    // Each sum takes its column's left edge and width, so it lines up with the figures above, and
    // it uses the same whole-number mask followed by the unit.
    for (const auto& [oszlop, nev] : {std::pair{&be, "be_keszlet"}, std::pair{&ki, "ki_keszlet"}})
        band.text(QRectF(oszlop->left, 1.5, oszlop->width, 5),
                  platform::report::formatNumber(totals[QString::fromLatin1(nev)], kMe) + me,
                  stilus(8.5, true, Qt::AlignRight));
}

void AnyagkartonNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    const double w = contentWidth();
    band.setHeight(11);
    band.rule(0.5, 0.3);
    // The date comes from the context's printedAt, not from the clock at drawing time.
    band.text(QRectF(0, 1, w, 5),
              QStringLiteral("Készült: ") + platform::dateText(context.printedAt.date()),
              stilus(8));
    band.text(QRectF(0, 6, w, 5), m_b.program_sor, stilus(8));
}

} // namespace documents
