#pragma once

#include "platform/db/Result.h"
#include "platform/text/Numbers.h"

namespace documents {

/// Items as the work-sheet list shows them: each row also with its gross unit price
/// `brutto_egysegar` = `EGYSEGAR` / 100 × (`afa` + 100) and its gross value `brutto_ertek`
/// = `KESZLET` × that.
inline platform::db::Result bruttoErtekekkel(const platform::db::Result& tetelek)
{
    QStringList oszlopok = tetelek.columns();
    oszlopok << QStringLiteral("brutto_egysegar") << QStringLiteral("brutto_ertek");
    std::vector<QVector<QVariant>> sorok;
    sorok.reserve(size_t(tetelek.size()));
    for (int i = 0; i < tetelek.size(); ++i) {
        const platform::db::Row r = tetelek.row(i);
        const double egysegar = platform::asNumber(r.value(QStringLiteral("EGYSEGAR"))) / 100
                                * (platform::asNumber(r.value(QStringLiteral("afa"))) + 100);
        QVector<QVariant> sor = tetelek.values(i);
        sor << egysegar << platform::asNumber(r.value(QStringLiteral("KESZLET"))) * egysegar;
        sorok.push_back(std::move(sor));
    }
    return platform::db::Result(std::move(oszlopok), std::move(sorok));
}

} // namespace documents
