#pragma once

#include "platform/db/Connection.h"

namespace shell {

/// A database loaded from a backup, made what the next start finds and checked that the
/// program starts on it: the restore does this on its own server (ElkulonitettBetoltes),
/// before anything reaches the live database.
class Indithatosag {
public:
    /// `db` has the loaded database selected.
    explicit Indithatosag(platform::db::Connection& db) : m_db(db) {}

    /// Keeps only the program's own tables, creates empty those an older backup lacks, runs
    /// the start's schema upgrade and checks that every table holds every column the program
    /// uses. Throws platform::db::Error with the reason when the program could not use it.
    void igazitas();

    /// The reads of the start (settings, the invoices' fixed text, the submissions still to
    /// finish), with what they write as at a start. Throws platform::db::Error with the reason
    /// when one fails.
    void inditasiBetoltesek();

private:
    /// Throws when a table of `cel` lacks a column the same table of `minta` has.
    void oszlopEllenorzes(const QString& cel, const QString& minta);

    platform::db::Connection& m_db;
};

} // namespace shell
