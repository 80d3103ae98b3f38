#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace nav {

/// The log table `nav_online_szamlak`: one row per reported invoice, keyed by `szamlaszam`.
class NavNaplo {
public:
    using Ertekek = QList<QPair<QString, QVariant>>;

    explicit NavNaplo(platform::db::Connection& db) : m_db(db) {}

    /// The row of a log key (exact match, the first one by `id`).
    std::optional<quint32> keres(const QString& szamlaszam);
    /// Appends a row for a log key and returns its id.
    quint32 uj(const QString& szamlaszam);
    /// The row itself; throws platform::db::Error when it is gone.
    platform::db::Result sor(quint32 id);
    QString szoveg(quint32 id, const QString& oszlop);

    /// Writes columns of a row; each text is cut to its column's width. Column names come only
    /// from the program's fixed list; an unknown name is a programming error and throws.
    void ir(quint32 id, const Ertekek& ertekek);

    /// The width of a text column of the log table (0 for other columns).
    static int szelesseg(const QString& oszlop);

private:
    platform::db::Connection& m_db;
};

} // namespace nav
