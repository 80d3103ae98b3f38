#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>

namespace kozos {

/// Writes of the one-row settings table `system`: the demonstration row and the reset.
class SystemTabla {
public:
    explicit SystemTabla(platform::db::Connection& db) : m_db(db) {}

    /// Empties `system` and writes the demonstration row (the year of `ma` in `AKTEV`).
    void systemTablaDemoadatfeltoltes(const QDate& ma = QDate::currentDate());

    /// Resets the option columns of the first row; company data, the document counters and
    /// the cash voucher counters stay.
    void systemTablaAlabaAllitas(const QDate& ma = QDate::currentDate());
    /// The columns the reset writes.
    static const QStringList& alapbaAllitottOszlopok();

private:
    platform::db::Connection& m_db;
};

} // namespace kozos
