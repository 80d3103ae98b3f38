#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace shell {

/// Opening the program's database: the embedded server on "data" of the working directory
/// and the database `kolv_netto_alt_41q`, created with every table when it is missing.
class Adatbazis {
public:
    static constexpr auto kNev = "kolv_netto_alt_41q";

    /// Starts the embedded server on `munkakonyvtar`/data and connects `db` to the database.
    /// False with `hiba` set when that fails; nothing is written then.
    static bool megnyitas(platform::db::Connection& db, const QString& munkakonyvtar,
                          QString* hiba);

    /// Creates the database `nev` when missing (Hungarian collation, every table of the
    /// initial schema) and selects it. True when it was created now.
    static bool letrehozasHaHianyzik(platform::db::Connection& db, const QString& nev);

    /// What the user is told when the data folder exists but cannot be opened: the folder, the
    /// newest backup archive of "mentes" (if any) and the server's log.
    static QString serultMappaUzenet(const QString& munkakonyvtar, const QString& adatmappa);

    /// Runs the initial schema (every table except the two the upgrade creates).
    static void semaLetrehozasa(platform::db::Connection& db);
};

} // namespace shell
