/*
 * Computes the forint net and VAT of invoice headers by summing their lines at the header's rate,
 * where a rate not above zero counts as 1. lap serves one grid page: it collects the page's
 * distinct numbers, reads their lines with a single IN query, groups them by number and sums each
 * header in memory. szuroToltes recomputes every header of the family into a MEMORY temporary
 * table of the connection, keyed by header id; szuroErtekSql gives the subquery through which the
 * forint column filters read it. szuroTabla must run before any query that uses that subquery.
 */
#include "invoicing/SzamlaListaForintok.h"

#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"
#include "invoicing/SzamlaTetel.h"

#include <QHash>
#include <QSet>

namespace invoicing {

namespace {

using Osszeg = kozos::SzamlaOsszegzes::Osszeg;

constexpr auto kTetelek = "SELECT KOD, KESZLET, EGYSEGAR, afa FROM %1 WHERE KOD IN (%2) "
                          "ORDER BY KOD, id";
// every invoice with its lines (numbers matched exactly, case included), one after the other
constexpr auto kMindenSzamla =
    "SELECT h.id, h.ARFOLYAM, i.KESZLET, i.EGYSEGAR, i.afa FROM %1 h LEFT JOIN %2 i "
    "ON i.KOD = h.KOD AND i.KOD = BINARY h.KOD ORDER BY h.id, i.id";
// in memory: a few bytes per invoice, gone with the connection
constexpr auto kSzuroTabla = "CREATE TEMPORARY TABLE IF NOT EXISTS %1 (id bigint unsigned NOT "
                             "NULL PRIMARY KEY, netto double, afa double) ENGINE=MEMORY";
constexpr auto kSzuroUrites = "DELETE FROM %1";
constexpr auto kSzuroIras = "INSERT INTO %1 (id, netto, afa) VALUES ";
// Rows per multi-row INSERT: 2500 headers go in three statements of 1000, 1000 and 500 rows.
constexpr int kCsomag = 1000;

// One table per header table, so families do not share amounts.
QString szuroTablaNev(const SzamlaCsalad& c)
{
    return platform::db::quoteIdentifier(QStringLiteral("forint_szuro_") + c.fejTabla);
}

// The lines by their invoice's number exactly, case included.
QHash<QString, QList<SzamlaTetel>> tetelekKodonkent(const platform::db::Result& sorok)
{
    QHash<QString, QList<SzamlaTetel>> out;
    for (const auto sor : sorok)
        out[sor.text(QStringLiteral("KOD"))] << SzamlaTetel::sorbol(sor);
    return out;
}

// A number with no lines gets the sum of an empty list.
Osszeg forintban(const QHash<QString, QList<SzamlaTetel>>& tetelek, const platform::db::Row& fej)
{
    const double arfolyam = platform::asNumber(fej.value(QStringLiteral("ARFOLYAM")));
    return SzamlaTetel::osszegzes(tetelek.value(fej.text(QStringLiteral("KOD"))),
                                  arfolyam > 0 ? arfolyam : 1)
        .forintban();
}

} // namespace

QVector<Osszeg> SzamlaListaForintok::lap(platform::db::Connection& db, const QString& tetelTabla,
                                         const platform::db::Result& fejek)
{
    // Sized to the page first, so every row has an amount at its own index even when its number is
    // skipped below.
    QVector<Osszeg> out(fejek.size());
    QSet<QString> kodok;
    platform::db::Params p;
    QStringList helyek;
    for (const auto fej : fejek) {
        const QString kod = fej.text(QStringLiteral("KOD"));
        // Empty and repeated numbers get no placeholder; a repeated number's headers still take
        // their amount from the shared lines below.
        if (kod.isEmpty() || kodok.contains(kod))
            continue;
        kodok.insert(kod);
        p.push_back(kod);
        helyek << QStringLiteral("?");
    }
    // No usable number: every amount stays default and no query runs.
    if (helyek.isEmpty())
        return out;
    const auto tetelek = tetelekKodonkent(
        db.select(QString::fromLatin1(kTetelek)
                      .arg(platform::db::quoteIdentifier(tetelTabla), helyek.join(u',')),
                  p));
    for (int i = 0; i < fejek.size(); ++i)
        out[i] = forintban(tetelek, fejek.row(i));
    return out;
}

QString SzamlaListaForintok::szuroErtekSql(const SzamlaCsalad& c, bool netto)
{
    return QStringLiteral("(SELECT f.%1 FROM %2 f WHERE f.id = t.id)")
        .arg(netto ? QStringLiteral("netto") : QStringLiteral("afa"), szuroTablaNev(c));
}

void SzamlaListaForintok::szuroTabla(platform::db::Connection& db, const SzamlaCsalad& c)
{
    db.exec(QString::fromLatin1(kSzuroTabla).arg(szuroTablaNev(c)));
}

void SzamlaListaForintok::szuroToltes(platform::db::Connection& db, const SzamlaCsalad& c)
{
    szuroTabla(db, c);
    const auto sorok = db.select(QString::fromLatin1(kMindenSzamla)
                                     .arg(platform::db::quoteIdentifier(c.fejTabla),
                                          platform::db::quoteIdentifier(c.tetelTabla)));
    const QString tabla = szuroTablaNev(c);
    // Emptied before every refill, so deleted invoices leave no stale rows.
    db.exec(QString::fromLatin1(kSzuroUrites).arg(tabla));
    QStringList helyek;
    platform::db::Params p;
    const auto iras = [&] {
        if (!helyek.isEmpty())
            db.exec(QString::fromLatin1(kSzuroIras).arg(tabla) + helyek.join(u','), p);
        helyek.clear();
        p.clear();
    };
    // Rows are ordered by h.id, so each header's rows are adjacent; the inner loop takes one
    // header's run, with the rate read from its first row.
    for (int i = 0; i < sorok.size();) {
        const QVariant id = sorok.at(i, 0);
        const double arfolyam = platform::asNumber(sorok.at(i, 1));
        kozos::SzamlaOsszegzes osszegzes(arfolyam > 0 ? arfolyam : 1);
        for (; i < sorok.size() && sorok.at(i, 0) == id; ++i) {
            // A header without lines comes from the LEFT JOIN as one row with NULL line columns;
            // it adds nothing but still gets its row, with the empty sum.
            if (!sorok.at(i, 2).isNull())
                osszegzes.hozzaadas(platform::asNumber(sorok.at(i, 2)),
                                    platform::asNumber(sorok.at(i, 3)),
                                    platform::asNumber(sorok.at(i, 4)));
        }
        const Osszeg o = osszegzes.forintban();
        helyek << QStringLiteral("(?, ?, ?)");
        p.insert(p.end(), {id, o.netto, o.afa});
        // Flushes at each full batch; the call after the loop writes the remainder.
        if (helyek.size() == kCsomag)
            iras();
    }
    iras();
}

} // namespace invoicing
