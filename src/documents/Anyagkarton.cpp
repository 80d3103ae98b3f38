/*
 * Builds an article's stock card. keszit resets the state, reads the article from the catalogue by
 * prefix, and gathers lines from five pairs of line and header tables through forras; it then
 * sorts, numbers and totals the lines. eredmeny turns the lines into rows for the grid and the
 * print, so keszit must run first.
 */
#include "documents/Anyagkarton.h"

#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace documents {

namespace {

// Prefix lookup as the catalogue's search does; the article fields at the top come from it.
constexpr auto kCikk = "SELECT KOD, NEV, MEGYSEG FROM cikktorzs WHERE KOD LIKE ? "
                       "ORDER BY KOD = BINARY ? DESC, KOD, id LIMIT 1";
// Only the exact code: 123 must not bring the lines of 1234 or of "ABC" for "abc".
constexpr auto kSorok =
    "SELECT t.KESZLET, t.EGYSEGAR, t.KOD AS TKOD, h.KOD, h.KOD_HOSSZU, h.AVKOD, h.AVNEV, "
    "h.DATUM, h.BIZSZAM, h.STORNO, h.EGYEDIVEVO FROM %1 t LEFT JOIN %2 h ON h.id = "
    "(SELECT MIN(h2.id) FROM %2 h2 WHERE h2.KOD = t.KOD AND h2.KOD = BINARY t.KOD) "
    "WHERE t.CIKKSZAM = ? AND t.CIKKSZAM = BINARY ? ORDER BY t.id";

} // namespace

double KartonSor::beKeszlet() const
{
    // A receipt's quantity goes to the in column rounded to a whole number, and the issue column
    // gets 0; kiKeszlet is the mirror image.
    return bevetel() ? platform::roundHalfEven(keszlet) : 0;
}

double KartonSor::kiKeszlet() const
{
    return bevetel() ? 0 : platform::roundHalfEven(keszlet);
}

void Anyagkarton::keszit(const QString& cikkszam)
{
    m_cikkszam = cikkszam;
    m_sorok.clear();
    m_cikkKod.clear();
    m_cikkNev.clear();
    m_megyseg.clear();
    // The pattern escapes the code's wildcards and appends %, and the ORDER BY puts an exact byte
    // match first, so ABC wins over ABC1; with no match, the article fields stay empty.
    const auto cikk = m_db.select(QString::fromLatin1(kCikk), {platform::db::likeEscape(cikkszam) + u'%', cikkszam});
    if (!cikk.empty()) {
        m_cikkKod = cikk.first().text(QStringLiteral("KOD"));
        m_cikkNev = cikk.first().text(QStringLiteral("NEV"));
        m_megyseg = cikk.first().text(QStringLiteral("MEGYSEG"));
    }
    // The source order is the line order before the stable sort; only the receipt source counts
    // its lines as incoming.
    forras("mktet", "mszkifej", QStringLiteral("Belföldi számla"), false);
    forras("mktet_fafa", "mszkifej_fafa", QStringLiteral("Ford.adóz. számla"), false);
    forras("mktet_valuta", "mszkifej_valuta", QStringLiteral("Devizás számla"), false);
    forras("kbtet", "kulbefej", QStringLiteral("Bevételezés"), true);
    forras("szktet", "szallkifej", QStringLiteral("Szállítólevél"), false);

    // by the full date (a two-digit year would put 1999 after 2021), receipts first on a day
    std::stable_sort(m_sorok.begin(), m_sorok.end(), [](const KartonSor& a, const KartonSor& b) {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        // On the same day a receipt sorts before an issue, and two lines of the same kind keep
        // their source order because the sort is stable.
        return a.bevetel() && !b.bevetel();
    });
    double be = 0;
    double ki = 0;
    // Lines are numbered from 1 in sorted order, and the quantities are summed unrounded; for
    // example, in 10 and 2.5 with out 4 gives 12.5, 4 and a balance of 8.5.
    for (int i = 0; i < m_sorok.size(); ++i) {
        KartonSor& s = m_sorok[i];
        s.ssz = i + 1;
        (s.bevetel() ? be : ki) += s.keszlet;
    }
    m_bevetel = platform::roundHalfEven(be, 2);
    m_kiadas = platform::roundHalfEven(ki, 2);
    // The balance is rounded from the unrounded sums, not from the two rounded totals.
    m_egyenleg = platform::roundHalfEven(be - ki, 2);
}

void Anyagkarton::forras(const char* tetelTabla, const char* fejTabla, const QString& allomany,
                         bool bevetel)
{
    // Each line joins only the lowest-id header whose code matches byte for byte, so a duplicated
    // header code still yields one line, and a line without a header keeps empty header fields.
    const auto sorok = m_db.select(
        QString::fromLatin1(kSorok).arg(QString::fromLatin1(tetelTabla),
                                        QString::fromLatin1(fejTabla)),
        {m_cikkszam, m_cikkszam});
    for (const auto r : sorok) {
        KartonSor s;
        const QString hosszu = r.text(QStringLiteral("KOD_HOSSZU"));
        // The long number wins; without it the header's KOD is used, and when no header was joined
        // the line's own code is used.
        s.kod = !hosszu.isEmpty() ? hosszu
                : r.isNull(QStringLiteral("KOD")) ? r.text(QStringLiteral("TKOD"))
                                                  : r.text(QStringLiteral("KOD"));
        s.avkod = r.text(QStringLiteral("AVKOD"));
        s.avnev = r.text(QStringLiteral("AVNEV"));
        s.datum = r.value(QStringLiteral("DATUM")).toDate();
        s.bizszam = r.text(QStringLiteral("BIZSZAM"));
        s.keszlet = platform::asNumber(r.value(QStringLiteral("KESZLET")));
        const double ar = platform::asNumber(r.value(QStringLiteral("EGYSEGAR")));
        (bevetel ? s.beszar : s.eladar) = ar;
        s.storno = r.text(QStringLiteral("STORNO"));
        s.allomany = allomany;
        // This sign is what bevetel() reads back, so it drives the sort, the totals and the in and
        // out columns.
        s.mozgnem = bevetel ? QStringLiteral("+") : QStringLiteral("-");
        s.szuro = platform::asFlag(r.value(QStringLiteral("EGYEDIVEVO")));
        m_sorok << s;
    }
}

platform::db::Result Anyagkarton::eredmeny() const
{
    // The column order matches the values pushed for each line below, and the print looks its
    // fields up by these names.
    QStringList oszlopok{"ssz",      "kod",        "mozgnem",    "allomany", "datum",
                         "avkod",    "avnev",      "be_keszlet", "beszar",   "ki_keszlet",
                         "eladar",   "keszletbol", "storno",     "bizszam",  "keszlet"};
    std::vector<QVector<QVariant>> sorok;
    for (const KartonSor& s : m_sorok) {
        // The other direction's column is null, which the print's quantity cell shows as blank.
        const QVariant be = s.bevetel() ? QVariant(s.beKeszlet()) : QVariant();
        const QVariant ki = s.bevetel() ? QVariant() : QVariant(s.kiKeszlet());
        sorok.push_back({s.ssz, s.kod, s.mozgnem, s.allomany, s.datum, s.avkod, s.avnev, be,
                         s.beszar, ki, s.eladar, s.keszletbol(), s.storno, s.bizszam,
                         s.keszlet});
    }
    return platform::db::Result(std::move(oszlopok), std::move(sorok));
}

} // namespace documents
