// The item table of the invoice print: every column as wide as the longest content it may
// hold, the name taking the rest; a text longer still wraps onto a further line of the item,
// so nothing the invoice must show is cut.
#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/ColumnFit.h"
#include "platform/report/TextMetrics.h"
#include "platform/text/Numbers.h"

#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <cmath>

namespace invoicing {

using platform::report::Band;
using platform::report::Column;
using platform::report::ColumnPlan;
using platform::report::Context;
using platform::report::TableStyle;
using platform::report::TextStyle;
using platform::report::lineCount;
using platform::report::lineHeight;

namespace {

constexpr double kFelett = 0.6; // above the first line of an item

// The longest contents the columns are made for: line numbers, 8-digit customs numbers,
// quantities to a hundred thousand and amounts to a billion, negative on a storno.
// Longer codes and names wrap.
constexpr auto kSorszamMinta = "999.";
constexpr auto kCikkszamMinta = "0000000000";
constexpr auto kVtszMinta = "00000000";
constexpr auto kMegysegMinta = "doboz";
constexpr auto kKedvezmenyMinta = "100";
constexpr auto kKulcsMinta = "KBAET";
constexpr double kMennyisegMax = -99999.99;
constexpr double kOsszegMax = -999999999.99;

/// The widest word of a column title (a line beginning with "(" counting as one word) as the
/// screens and printers that show the invoice draw it: their fonts are hinted to their
/// pixels, so a small word is up to a millimetre wider than in the PDF.
double cimSzoEszkozokon(const QString& cim, const TextStyle& stilus)
{
    static const std::array<int, 6> kFelbontasok = {72, 96, 150, 300, 600, 1200};
    double szeles = 0;
    for (const int dpi : kFelbontasok) {
        QImage eszkoz(1, 1, QImage::Format_Mono);
        eszkoz.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        eszkoz.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        const QFontMetricsF m(platform::report::fontOf(stilus), &eszkoz);
        for (const QString& sor : cim.split(u'\n')) {
            const QString t = sor.trimmed();
            const QStringList szavak =
                t.startsWith(u'(') ? QStringList{t} : t.split(u' ', Qt::SkipEmptyParts);
            for (const QString& szo : szavak)
                szeles = std::max(szeles, m.horizontalAdvance(szo) * 25.4 / dpi);
        }
    }
    return szeles;
}

/// Widens the columns whose title is wider on some screen or printer than the room fitted
/// for it, taking the room from the name column (`nev`), and lays them side by side again.
void cimekEszkozokon(std::vector<Column>& oszlopok, size_t nev, const TableStyle& stilus)
{
    double tobb = 0;
    for (size_t i = 0; i < oszlopok.size(); ++i) {
        Column& c = oszlopok[i];
        const double kell = cimSzoEszkozokon(c.title, stilus.titleFor(c.alignment)) + stilus.slack;
        if (i != nev && c.width < kell) {
            tobb += kell - c.width;
            c.width = kell;
        }
    }
    oszlopok[nev].width -= tobb;
    double x = 0;
    for (Column& c : oszlopok) {
        c.left = x;
        x += c.width + stilus.gap;
    }
}

} // namespace

bool SzamlaNyomtatvany::ketnyelvu() const
{
    return m_valtozat == Valtozat::Deviza;
}

TableStyle SzamlaNyomtatvany::tablaStilus() const
{
    return TableStyle::of(ketnyelvu() ? 6 : 6.5, 7);
}

void SzamlaNyomtatvany::oszlopok()
{
    using platform::db::Row;
    const bool fados = m_valtozat == Valtozat::Fad;
    const bool deviza = m_valtozat == Valtozat::Deviza;
    const bool ketsoros = m_valtozat == Valtozat::Ketsoros || fados || deviza;
    const bool vtsz = ketsoros || !m_b.vtsz_nem_nyomtatando;
    const auto tetel = [](const Row& r) { return SzamlaTetel::sorbol(r); };
    const auto szam = [ketsoros](double v) { return platform::formatNumber(v, 2, ketsoros); };
    const Qt::Alignment balra = Qt::AlignLeft;
    const Qt::Alignment jobbra = Qt::AlignRight;

    struct Terv {
        QString cim;
        QString minta; ///< the longest content; empty for the name, which takes the rest
        std::function<QVariant(const Row&)> ertek;
        Qt::Alignment igazitas;
    };
    std::vector<Terv> t;
    if (ketsoros) {
        const bool pont = fados || deviza;
        t.push_back({m_f.sorszam, QString::fromLatin1(kSorszamMinta),
                     [pont](const Row& r) {
                         return QString::number(r.index() + 1) + (pont ? QStringLiteral(".")
                                                                       : QString());
                     },
                     jobbra});
    }
    if (!deviza)
        t.push_back({m_f.cikkszam, QString::fromLatin1(kCikkszamMinta),
                     [tetel](const Row& r) { return tetel(r).cikkszam; }, balra});
    const Terv vtszOszlop{m_f.vtsz, QString::fromLatin1(kVtszMinta),
                          [tetel](const Row& r) { return tetel(r).itj; }, balra};
    // the foreign-currency and reverse-charge layouts have the customs number before the name
    if (vtsz && (fados || deviza))
        t.push_back(vtszOszlop);
    t.push_back({m_f.nev, {}, [tetel](const Row& r) { return tetel(r).nev; }, balra});
    if (vtsz && !fados && !deviza)
        t.push_back(vtszOszlop);
    t.push_back({m_f.mennyiseg, szam(kMennyisegMax),
                 [tetel, szam](const Row& r) { return szam(tetel(r).keszlet); }, jobbra});
    t.push_back({QStringLiteral("Me."), QString::fromLatin1(kMegysegMinta),
                 [tetel](const Row& r) { return tetel(r).megyseg; }, balra});
    t.push_back({m_f.egysegar, szam(kOsszegMax),
                 [tetel, szam](const Row& r) { return szam(tetel(r).egysegar); }, jobbra});
    if (m_valtozat == Valtozat::Normal)
        t.push_back({QStringLiteral("Kdv."), QString::fromLatin1(kKedvezmenyMinta),
                     [tetel](const Row& r) {
                         return QString::number(std::lround(tetel(r).kedvezmeny));
                     },
                     jobbra});
    t.push_back({m_f.ertek, szam(kOsszegMax),
                 [tetel, szam](const Row& r) { return szam(tetel(r).ertek()); }, jobbra});
    // reverse charge: no VAT on the line, gross = net
    QString kulcsMinta = fados ? QStringLiteral("FAD") : QString::fromLatin1(kKulcsMinta);
    if (!fados && m_b.nullkulcs_ertelmezes.size() > kulcsMinta.size())
        kulcsMinta = m_b.nullkulcs_ertelmezes;
    t.push_back({m_f.afa, kulcsMinta,
                 [this, tetel, fados](const Row& r) {
                     return fados ? QStringLiteral("FAD") : kulcsSzoveg(tetel(r));
                 },
                 jobbra});
    t.push_back({m_f.afaErtek, szam(kOsszegMax),
                 [tetel, szam, fados](const Row& r) {
                     return szam(fados ? 0.0 : tetel(r).afaertek());
                 },
                 jobbra});
    if (m_valtozat != Valtozat::HosszuNevu)
        t.push_back({m_f.brutto, szam(kOsszegMax),
                     [tetel, szam, fados](const Row& r) {
                         const SzamlaTetel s = tetel(r);
                         return szam(s.ertek() + (fados ? 0.0 : s.afaertek()));
                     },
                     jobbra});

    std::vector<ColumnPlan> o;
    size_t nev = 0;
    for (Terv& terv : t) {
        if (terv.minta.isEmpty())
            nev = o.size();
        o.push_back({Column{.title = terv.cim, .value = std::move(terv.ertek),
                            .alignment = terv.igazitas},
                     terv.minta});
    }
    std::vector<Column> oszlopok =
        platform::report::fitColumns(std::move(o), tablaStilus(), contentWidth());
    // "Mennyisége" fitted to the PDF would break in the preview and on some printers
    cimekEszkozokon(oszlopok, nev, tablaStilus());
    setColumns(std::move(oszlopok));
}

void SzamlaNyomtatvany::columnHeader(Band& band, const Context&) const
{
    // a title wraps at its blanks; a bilingual one has a line per language
    const double h = platform::report::drawTitles(band, columns(), tablaStilus());
    band.rule(h + 0.3, 0.2);
    band.setHeight(h + 0.5);
}

void SzamlaNyomtatvany::detail(Band& band, const platform::db::Row& row,
                               const QStringList& cells) const
{
    const auto& o = columns();
    const double h = kFelett + platform::report::drawCells(band, o, cells, tablaStilus(), kFelett);
    band.setHeight(h + 0.6);
    if (m_valtozat != Valtozat::Ketsoros)
        return; // the reverse-charge part prints no line note
    const QString megjegyzes = row.text(QStringLiteral("MEGJEGYZ1")).trimmed();
    if (megjegyzes.isEmpty())
        return;
    // under the line, from the name on
    double bal = 0;
    for (const Column& c : o)
        bal = c.title == m_f.nev ? c.left : bal;
    const TextStyle s = tablaStilus().cell;
    const double mh = lineCount(megjegyzes, s, contentWidth() - bal) * lineHeight(s);
    band.text(QRectF(bal, h + 0.3, contentWidth() - bal, mh), megjegyzes, s);
    band.setHeight(h + 0.6 + mh);
}

} // namespace invoicing
