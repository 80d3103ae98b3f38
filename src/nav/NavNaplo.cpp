/*
 * Reads and writes the log table of reported invoices through parameterized SQL. Rows are found by
 * their log key with keres, created with uj, read whole with sor or one column at a time with
 * szoveg, and updated with ir. Update column names come from the built-in column table, which also
 * gives each text column's width, so over-long texts are cut before they reach the database.
 */
#include "nav/NavNaplo.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace nav {

namespace {

// With duplicate keys the row with the lowest id is returned.
constexpr auto kKeres =
    "SELECT id FROM nav_online_szamlak WHERE szamlaszam = ? ORDER BY id LIMIT 1";
constexpr auto kUj = "INSERT INTO nav_online_szamlak (szamlaszam) VALUES (?)";
constexpr auto kSor = "SELECT * FROM nav_online_szamlak WHERE id = ?";

struct Oszlop {
    const char* nev;
    // Width in characters to which text values are cut.
    int szelesseg; // 0: not text
};

// The columns the client writes, with their widths after the upgrade.
constexpr Oszlop kOszlopok[] = {
    {"szamlaszam", 15},       {"szamla_valid", 15},      {"crcszam", 15},
    {"bekuldes_kezdete", 25}, {"tokenexchange", 100},    {"live_connect_start", 19},
    {"live_connect_end", 19}, {"tranzakction_id", 30},   {"result_kod", 45},
    {"result_message", 45},   {"requestid", 30},         {"last_result_time", 25},
    {"lezaras_idopontja", 25}, {"timestamp", 30},        {"mindosszesen_ft", 0},
    {"afa_ertek_ft", 0},      {"avkod", 5},              {"avnev", 45},
    {"szamlalo", 0},
};

// Matches ignoring case and points into the static table, so the pointer stays valid for the
// program's life.
const Oszlop* oszlop(const QString& nev)
{
    for (const Oszlop& o : kOszlopok)
        if (nev.compare(QLatin1String(o.nev), Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

} // namespace

int NavNaplo::szelesseg(const QString& nev)
{
    const Oszlop* o = oszlop(nev);
    return o ? o->szelesseg : 0;
}

std::optional<quint32> NavNaplo::keres(const QString& szamlaszam)
{
    // No row gives a null QVariant, which is turned into nullopt.
    const QVariant id = m_db.scalar(QString::fromLatin1(kKeres), {szamlaszam});
    if (id.isNull())
        return std::nullopt;
    return quint32(id.toULongLong());
}

quint32 NavNaplo::uj(const QString& szamlaszam)
{
    // The new key is cut to the column's 15 characters, like every later write to it.
    const int hossz = szelesseg(QStringLiteral("szamlaszam"));
    m_db.exec(QString::fromLatin1(kUj), {szamlaszam.left(hossz)});
    return quint32(m_db.lastInsertId());
}

platform::db::Result NavNaplo::sor(quint32 id)
{
    platform::db::Result r = m_db.select(QString::fromLatin1(kSor), {qulonglong(id)});
    // A missing row is thrown as a database error, which the client's vegrehajt reports as a
    // message.
    if (r.empty())
        throw platform::db::Error(QStringLiteral("A NAV napló sora nem található: %1").arg(id));
    return r;
}

QString NavNaplo::szoveg(quint32 id, const QString& oszlopNev)
{
    // The value of the named column in the row's first record.
    return sor(id).first().text(oszlopNev);
}

void NavNaplo::ir(quint32 id, const Ertekek& ertekek)
{
    if (ertekek.isEmpty())
        return;
    QStringList reszek;
    platform::db::Params params;
    for (const auto& [nev, ertek] : ertekek) {
        const Oszlop* o = oszlop(nev);
        // Every name is checked before any SQL runs, so a bad name changes nothing.
        if (!o)
            throw platform::db::Error(QStringLiteral("Ismeretlen oszlop: %1").arg(nev));
        // The name spelt as in the table, quoted, is used in the SQL, not the caller's spelling.
        reszek << platform::db::quoteIdentifier(QLatin1String(o->nev)) + QStringLiteral(" = ?");
        // Only QString values are cut: a 120-character token for "tokenexchange" keeps its first
        // 100; numbers and null values pass unchanged.
        if (o->szelesseg > 0 && ertek.typeId() == QMetaType::QString)
            params.push_back(ertek.toString().left(o->szelesseg));
        else
            params.push_back(ertek);
    }
    // The id goes last to match the WHERE placeholder after the SET placeholders.
    params.push_back(qulonglong(id));
    m_db.exec(QStringLiteral("UPDATE nav_online_szamlak SET %1 WHERE id = ?")
                  .arg(reszek.join(QStringLiteral(", "))),
              params);
}

} // namespace nav
