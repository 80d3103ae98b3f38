#pragma once

#include "platform/db/Connection.h"

namespace shell {

/// The shared data module: owns the start-up schema upgrade. The table cursors of the
/// old data module are replaced by plain queries on the one connection.
class SemaFrissites {
public:
    explicit SemaFrissites(platform::db::Connection& db) : m_db(db) {}

    /// The idempotent schema upgrade: adds the columns later versions need, widens
    /// `fad_kod` and creates the lookup tables `afakulcsok` and `orszagok` when missing.
    /// A failing column statement is skipped; a failing probe or lookup table throws.
    /// True when it changed the schema.
    bool frissites();

    platform::db::Connection& tkerdes() { return m_db; }

private:
    bool oszlopokPotlasa();
    void afakulcsokLetrehozasa();
    void orszagokLetrehozasa();
    bool vanTabla(const QString& nev);

    platform::db::Connection& m_db;
};

} // namespace shell
