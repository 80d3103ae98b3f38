#pragma once

#include <QString>

namespace platform::db {

/// The MariaDB server that runs inside this process. It can be started once per process;
/// its data folder is created when missing and is locked against a second program.
///
/// A new data folder is created durably: a child process creates the server's files and shuts
/// the server down cleanly, so that every page is on disk before this process starts on the
/// folder. Until `finishCreation()` the folder carries a marker; a folder found with the marker
/// was never finished and is created afresh at the next start.
class EmbeddedServer {
public:
    struct Options {
        QString dataDir;
        QString errorLog; ///< the server's own notices; empty = dataDir/"muhely_szerver.log"
        /// The one folder in which the server reads and writes files of its own accord (LOAD
        /// DATA, SELECT ... INTO OUTFILE, LOAD_FILE); empty = dataDir + "_fajlok", beside the
        /// data folder and never inside it.
        QString fileDir;
        bool fastDurability = false; ///< for tests: no flush at each commit
        /// A folder used once and thrown away (a restore's scratch server): started without
        /// the durable creation and with fastDurability.
        bool scratch = false;
        /// The server's temporary files (sorts, large joins, ALTER TABLE copies); empty = the
        /// system's temporary folder.
        QString tmpDir;
        /// The most the data, file and temporary folders together may grow by, in bytes, past
        /// what the server's own files take at its start (0: no bound). Past it every running statement is stopped, and so is each one after it
        /// while the folders stay that large; diskLimitExceeded() tells it.
        qint64 diskLimit = 0;
        /// Seconds one statement may run before it is stopped (0: no limit); the embedded
        /// server does not keep max_statement_time itself. statementTimeExceeded() tells it.
        double statementTimeLimit = 0;
    };

    enum class Failure {
        None,
        NotAFolder,   ///< a file stands where the data folder should be
        NotWritable,  ///< the folder cannot be created or written
        InUse,        ///< another program holds the folder
        Damaged,      ///< the folder holds data the server cannot open; it was left as it is
        CreateFailed, ///< a new folder could not be created
        AlreadyTried, ///< the server was already started (and stopped or failed) in this process
    };

    /// Starts the server; false with `error` (and `failure`) set when it cannot. Starting again
    /// after success is a no-op.
    static bool start(const Options& options, QString* error, Failure* failure = nullptr);
    static bool isRunning();
    /// True once the folders outgrew Options::diskLimit.
    static bool diskLimitExceeded();
    /// Changes Options::statementTimeLimit for the statements from now on (0: no limit).
    static void setStatementTimeLimit(double seconds);
    /// True once a statement was stopped for running past the time limit.
    static bool statementTimeExceeded();
    /// Stops the server at the end of the process; all connections must be closed before.
    static void stop();

    /// The data folder of the running server (empty when it does not run).
    static QString dataDir();
    /// The server's own log file (also after a failed start).
    static QString errorLog();

    /// True while the folder carries the creation marker (set by start() on a new folder, or by
    /// markCreating()).
    static bool creationPending();
    /// Marks the folder as being created: until finishCreation(), a kill makes the next start
    /// create the folder afresh. Used before the program's database is created in a folder.
    static bool markCreating(QString* error);
    /// Writes every file of the folder to disk, then removes the creation marker.
    static bool finishCreation(QString* error);
    /// Writes every file of the data folder to disk (after steps that create or rename tables
    /// outside InnoDB's log, such as MyISAM tables and table definitions).
    static void syncDataDir();

    /// The version of the embedded server (major * 10000 + minor * 100 + patch), also before
    /// it is started.
    static unsigned long version();
};

} // namespace platform::db
