/*
 * Builds INSERT and UPDATE statements for one table from column–value pairs, quoting each column
 * name and binding each value to a "?" in the same order. Text column widths come from
 * information_schema. They are cached in one static map shared by every instance, keyed by the
 * connection's schema stamp and then by lower-case table and column name.
 */
#include "kozos/SorIras.h"

#include "platform/db/SqlText.h"

#include <QHash>
#include <QStringList>

namespace kozos {

namespace {

constexpr auto kSzelessegek =
    "SELECT LOWER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
    "AND CHARACTER_MAXIMUM_LENGTH IS NOT NULL";

// Layouts of earlier stamps are dropped together once this many are kept.
constexpr qsizetype kMegtartottSemak = 8;

} // namespace

qlonglong SorIras::beszuras(const Mezok& mezok)
{
    QStringList nevek;
    platform::db::Params p;
    for (const auto& [oszlop, ertek] : mezok) {
        nevek << platform::db::quoteIdentifier(oszlop);
        p.push_back(ertek);
    }
    const QString helyek = QStringList(nevek.size(), QStringLiteral("?")).join(u',');
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(platform::db::quoteIdentifier(m_tabla), nevek.join(u','), helyek),
              p);
    return qlonglong(m_db.lastInsertId());
}

void SorIras::modositas(qlonglong id, const Mezok& mezok)
{
    // With no columns the SET list would be empty, so nothing is sent.
    if (mezok.isEmpty())
        return;
    QStringList beallitas;
    platform::db::Params p;
    for (const auto& [oszlop, ertek] : mezok) {
        beallitas << platform::db::quoteIdentifier(oszlop) + QStringLiteral(" = ?");
        p.push_back(ertek);
    }
    // The id goes last to match the final placeholder of WHERE id = ?.
    p.push_back(id);
    m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                  .arg(platform::db::quoteIdentifier(m_tabla), beallitas.join(u',')),
              p);
}

int SorIras::hossz(const QString& oszlop)
{
    // Widths are read once per table of a database as the connection sees it: an upgrade
    // widens columns, and a database made by an older version may still be narrower.
    using Tablak = QHash<QString, QHash<QString, int>>;
    static QHash<quint64, Tablak> semak;
    const quint64 belyeg = m_db.schemaStamp();
    // A ninth distinct stamp empties the whole cache before its own entry is made.
    if (!semak.contains(belyeg) && semak.size() >= kMegtartottSemak)
        semak.clear();
    Tablak& szelessegek = semak[belyeg];
    const QString tabla = m_tabla.toLower();
    auto it = szelessegek.find(tabla);
    if (it == szelessegek.end()) {
        QHash<QString, int> h;
        const auto r = m_db.select(QString::fromLatin1(kSzelessegek), {tabla});
        for (int i = 0; i < r.size(); ++i)
            h.insert(r.at(i, 0).toString(), r.at(i, 1).toInt());
        // A table with no text columns is stored as an empty hash, so it is not queried again.
        it = szelessegek.insert(tabla, h);
    }
    // Columns missing from the query, such as non-text ones, give 0.
    return it->value(oszlop.toLower(), 0);
}

QString SorIras::tulHosszuOszlop(const Mezok& mezok)
{
    for (const auto& [oszlop, ertek] : mezok) {
        if (ertek.typeId() != QMetaType::QString)
            continue;
        const int h = hossz(oszlop);
        // A width of 0 is skipped, so only known text columns can be reported.
        if (h > 0 && ertek.toString().size() > h)
            return oszlop;
    }
    return {};
}

} // namespace kozos
