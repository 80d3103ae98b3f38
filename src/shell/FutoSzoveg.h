#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>

#include <limits>

namespace shell {

/// The text the server runs of one statement of a backup script: comments dropped, and the
/// executable comments of dumps ("/*!40101 ... */", "/*M!100101 ... */") opened where the
/// server's version reaches theirs and dropped where it does not. The restore judges and
/// sends this text, so nothing reaches the server that was not judged.
class FutoSzoveg {
public:
    /// What decides an executable comment: the server's version (major * 10000 + minor * 100
    /// + patch) and whether it is MariaDB (only MariaDB opens "/*M!").
    struct Szerver {
        unsigned long verzio = std::numeric_limits<unsigned long>::max();
        bool mariadb = true;
    };

    /// The server the connection talks to.
    static Szerver szerver(platform::db::Connection& db);
    /// The embedded server, also before one runs.
    static Szerver beagyazott();

    /// The statement as `szerver` runs it; each comment leaves one blank in its place.
    static QByteArray keszit(const QByteArray& utasitas, const Szerver& szerver);
    /// The same with every executable comment opened.
    static QByteArray keszit(const QByteArray& utasitas);
};

} // namespace shell
