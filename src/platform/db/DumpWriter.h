#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace platform::db {

/// Writes the whole database of a connection (its current database) as one SQL script in the
/// style of a MySQL dump: per table DROP TABLE IF EXISTS, the server's own CREATE TABLE text and
/// multi-row INSERTs with every value as the server holds it (NULL as NULL, numbers exact,
/// binary data in hexadecimal). Tables are read page by page and the file is written as it
/// goes, so the database is never held in memory.
class DumpWriter {
public:
    struct Summary {
        int tables = 0;
        qint64 rows = 0;
        qint64 bytes = 0;
    };

    explicit DumpWriter(Connection& db) : m_db(db) {}

    /// Writes the script into `fajl`, replacing it; on failure no half script stays there.
    /// Throws Error, or FileError when the file cannot be written.
    Summary write(const QString& fajl);

private:
    Connection& m_db;
};

} // namespace platform::db
