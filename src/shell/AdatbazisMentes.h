#pragma once

#include "db/Connection.h"

#include <QString>

namespace shell {

/// Writes the whole database of a connection (its current database) as one SQL script in the
/// style of a MySQL dump: per table DROP TABLE IF EXISTS, the server's own CREATE TABLE text and
/// multi-row INSERTs with every value as the server holds it (NULL as NULL, numbers exact,
/// binary data in hexadecimal). Tables are read page by page and the file is written as it
/// goes, so the database is never held in memory.
class AdatbazisMentes {
public:
    struct Osszesites {
        int tablak = 0;
        qint64 sorok = 0;
        qint64 bajtok = 0;
    };

    explicit AdatbazisMentes(platform::db::Connection& db) : m_db(db) {}

    /// Writes the script into `fajl`, replacing it; on failure no half script stays there.
    /// Throws platform::db::Error, or FajlHiba when the file cannot be written.
    Osszesites iras(const QString& fajl);

private:
    platform::db::Connection& m_db;
};

} // namespace shell
