#pragma once

#include "platform/db/Connection.h"

namespace shell {

/// The shared data module: owns the start-up schema upgrade. The table cursors of the
/// old data module are replaced by plain queries on the one connection.
class SemaFrissites {
public:
    explicit SemaFrissites(platform::db::Connection& db) : m_db(db) {}

    /// The idempotent schema upgrade: adds the columns later versions need, widens
    /// `fad_kod` and a supplier's `nav_kategoria`, creates the lookup tables `afakulcsok` and `orszagok` when missing and
    /// marks Croatia ('HR') as a member of the European Union (with its customers, once), gives
    /// reverse-charge lines stored without a list price their purchase price as one, and
    /// makes the number `KOD` of each document header table unique (placeholders aside)
    /// unless its data already holds a number twice, and adds the rows of the sound cues
    /// that `hang` lacks (without a file).
    /// A failing column statement is skipped; a failing probe or lookup table throws.
    /// True when it changed the schema or those rows.
    bool frissites();

    platform::db::Connection& tkerdes() { return m_db; }

private:
    bool oszlopokPotlasa();
    bool oszlopokSzelesitese();
    /// The unique index on the number of each header table, where the data allows it.
    bool egyediKodok();
    /// The five cues' rows where `hang` lacks them; a row the user filled stays as it is.
    bool hangokPotlasa();
    void afakulcsokLetrehozasa();
    void orszagokLetrehozasa();
    bool vanTabla(const QString& nev);

    platform::db::Connection& m_db;
};

} // namespace shell
