#include "invoicing/SzamlaListaForintok.h"

#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"
#include "invoicing/SzamlaTetel.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace invoicing {

namespace {

using Osszeg = kozos::SzamlaOsszegzes::Osszeg;

constexpr auto kTetelek = "SELECT KOD, KESZLET, EGYSEGAR, afa FROM %1 WHERE KOD IN (%2) "
                          "ORDER BY KOD, id";
constexpr auto kMindenTetel = "SELECT KOD, KESZLET, EGYSEGAR, afa FROM %1 ORDER BY KOD, id";
constexpr auto kFejek = "SELECT id, KOD, ARFOLYAM FROM %1";
// in memory: a few bytes per invoice, gone with the connection
constexpr auto kSzuroTabla = "CREATE TEMPORARY TABLE IF NOT EXISTS %1 (id bigint unsigned NOT "
                             "NULL PRIMARY KEY, netto double, afa double) ENGINE=MEMORY";
constexpr auto kSzuroUrites = "DELETE FROM %1";
constexpr auto kSzuroIras = "INSERT INTO %1 (id, netto, afa) VALUES ";
constexpr int kCsomag = 1000;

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
    QVector<Osszeg> out(fejek.size());
    QSet<QString> kodok;
    platform::db::Params p;
    QStringList helyek;
    for (const auto fej : fejek) {
        const QString kod = fej.text(QStringLiteral("KOD"));
        if (kod.isEmpty() || kodok.contains(kod))
            continue;
        kodok.insert(kod);
        p.push_back(kod);
        helyek << QStringLiteral("?");
    }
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
    const auto tetelek = tetelekKodonkent(db.select(
        QString::fromLatin1(kMindenTetel).arg(platform::db::quoteIdentifier(c.tetelTabla))));
    const auto fejek =
        db.select(QString::fromLatin1(kFejek).arg(platform::db::quoteIdentifier(c.fejTabla)));
    const QString tabla = szuroTablaNev(c);
    db.exec(QString::fromLatin1(kSzuroUrites).arg(tabla));
    for (int elso = 0; elso < fejek.size(); elso += kCsomag) {
        QStringList sorok;
        platform::db::Params p;
        for (int i = elso; i < std::min(elso + kCsomag, fejek.size()); ++i) {
            const auto fej = fejek.row(i);
            const Osszeg o = forintban(tetelek, fej);
            sorok << QStringLiteral("(?, ?, ?)");
            p.insert(p.end(), {fej.value(QStringLiteral("id")), o.netto, o.afa});
        }
        db.exec(QString::fromLatin1(kSzuroIras).arg(tabla) + sorok.join(u','), p);
    }
}

} // namespace invoicing
