#pragma once

#include <QString>

namespace platform::db {

/// The MariaDB server that runs inside this process. It can be started once per process;
/// its data folder is created when missing and is locked against a second program.
class EmbeddedServer {
public:
    struct Options {
        QString dataDir;
        QString errorLog; ///< the server's own notices; empty = dataDir/"muhely_szerver.log"
        bool fastDurability = false; ///< for tests: no flush at each commit
    };

    /// Starts the server; false with `error` set when it cannot (for instance the data folder
    /// is a file or another program uses it). Starting again after success is a no-op.
    static bool start(const Options& options, QString* error);
    static bool isRunning();
    /// Stops the server at the end of the process; all connections must be closed before.
    static void stop();
};

} // namespace platform::db
