// The item table of the invoice print: every column as wide as the longest content it may
// hold, the name taking the rest; a text longer still wraps onto a further line of the item,
// so nothing the invoice must show is cut.
#include "invoicing/SzamlaNyomtatvany.h"

#include "platform/report/TextMetrics.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace invoicing {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::TextStyle;
using platform::report::lineCount;
using platform::report::lineHeight;
using platform::report::textWidth;

namespace {

constexpr double kKoz = 1.0;      // between two columns
constexpr double kRahagyas = 0.4; // measured widths are exact: a little more keeps them on a line
constexpr double kFelett = 0.6;   // above the first line of an item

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

TextStyle cellaStilus(Qt::Alignment igazitas)
{
    TextStyle s;
    s.pointSize = 7;
    s.alignment = (igazitas & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    s.wordWrap = true;
    return s;
}

TextStyle cimStilus(bool ketnyelvu, Qt::Alignment igazitas)
{
    TextStyle s;
    s.pointSize = ketnyelvu ? 6 : 6.5;
    s.bold = true;
    s.alignment = (igazitas & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
    s.wordWrap = true;
    return s;
}

/// The widest part of a title that has to stay on one line: a word, or a whole currency
/// label "( EUR )".
double cimSzelesseg(const QString& cim, const TextStyle& s)
{
    double w = 0;
    for (const QString& sor : cim.split(u'\n')) {
        const QString t = sor.trimmed();
        const QStringList reszek =
            t.startsWith(u'(') ? QStringList{t} : t.split(u' ', Qt::SkipEmptyParts);
        for (const QString& resz : reszek)
            w = std::max(w, textWidth(resz, s));
    }
    return w;
}

} // namespace

bool SzamlaNyomtatvany::ketnyelvu() const
{
    return m_valtozat == Valtozat::Deviza;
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

    std::vector<double> szelesseg(t.size());
    double foglalt = kKoz * double(t.size() - 1);
    size_t nev = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const double cim = cimSzelesseg(t[i].cim, cimStilus(ketnyelvu(), t[i].igazitas));
        if (t[i].minta.isEmpty()) {
            nev = i;
            szelesseg[i] = cim + kRahagyas;
            continue;
        }
        szelesseg[i] =
            std::max(cim, textWidth(t[i].minta, cellaStilus(t[i].igazitas))) + kRahagyas;
        foglalt += szelesseg[i];
    }
    szelesseg[nev] = std::max(szelesseg[nev], contentWidth() - foglalt);

    std::vector<Column> o;
    double x = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        o.push_back(Column{.title = t[i].cim, .left = x, .width = szelesseg[i],
                           .value = std::move(t[i].ertek), .alignment = t[i].igazitas});
        x += szelesseg[i] + kKoz;
    }
    setColumns(std::move(o));
}

void SzamlaNyomtatvany::columnHeader(Band& band, const Context&) const
{
    // a title wraps at its blanks; a bilingual one has a line per language
    double h = 0;
    for (const Column& o : columns()) {
        const TextStyle s = cimStilus(ketnyelvu(), o.alignment);
        h = std::max(h, lineCount(o.title, s, o.width) * lineHeight(s));
    }
    for (const Column& o : columns())
        band.text(QRectF(o.left, 0, o.width, h), o.title, cimStilus(ketnyelvu(), o.alignment));
    band.rule(h + 0.3, 0.2);
    band.setHeight(h + 0.5);
}

void SzamlaNyomtatvany::detail(Band& band, const platform::db::Row& row,
                               const QStringList& cells) const
{
    const auto& o = columns();
    int sorok = 1;
    for (size_t i = 0; i < o.size() && qsizetype(i) < cells.size(); ++i)
        sorok = std::max(sorok, lineCount(cells[qsizetype(i)], cellaStilus(o[i].alignment),
                                          o[i].width));
    const double sor = lineHeight(cellaStilus(Qt::AlignLeft));
    const double h = kFelett + sorok * sor;
    for (size_t i = 0; i < o.size() && qsizetype(i) < cells.size(); ++i)
        band.text(QRectF(o[i].left, kFelett, o[i].width, h - kFelett), cells[qsizetype(i)],
                  cellaStilus(o[i].alignment));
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
    const TextStyle s = cellaStilus(Qt::AlignLeft);
    const double mh = lineCount(megjegyzes, s, contentWidth() - bal) * lineHeight(s);
    band.text(QRectF(bal, h + 0.3, contentWidth() - bal, mh), megjegyzes, s);
    band.setHeight(h + 0.6 + mh);
}

} // namespace invoicing
