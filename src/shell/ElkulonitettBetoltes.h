#pragma once

#include "shell/Haladas.h"

#include <QString>

namespace shell {

/// Loads the dump of an archive on a server of its own, in the restore's child process
/// (BetoltoFolyamat): the server runs on a scratch data folder that holds nothing but the
/// database being loaded, with every file access outside its folders shut (EmbeddedServer),
/// and the script's session may not change how names and strings are read. What the server
/// loaded is written out as the program's own backup script: all the live database sees.
class ElkulonitettBetoltes {
public:
    struct Feladat {
        QString szkript;         ///< the archive's dump
        QString mappa;           ///< the scratch folder: the server's data and file folders
        QString kimenet;         ///< the program's own script of the loaded tables
        QString adatbazis;       ///< the database being loaded (named as the live one)
        QString karakterkeszlet; ///< its default character set and collation
        QString rendezes;
    };

    /// Starts the scratch server (once per process), loads, checks the tables and writes
    /// `kimenet`. Throws platform::db::Error or kozos::FajlHiba with the user's message.
    static void futtatas(const Feladat& feladat, const Haladas& haladas = {});
};

} // namespace shell
