#pragma once

#include "platform/db/Connection.h"
#include "shell/Haladas.h"

#include <QByteArray>
#include <QString>

namespace shell {

/// Replaces the tables of the connection's database with those of a backup script, all or
/// nothing: the script runs into a separate database, and only when every statement has run
/// are its tables moved over in one RENAME TABLE (atomic, InnoDB and MyISAM alike). On any
/// failure the database stays exactly as it was. Tables the script does not hold are kept.
class AdatbazisCsere {
public:
    /// How a statement of a backup script is treated.
    enum class Besorolas { Futtat, Kihagy, Tilos };

    explicit AdatbazisCsere(platform::db::Connection& db) : m_db(db) {}

    /// Runs the script file and moves its tables over; returns the number of tables.
    /// `haladas` hears the share of the script run so far, and 100 when the tables are moved.
    /// Throws platform::db::Error or kozos::FajlHiba; the database is unchanged then.
    int betoltes(const QString& szkript, const Haladas& haladas = {});

    /// A backup holds session settings, table structure and rows. USE and CREATE DATABASE are
    /// skipped (the target is always this database); anything else, a SET beyond the session
    /// settings of a dump and any name qualified with another database are refused, so the
    /// script cannot reach past the loading database. The statement is judged whole, as it
    /// runs with its executable comments opened (FutoSzoveg).
    static Besorolas besorolas(const QByteArray& utasitas);

private:
    void szkriptFuttatasa(const QString& szkript, const Haladas& haladas);
    void tablakAthelyezese(const QString& cel, const QString& forras, const QString& regi);
    void eldobas(const QString& adatbazis);

    platform::db::Connection& m_db;
};

} // namespace shell
