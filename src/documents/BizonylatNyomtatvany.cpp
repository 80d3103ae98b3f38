/*
 * Draws the printed page of a stored document. It builds on the report engine's `Layout`: the
 * engine calls `pageFooter`, `columnHeader` and `detail` for each band, and `keszit` runs it over
 * the item rows. Shared block helpers place text in a band and return the next free y, so a kind's
 * layout stacks blocks by feeding each result into the next call. Widths are measured in the
 * print's fonts, so columns and totals fit their longest expected content.
 */
#include "documents/BizonylatNyomtatvany.h"

#include "documents/BizonylatLista.h"
#include "documents/BizonylatTar.h"
#include "kozos/ListaNyomtatvany.h"
#include "kozos/Segedrutinok.h"
#include "platform/db/SqlText.h"
#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/report/TextMetrics.h"
#include "platform/text/Dates.h"

#include <algorithm>

namespace documents {

using platform::report::amountSample;
using platform::report::Band;
using platform::report::ColumnPlan;
using platform::report::Context;
using platform::report::TableStyle;
using platform::report::TextStyle;

namespace {

constexpr auto kPartner = "SELECT * FROM %1 WHERE KOD = ? ORDER BY id LIMIT 1";
constexpr auto kJarmu = "SELECT * FROM auto WHERE KOD = ? ORDER BY id LIMIT 1";
// The smallest height any wrapped text takes in `szoveg`, even when it is empty.
constexpr double kSor = 4.5;       // one line of the header's texts

} // namespace

// The header must exist; a missing partner or vehicle row only leaves its result empty.
std::optional<NyomtatasiAdatok> NyomtatasiAdatok::beolvasas(platform::db::Connection& db,
                                                             const BizonylatFajta& fajta,
                                                             qlonglong fejId)
{
    BizonylatTar tar(db, fajta);
    const auto fej = tar.fej(fejId);
    if (!fej)
        return std::nullopt;
    NyomtatasiAdatok a;
    a.fej = *fej;
    a.partner = db.select(QString::fromLatin1(kPartner)
                              .arg(platform::db::quoteIdentifier(fajta.partnerTabla)),
                          {fej->avkod});
    a.jarmu = db.select(QString::fromLatin1(kJarmu), {fej->rendszam});
    // Items are read under the header's number, not its `id`.
    a.tetelek = tar.tetelSorok(fej->kod);
    return a;
}

BizonylatNyomtatvany::BizonylatNyomtatvany(const kozos::Beallitasok& beallitasok,
                                           const BizonylatFajta& fajta,
                                           NyomtatasiAdatok adatok)
    : m_b(beallitasok), m_fajta(fajta), m_adatok(std::move(adatok))
{
}

platform::report::Document BizonylatNyomtatvany::keszit(const QDateTime& most) const
{
    // The preview's file name is the document number followed by the suffix with every '/'
    // removed, so the suffix cannot split the name into folders.
    auto d = platform::report::prepare(*this, m_adatok.tetelek, most);
    // saved from the preview under the document's number
    d.fileName = m_adatok.fej.kod + QString(m_fajta.utotag).remove(u'/');
    return d;
}

QString BizonylatNyomtatvany::sorszam() const
{
    const BizonylatFej& f = m_adatok.fej;
    return f.kodHosszu.trimmed().isEmpty() ? f.kod : f.kod + m_fajta.utotag;
}

double BizonylatNyomtatvany::mindosszesen() const
{
    const BizonylatFej& f = m_adatok.fej;
    // The list's own computation is used, so the printed total and the list's total column agree,
    // cash rounding included.
    return BizonylatLista::mindosszesen(m_fajta, f.szamlft, f.afaErtek, f.fizmod);
}

bool BizonylatNyomtatvany::nyomtatasZar(const BizonylatFajta& fajta)
{
    // Only receipts and delivery notes are closed by a print; quotes and work sheets stay open.
    return fajta.fajta == BizonylatFajta::Fajta::Bevetelezes
           || fajta.fajta == BizonylatFajta::Fajta::Szallitolevel;
}

TextStyle BizonylatNyomtatvany::stilus(double meret, bool felkover, Qt::Alignment igazitas)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    // Vertical centring is always added; `szoveg` replaces it with top alignment for wrapped text.
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

double BizonylatNyomtatvany::szoveg(Band& band, double x, double y, double w,
                                    const QString& szoveg, TextStyle stilus)
{
    stilus.wordWrap = true;
    // The horizontal alignment is kept, the vertical one forced to top, so extra lines grow
    // downward from y.
    stilus.alignment = (stilus.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    // Height is lines times line height, at least one `kSor`. For example, three lines of height 4
    // take 12, while a short text still takes 4.5.
    const double h = std::max(kSor, platform::report::lineCount(szoveg, stilus, w)
                                        * platform::report::lineHeight(stilus));
    band.text(QRectF(x, y, w, h), szoveg, stilus);
    return h;
}

double BizonylatNyomtatvany::eladoBlokk(Band& band, double x, double y, double w) const
{
    // Each line starts where the previous one's wrapped height ends.
    y += szoveg(band, x, y, w, m_b.sajat_nev, stilus(10, true));
    y += szoveg(band, x, y, w, m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim, stilus(9));
    y += szoveg(band, x, y, w, QStringLiteral("Adószám: ") + m_b.sajat_adoszam, stilus(9));
    // The "Bank" caption takes a fixed 12 units, and the account number wraps in the rest of the
    // width.
    band.text(QRectF(x, y, 12, kSor), QStringLiteral("Bank"), stilus(9));
    return y + szoveg(band, x + 12, y, w - 12, m_b.sajat_bankszamla, stilus(9));
}

double BizonylatNyomtatvany::sor(Band& band, double x, double y, double w, const QString& felirat,
                                 const QString& ertek, double feliratSzeles) const
{
    // a caption longer than its place pushes its value on
    const double fw =
        std::max(feliratSzeles, platform::report::textWidth(felirat, stilus(8.5)) + 0.5);
    const double h = szoveg(band, x, y, fw, felirat, stilus(8.5));
    // The row takes the taller of caption and value, so a wrapped value pushes the next row down.
    return y + std::max(h, szoveg(band, x + fw, y, w - fw, ertek, stilus(9, true)));
}

double BizonylatNyomtatvany::jarmuSor(Band& band, double y, const QStringList& ertekek,
                                      const QString& gyartmanyFelirat) const
{
    // Four equal quarters, each 1 narrower to leave a gap, except the last, which reaches the
    // right edge. A missing value prints empty.
    const double q = contentWidth() / 4;
    return std::max({sor(band, 0, y, q - 1, QStringLiteral("Rendszám:"), ertekek.value(0), 18),
                     sor(band, q, y, q - 1, QStringLiteral("KM.óraállás"), ertekek.value(1), 22),
                     sor(band, 2 * q, y, q - 1, QStringLiteral("Tipus:"), ertekek.value(2), 14),
                     sor(band, 3 * q, y, q, gyartmanyFelirat, ertekek.value(3), 20)});
}

double BizonylatNyomtatvany::adatsor(Band& band, double y, const QStringList& feliratok,
                                     const QStringList& ertekek) const
{
    const double w = contentWidth();
    // Equal boxes: a 180-wide page with four captions gives 45 per box, with texts 44 wide set 0.5
    // in.
    const double c = w / double(feliratok.size());
    double fh = 0;
    // All values start under the tallest caption, so they stay on one line even when captions wrap
    // differently.
    for (const QString& f : feliratok)
        fh = std::max(fh, platform::report::lineCount(f, stilus(8), c - 1)
                              * platform::report::lineHeight(stilus(8)));
    double h = 0;
    for (int i = 0; i < feliratok.size(); ++i) {
        szoveg(band, c * i + 0.5, y + 0.5, c - 1, feliratok[i], stilus(8));
        h = std::max(h, szoveg(band, c * i + 0.5, y + 0.5 + fh, c - 1, ertekek.value(i),
                               stilus(9, true)));
    }
    // The frame encloses captions, values and 1 unit of padding, and the next free y is its bottom
    // edge.
    band.frame(QRectF(0, y, w, fh + h + 1));
    return y + fh + h + 1;
}

const TableStyle& BizonylatNyomtatvany::tablaStilus()
{
    // Built once and shared by every layout and call.
    static const TableStyle s = [] {
        TableStyle t = TableStyle::of(8, 8.5);
        // a screen draws a word wider than the PDF does: a title still never breaks in it
        t.slack = 1.2;
        return t;
    }();
    return s;
}

ColumnPlan BizonylatNyomtatvany::oszlop(const QString& cim, const char* mezo,
                                        const QString& maszk, const QString& minta)
{
    ColumnPlan p;
    p.column.title = cim;
    p.column.field = QString::fromLatin1(mezo);
    p.column.mask = maszk;
    // Columns with a number mask are right-aligned; text columns keep the default alignment.
    if (!maszk.isEmpty())
        p.column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    p.sample = minta;
    return p;
}

void BizonylatNyomtatvany::tetelOszlopok(std::vector<ColumnPlan> oszlopok)
{
    // `fitColumns` sizes each column to its sample and shares what is left of the content width
    // among the columns that have no sample.
    setColumns(platform::report::fitColumns(std::move(oszlopok), tablaStilus(), contentWidth()));
}

QString BizonylatNyomtatvany::mennyisegMinta()
{
    // The sample is measured in the same mask that formats quantities, so its width matches a
    // printed quantity.
    return platform::report::formatNumber(-99999.99, QString::fromLatin1(kMennyisegMaszk));
}

void BizonylatNyomtatvany::columnHeader(Band& band, const Context&) const
{
    // The rule is drawn just under the titles' height, and the band is left 1 taller than the
    // titles.
    const double h = platform::report::drawTitles(band, columns(), tablaStilus(), 0.5);
    band.rule(h + 0.8, 0.2);
    band.setHeight(h + 1);
}

void BizonylatNyomtatvany::detail(Band& band, const platform::db::Row&,
                                  const QStringList& cells) const
{
    // The band's height follows the tallest wrapped cell plus 1.
    band.setHeight(platform::report::drawCells(band, columns(), cells, tablaStilus(), 0.5) + 1);
}

namespace {

// The value column's width is the wider of the net sample in 9 pt bold and the total sample in 10
// pt bold, plus 0.5.
double osszegSzeles(const QString& minta, const QString& vegMinta)
{
    using platform::report::textWidth;
    TextStyle s;
    s.bold = true;
    s.pointSize = 9;
    const double netto = textWidth(minta, s);
    s.pointSize = 10;
    return std::max(netto, textWidth(vegMinta, s)) + 0.5;
}

} // namespace

double BizonylatNyomtatvany::osszegekBal(const QString& nettoFelirat, const QString& maszk,
                                         const QString& vegMaszk) const
{
    using platform::report::textWidth;
    // The caption column takes the widest of the three captions in their own fonts, plus 0.5.
    const double felirat =
        std::max({textWidth(nettoFelirat, stilus(9)),
                  textWidth(QStringLiteral("ÁFA összege: "), stilus(9)),
                  textWidth(QStringLiteral("Összesen:"), stilus(10, true))}) + 0.5;
    // On a 190-wide page with a 30-wide value column and 25-wide captions, the totals begin at 190
    // − 30 − 1 − 25 = 134.
    return contentWidth() - osszegSzeles(amountSample(maszk), amountSample(vegMaszk)) - 1
           - felirat;
}

double BizonylatNyomtatvany::osszegek(Band& band, double y, const QString& nettoFelirat,
                                      const QString& maszk, const QString& vegMaszk) const
{
    const double w = contentWidth();
    const double bal = osszegekBal(nettoFelirat, maszk, vegMaszk);
    const double ertekSzeles = osszegSzeles(amountSample(maszk), amountSample(vegMaszk));
    const double ertekBal = w - ertekSzeles;
    // Captions run from `bal` to 1 short of the values, whose right edge is the content edge.
    const double balSzeles = ertekBal - 1 - bal;
    const BizonylatFej& f = m_adatok.fej;
    const auto jobb = stilus(9, true, Qt::AlignRight);
    band.text(QRectF(bal, y, balSzeles, 5), nettoFelirat, stilus(9));
    band.text(QRectF(ertekBal, y, ertekSzeles, 5),
              platform::report::formatNumber(f.szamlft, maszk), jobb);
    band.text(QRectF(bal, y + 5, balSzeles, 5), QStringLiteral("ÁFA összege: "), stilus(9));
    band.text(QRectF(ertekBal, y + 5, ertekSzeles, 5),
              platform::report::formatNumber(f.afaErtek, maszk), jobb);
    band.text(QRectF(bal, y + 10, balSzeles, 5), QStringLiteral("Összesen:"), stilus(10, true));
    band.text(QRectF(ertekBal, y + 10, ertekSzeles, 5),
              platform::report::formatNumber(mindosszesen(), vegMaszk),
              stilus(10, true, Qt::AlignRight));
    // Three lines of 5 units each.
    return y + 15;
}

double BizonylatNyomtatvany::azazSor(platform::report::Band& band, double y) const
{
    const double w = contentWidth();
    band.text(QRectF(0, y, 12, 5), QStringLiteral("azaz"), stilus(9));
    // The words start 12 in, beside the fixed "azaz" caption, and 0.3 lower; another 0.3 follows
    // them.
    return y + szoveg(band, 12, y + 0.3, w - 12,
                      kozos::osszegBetuvel(mindosszesen()) + QStringLiteral("  00/100 Ft"),
                      stilus(9, true)) + 0.3;
}

QString BizonylatNyomtatvany::partner(const char* oszlop) const
{
    // An empty text when the register row was not found.
    if (m_adatok.partner.empty())
        return {};
    return m_adatok.partner.first().text(QString::fromLatin1(oszlop));
}

QString BizonylatNyomtatvany::jarmu(const char* oszlop) const
{
    if (m_adatok.jarmu.empty())
        return {};
    return m_adatok.jarmu.first().text(QString::fromLatin1(oszlop));
}

QString BizonylatNyomtatvany::datum(const QDate& d)
{
    // An invalid date prints empty.
    return d.isValid() ? platform::dateText(d) : QString();
}

void BizonylatNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    QString ido = platform::dateText(context.printedAt.date()) + u' '
                  + context.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    if (m_lab.printedAt)
        ido.prepend(QStringLiteral("Printed at "));
    // The print time always comes first; the program lines follow as `m_lab` selects.
    QStringList sorok{ido};
    if (m_lab.programVonal)
        sorok << QString::fromUtf8(kozos::ListaNyomtatvany::kKeszito);
    if (m_lab.programSor)
        sorok << m_b.program_sor;
    const double w = contentWidth();
    band.rule(0.5, 0.3);
    // Lines start under the rule, 5 apart. With three lines y ends at 16, so the band is 17 high.
    double y = 1;
    for (const QString& sor : sorok) {
        band.text(QRectF(0, y, w, 5), sor, stilus(8));
        y += 5;
    }
    band.setHeight(y + 1);
}

} // namespace documents
