#pragma once

#include "platform/db/Connection.h"
#include "shell/ElkulonitettBetoltes.h"
#include "shell/Haladas.h"
#include "shell/Megszakitas.h"

#include <QString>

namespace shell {

/// Replaces the tables of the connection's database with those of a backup script, all or
/// nothing: the script runs into a separate database, and only when every statement has run
/// are its tables moved over in one RENAME TABLE (atomic, InnoDB and MyISAM alike). On any
/// failure the database stays exactly as it was.
class AdatbazisCsere {
public:
    explicit AdatbazisCsere(platform::db::Connection& db) : m_db(db) {}

    /// The bounds of the server that loads the dump of an archive.
    void setKorlatok(const ElkulonitettBetoltes::Korlatok& korlatok) { m_korlatok = korlatok; }

    /// Runs a script the program wrote itself and moves its tables over; tables the script
    /// does not hold are kept. Returns the number of tables. `haladas` hears the share of the
    /// script run so far, and 100 when the tables are moved. Throws platform::db::Error or
    /// kozos::FajlHiba; the database is unchanged then. A stop asked through `megszakitas`
    /// before the move throws Megszakitva.
    int betoltes(const QString& szkript, const Haladas& haladas = {},
                 const Megszakitas* megszakitas = nullptr);

    /// The same for the dump of an archive, which may come from anywhere. Its statements are
    /// judged first (MentesSzkript), for a readable refusal; then a child process runs it on
    /// a server of its own in the scratch folder `mappa` (ElkulonitettBetoltes), where it
    /// reaches no other database and no file, makes it a database the program starts on and
    /// writes it as the program's own script. Only that script reaches this database: it
    /// replaces every table, and nothing of the database before it stays. `mappa` is removed
    /// afterwards, whatever happened. `megszakitas` stops any step before the move (the child
    /// at once).
    int idegenBetoltes(const QString& szkript, const QString& mappa, const Haladas& haladas = {},
                       const Megszakitas* megszakitas = nullptr);

private:
    /// `egesz`: every table of the database goes, not only those the script replaces.
    int csere(const QString& szkript, bool egesz, const Haladas& haladas,
              const Megszakitas* megszakitas);
    void tablakAthelyezese(const QString& cel, const QString& forras, const QString& regi,
                           bool egesz);
    void eldobas(const QString& adatbazis);

    platform::db::Connection& m_db;
    ElkulonitettBetoltes::Korlatok m_korlatok;
};

} // namespace shell
