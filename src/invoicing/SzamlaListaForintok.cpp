#include "invoicing/SzamlaListaForintok.h"

#include "platform/db/SqlText.h"
#include "platform/text/Numbers.h"
#include "invoicing/SzamlaTetel.h"

#include <QHash>
#include <QSet>

namespace invoicing {

namespace {
constexpr auto kTetelek = "SELECT KOD, KESZLET, EGYSEGAR, afa FROM %1 WHERE KOD IN (%2) "
                          "ORDER BY KOD, id";
}

QVector<kozos::SzamlaOsszegzes::Osszeg>
SzamlaListaForintok::lap(platform::db::Connection& db, const QString& tetelTabla,
                         const platform::db::Result& fejek)
{
    QVector<kozos::SzamlaOsszegzes::Osszeg> out(fejek.size());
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
    // the lines by their invoice's number exactly, case included
    QHash<QString, QList<SzamlaTetel>> tetelek;
    const auto sorok = db.select(QString::fromLatin1(kTetelek)
                                     .arg(platform::db::quoteIdentifier(tetelTabla),
                                          helyek.join(u',')),
                                 p);
    for (const auto sor : sorok)
        tetelek[sor.text(QStringLiteral("KOD"))] << SzamlaTetel::sorbol(sor);
    for (int i = 0; i < fejek.size(); ++i) {
        const auto fej = fejek.row(i);
        const double arfolyam = platform::asNumber(fej.value(QStringLiteral("ARFOLYAM")));
        out[i] = SzamlaTetel::osszegzes(tetelek.value(fej.text(QStringLiteral("KOD"))),
                                        arfolyam > 0 ? arfolyam : 1)
                     .forintban();
    }
    return out;
}

} // namespace invoicing
