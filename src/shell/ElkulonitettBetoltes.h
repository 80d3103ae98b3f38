#pragma once

#include "shell/Haladas.h"

#include <QString>

namespace shell {

/// Loads the dump of an archive on a server of its own, in the restore's child process
/// (BetoltoFolyamat): the server runs on a scratch data folder that holds nothing but the
/// database being loaded, with every file access outside its folders shut and its disk and
/// statement time bounded (EmbeddedServer), and the script's session may not change how names
/// and strings are read. The loaded database is then made one the program starts on
/// (Indithatosag) and written out as the program's own backup script: all the live database
/// sees.
class ElkulonitettBetoltes {
public:
    /// The bounds of the scratch server.
    struct Korlatok {
        /// Its folders may grow by this many times the dump's size beyond the server's own
        /// files...
        qint64 lemezSzorzo = 8;
        /// ...but at least by this many bytes.
        qint64 lemezMinimum = qint64(512) << 20;
        /// Seconds one statement of the dump may run.
        double utasitasIdo = 120;

        qint64 lemezKorlat(qint64 dumpMeret) const
        {
            return qMax(lemezMinimum, dumpMeret * lemezSzorzo);
        }
    };

    struct Feladat {
        QString szkript;         ///< the archive's dump
        QString mappa;           ///< the scratch folder: the server's data and file folders
        QString kimenet;         ///< the program's own script of the loaded tables
        QString adatbazis;       ///< the database being loaded (named as the live one)
        QString karakterkeszlet; ///< its default character set and collation
        QString rendezes;
        qint64 lemezKorlat = 0;  ///< bytes the server's folders may grow by
        double utasitasIdo = 0;  ///< seconds one statement of the dump may run
    };

    /// Starts the scratch server (once per process), loads, checks the tables and writes
    /// `kimenet`. Throws platform::db::Error or kozos::FajlHiba with the user's message.
    static void futtatas(const Feladat& feladat, const Haladas& haladas = {});
};

} // namespace shell
