#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"

#include <QString>

namespace shell {

/// The year close: the next year becomes the active one, every numbered document kind gets
/// a placeholder header "<year>-00001" to be modified into the year's first document, and the
/// counters of `system` start again. All of it in one transaction.
class Evzaras {
public:
    Evzaras(platform::db::Connection& db, kozos::Beallitasok& b) : m_db(db), m_b(b) {}

    /// Throws KarbantartasHiba (nothing written) when `AKTEV` is missing or not a year.
    void lezaras();

    /// Sets the document counters of the first `system` row: the kind counters (`bevkod`,
    /// `elakod`, ...) to `kezdo`, the voucher counters to "00000" and `ATUTSORSZ` to "10000".
    static void szamlalok(platform::db::Connection& db, const QString& kezdo);

private:
    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
};

} // namespace shell
