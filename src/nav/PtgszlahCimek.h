#pragma once

#include "platform/db/Connection.h"

#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace nav {

/// The address tables of the PTGSZLAH form: the mailing address (`system_ptgszla`), the
/// cash-receiving places (`system_penzatv`) and the taxpayer's name and seat (`system`, shown
/// only: the settings dialog keeps it). Table and column names come from here only.
class PtgszlahCimek {
public:
    enum Tabla { Levelezesi, Penzatvevo, Szekhely };

    explicit PtgszlahCimek(platform::db::Connection& db) : m_db(db) {}

    /// The editable columns of a table, in the order of the form.
    static QStringList oszlopok(Tabla tabla);
    /// Every row, by `id`; each map holds "id" and the columns.
    std::vector<QVariantMap> sorok(Tabla tabla);
    /// The widths of the text columns as this database has them (older ones may be narrower).
    QMap<QString, int> szelessegek(Tabla tabla);
    /// Inserts the row when it has no "id", else updates it; returns its id.
    QVariant ment(Tabla tabla, const QVariantMap& sor);

private:
    platform::db::Connection& m_db;
};

} // namespace nav
