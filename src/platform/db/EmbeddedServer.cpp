#include "platform/db/EmbeddedServer.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mysql.h>

namespace platform::db {

namespace {

constexpr auto kLockName = "muhely.lock";
constexpr auto kLogName = "muhely_szerver.log";
constexpr auto kCreatingMarker = "letrehozas_folyamatban";

bool g_running = false;
bool g_tried = false;
bool g_creating = false;
QString g_dataDir;
QString g_errorLog;
std::unique_ptr<QLockFile> g_lock;
std::atomic<bool> g_diskExceeded{false};
std::atomic<bool> g_statementTimeExceeded{false};
std::atomic<double> g_statementTimeLimit{0};

// Bytes on disk of the files under `path`, links not followed.
qint64 folderSize(const QByteArray& path)
{
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    qint64 total = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const QByteArray child = path + '/' + e->d_name;
        struct stat st {};
        if (::lstat(child.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            total += folderSize(child);
        else if (S_ISREG(st.st_mode))
            total += qint64(st.st_blocks) * 512;
    }
    ::closedir(dir);
    return total;
}

// The server's temporary files are removed from their folder as soon as they are opened (or
// never named at all): they are found among this process's open files.
qint64 openRemovedFiles(const QList<QByteArray>& folders)
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return 0;
    static const QByteArray removed = " (deleted)";
    qint64 total = 0;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray fd = QByteArray("/proc/self/fd/") + e->d_name;
        char target[4096];
        const ssize_t n = ::readlink(fd.constData(), target, sizeof target);
        if (n <= 0)
            continue;
        const QByteArray t(target, n);
        if (!t.endsWith(removed))
            continue;
        bool inside = false;
        for (const QByteArray& f : folders)
            inside = inside || t.startsWith(f + '/');
        struct stat st {};
        if (inside && ::stat(fd.constData(), &st) == 0 && S_ISREG(st.st_mode))
            total += qint64(st.st_blocks) * 512;
    }
    ::closedir(dir);
    return total;
}

// Keeps the bounds of a scratch server: how much its folders hold, and how long one statement
// runs. Past either it stops the statement (KILL QUERY) from a connection of its own.
class Watchdog {
public:
    Watchdog(const QStringList& folders, qint64 diskLimit) : m_diskLimit(diskLimit)
    {
        for (const QString& f : folders)
            m_folders << QFile::encodeName(f);
        // What the server's own files (redo log, system tablespace) take before any statement.
        m_start = used();
        m_thread = std::thread([this] { run(); });
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    qint64 used() const
    {
        qint64 total = openRemovedFiles(m_folders);
        for (const QByteArray& f : m_folders)
            total += folderSize(f);
        return total;
    }

    static void stop(Connection& db, qulonglong id)
    {
        try {
            db.exec(QStringLiteral("KILL QUERY %1").arg(id));
        } catch (const Error&) {
            // the connection ended meanwhile
        }
    }

    void check(Connection& db)
    {
        const bool full = m_diskLimit > 0 && used() - m_start > m_diskLimit;
        if (full)
            g_diskExceeded = true;
        const double seconds = g_statementTimeLimit;
        for (const auto row : db.select(QStringLiteral(
                 "SELECT ID, TIME_MS, COMMAND FROM information_schema.PROCESSLIST "
                 "WHERE ID <> CONNECTION_ID()"))) {
            const bool running = row.text(QStringLiteral("COMMAND")) == QLatin1String("Query");
            const bool late = seconds > 0 && running &&
                              row.value(QStringLiteral("TIME_MS")).toDouble() > seconds * 1000;
            if (late)
                g_statementTimeExceeded = true;
            if (full || late)
                stop(db, row.value(QStringLiteral("ID")).toULongLong());
        }
    }

    void run()
    {
        {
            Connection db;
            try {
                db.open(ConnectionParams{});
                std::unique_lock<std::mutex> lock(m_mutex);
                while (!m_stop) {
                    lock.unlock();
                    check(db);
                    lock.lock();
                    m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
                }
            } catch (const Error&) {
                // Without its connection the bounds cannot be kept: nothing may run past them.
                g_diskExceeded = true;
            }
        }
        mysql_thread_end();
    }

    QList<QByteArray> m_folders;
    qint64 m_diskLimit;
    qint64 m_start = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};

std::unique_ptr<Watchdog> g_watchdog;

enum class FolderState { New, Existing, Damaged };

bool syncPath(const QString& path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | (directory ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// syncfs writes every file of the folder's file system: the server's files, the table
// definitions and the folder entries alike.
bool syncFileSystem(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

bool isOwnFile(const QString& name, const QString& logPath, const QString& dataDir)
{
    return name == QLatin1String(kLockName) || name == QLatin1String(kCreatingMarker) ||
           QDir(dataDir).filePath(name) == logPath;
}

FolderState examine(const QString& dataDir, const QString& logPath)
{
    const QDir dir(dataDir);
    if (dir.exists(QLatin1String(kCreatingMarker)))
        return FolderState::New;
    bool empty = true;
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isOwnFile(name, logPath, dataDir))
            empty = false;
    }
    if (empty)
        return FolderState::New;
    // Without its system tablespace the server would start a new one beside the old tables.
    return dir.exists(QStringLiteral("ibdata1")) ? FolderState::Existing : FolderState::Damaged;
}

// What a killed earlier creation left behind; never called on a folder without the marker.
bool removeLeftovers(const QString& dataDir, const QString& logPath)
{
    QDir dir(dataDir);
    bool ok = true;
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot)) {
        if (isOwnFile(info.fileName(), logPath, dataDir))
            continue;
        if (info.isDir() && !info.isSymLink())
            ok = QDir(info.filePath()).removeRecursively() && ok;
        else
            ok = QFile::remove(info.filePath()) && ok;
    }
    return ok;
}

bool writeMarker(const QString& dataDir)
{
    QFile marker(QDir(dataDir).filePath(QLatin1String(kCreatingMarker)));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    marker.write("A program ezt a mappát most hozza létre.\n");
    marker.flush();
    const bool ok = ::fsync(marker.handle()) == 0;
    marker.close();
    return ok && syncPath(dataDir, true);
}

// The server's files of a new folder are made by a child process that ends with a clean
// shutdown: InnoDB's recovery cannot start from a system tablespace whose first pages never
// reached the disk, which is what a kill during this process's first session would leave.
bool createServerFiles(std::vector<char*>& argv)
{
    static const char* groups[] = {"embedded", "server", nullptr};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Dies with the program, so a killed start leaves no writer behind in the folder.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(3);
        const int rc = mysql_library_init(int(argv.size()), argv.data(), const_cast<char**>(groups));
        if (rc == 0)
            mysql_library_end();
        ::_exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool EmbeddedServer::start(const Options& options, QString* error, Failure* failure)
{
    if (g_running)
        return true;
    auto fail = [&](Failure kind, const QString& text) {
        if (error)
            *error = text;
        if (failure)
            *failure = kind;
        return false;
    };
    if (failure)
        *failure = Failure::None;
    if (g_tried)
        return fail(Failure::AlreadyTried,
                    QStringLiteral("Az adatbázis-kiszolgáló egy futás alatt csak egyszer indítható."));

    const QString dataDir = QDir::cleanPath(QDir(options.dataDir).absolutePath());
    const QFileInfo info(dataDir);
    if (info.exists() && !info.isDir())
        return fail(Failure::NotAFolder,
                    QStringLiteral("Az adatkönyvtár helyén egy fájl áll: %1").arg(dataDir));
    if (!QDir().mkpath(dataDir))
        return fail(Failure::NotWritable,
                    QStringLiteral("Az adatkönyvtár nem hozható létre (nincs írási jog?): %1")
                        .arg(dataDir));

    auto lock = std::make_unique<QLockFile>(QDir(dataDir).filePath(QLatin1String(kLockName)));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return fail(Failure::InUse,
                        QStringLiteral("Az adatkönyvtárat egy másik program használja: %1")
                            .arg(dataDir));
        return fail(Failure::NotWritable,
                    QStringLiteral("Az adatkönyvtárba nem lehet írni (nincs írási jog): %1")
                        .arg(dataDir));
    }

    const QString fileDir = options.fileDir.isEmpty()
                                ? dataDir + QStringLiteral("_fajlok")
                                : QDir::cleanPath(QDir(options.fileDir).absolutePath());
    if (!QDir().mkpath(fileDir))
        return fail(Failure::NotWritable,
                    QStringLiteral("Az adatbázis-kiszolgáló fájlmappája nem hozható létre: %1")
                        .arg(fileDir));
    const QString tmpDir =
        options.tmpDir.isEmpty() ? QString() : QDir::cleanPath(QDir(options.tmpDir).absolutePath());
    if (!tmpDir.isEmpty() && !QDir().mkpath(tmpDir))
        return fail(Failure::NotWritable,
                    QStringLiteral("Az adatbázis-kiszolgáló átmeneti mappája nem hozható létre: %1")
                        .arg(tmpDir));

    const QString log = options.errorLog.isEmpty() ? QDir(dataDir).filePath(QLatin1String(kLogName))
                                                   : options.errorLog;
    std::vector<QByteArray> args = {
        "muhely",
        "--datadir=" + QFile::encodeName(dataDir),
        "--lower-case-table-names=1",
        "--character-set-server=utf8mb4",
        "--collation-server=utf8mb4_hungarian_ci",
        "--default-storage-engine=InnoDB",
        "--innodb-log-file-size=8M",
        // Tables live in the system tablespace: the embedded server logs a file-per-table
        // tablespace under its absolute path, and its recovery cannot find such a file again,
        // so a kill after CREATE or RENAME TABLE would leave a folder that no longer opens.
        "--innodb-file-per-table=0",
        "--log-error=" + QFile::encodeName(log),
        "--skip-grant-tables",
        "--loose-skip-external-locking",
        // No file outside the server's own folders, whatever a statement asks for:
        // DATA DIRECTORY and INDEX DIRECTORY are ignored, every table file stays in dataDir;
        "--skip-symbolic-links",
        // LOAD DATA, SELECT ... INTO OUTFILE/DUMPFILE and LOAD_FILE() reach only fileDir;
        "--secure-file-priv=" + QFile::encodeName(fileDir),
        // LOAD DATA LOCAL would be read by the client library, that is this program itself;
        "--local-infile=0",
        // INSTALL SONAME finds no library to load: the data folder holds none.
        "--plugin-dir=" + QFile::encodeName(dataDir),
    };
    if (!tmpDir.isEmpty())
        args.push_back("--tmpdir=" + QFile::encodeName(tmpDir));
    if (options.fastDurability || options.scratch) {
        args.push_back("--innodb-flush-log-at-trx-commit=0");
        args.push_back("--innodb-doublewrite=0");
        args.push_back("--innodb-buffer-pool-size=32M");
    }
    if (options.scratch) {
        // A restore loads a whole backup at once: with a redo log and a pool of this order
        // InnoDB does not flush page by page, which halves the load of a large backup.
        args.push_back("--innodb-log-file-size=256M");
        args.push_back("--innodb-buffer-pool-size=256M");
        // The folder is thrown away after use: no write needs to reach the disk.
        args.push_back("--loose-debug-no-sync");
    }
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());

    g_errorLog = log;
    const FolderState state = examine(dataDir, log);
    if (state == FolderState::Damaged)
        return fail(Failure::Damaged,
                    QStringLiteral("Az adatkönyvtárból hiányzik az adatbázis fő adatfájlja (ibdata1): %1")
                        .arg(dataDir));
    g_tried = true;
    if (state == FolderState::New && !options.scratch) {
        if (!removeLeftovers(dataDir, log) || !writeMarker(dataDir))
            return fail(Failure::NotWritable,
                        QStringLiteral("Az adatkönyvtárba nem lehet írni (nincs írási jog): %1")
                            .arg(dataDir));
        if (!createServerFiles(argv) || !syncFileSystem(dataDir))
            return fail(Failure::CreateFailed,
                        QStringLiteral("Az új adatbázis nem hozható létre (%1).").arg(log));
    }
    static const char* groups[] = {"embedded", "server", nullptr};
    if (mysql_library_init(int(argv.size()), argv.data(), const_cast<char**>(groups)) != 0)
        return fail(state == FolderState::New ? Failure::CreateFailed : Failure::Damaged,
                    QStringLiteral("Az adatbázis-kiszolgáló nem indult el (%1).").arg(log));
    g_lock = std::move(lock);
    g_running = true;
    g_creating = state == FolderState::New && !options.scratch;
    g_dataDir = dataDir;
    g_statementTimeLimit = options.statementTimeLimit;
    if (options.diskLimit > 0 || options.statementTimeLimit > 0) {
        QStringList folders = {dataDir, fileDir};
        if (!tmpDir.isEmpty())
            folders << tmpDir;
        g_watchdog = std::make_unique<Watchdog>(folders, options.diskLimit);
    }
    return true;
}

bool EmbeddedServer::isRunning()
{
    return g_running;
}

bool EmbeddedServer::diskLimitExceeded()
{
    return g_diskExceeded;
}

void EmbeddedServer::setStatementTimeLimit(double seconds)
{
    g_statementTimeLimit = seconds;
}

bool EmbeddedServer::statementTimeExceeded()
{
    return g_statementTimeExceeded;
}

void EmbeddedServer::stop()
{
    if (!g_running)
        return;
    g_watchdog.reset();
    mysql_library_end();
    g_running = false;
    g_lock.reset();
}

QString EmbeddedServer::dataDir()
{
    return g_running ? g_dataDir : QString();
}

QString EmbeddedServer::errorLog()
{
    return g_errorLog;
}

bool EmbeddedServer::creationPending()
{
    return g_running && g_creating;
}

bool EmbeddedServer::markCreating(QString* error)
{
    if (!g_running || g_creating)
        return true;
    if (!writeMarker(g_dataDir)) {
        if (error)
            *error = QStringLiteral("Az adatkönyvtárba nem lehet írni: %1").arg(g_dataDir);
        return false;
    }
    g_creating = true;
    return true;
}

bool EmbeddedServer::finishCreation(QString* error)
{
    if (!g_running || !g_creating)
        return true;
    const bool ok = syncFileSystem(g_dataDir) &&
                    QFile::remove(QDir(g_dataDir).filePath(QLatin1String(kCreatingMarker))) &&
                    syncPath(g_dataDir, true);
    if (!ok) {
        if (error)
            *error = QStringLiteral("Az új adatbázis nem írható ki a lemezre: %1").arg(g_dataDir);
        return false;
    }
    g_creating = false;
    return true;
}

void EmbeddedServer::syncDataDir()
{
    if (g_running)
        syncFileSystem(g_dataDir);
}

unsigned long EmbeddedServer::version()
{
    return mysql_get_client_version();
}

} // namespace platform::db
