#include "db/EmbeddedServer.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <memory>
#include <vector>

#include <mysql.h>

namespace platform::db {

namespace {
bool g_running = false;
bool g_tried = false;
std::unique_ptr<QLockFile> g_lock;
} // namespace

bool EmbeddedServer::start(const Options& options, QString* error)
{
    if (g_running)
        return true;
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (g_tried)
        return fail(QStringLiteral("Az adatbázis-kiszolgáló egy futás alatt csak egyszer indítható."));

    const QString dataDir = QDir::cleanPath(QDir(options.dataDir).absolutePath());
    const QFileInfo info(dataDir);
    if (info.exists() && !info.isDir())
        return fail(QStringLiteral("Az adatkönyvtár helyén egy fájl áll: %1").arg(dataDir));
    if (!QDir().mkpath(dataDir))
        return fail(QStringLiteral("Az adatkönyvtár nem hozható létre: %1").arg(dataDir));

    auto lock = std::make_unique<QLockFile>(dataDir + QStringLiteral("/muhely.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return fail(QStringLiteral("Az adatkönyvtárat egy másik program használja: %1").arg(dataDir));

    const QString log = options.errorLog.isEmpty()
                            ? dataDir + QStringLiteral("/muhely_szerver.log")
                            : options.errorLog;
    std::vector<QByteArray> args = {
        "muhely",
        "--datadir=" + QFile::encodeName(dataDir),
        "--lower-case-table-names=1",
        "--character-set-server=utf8mb4",
        "--collation-server=utf8mb4_hungarian_ci",
        "--default-storage-engine=InnoDB",
        "--innodb-log-file-size=8M",
        "--log-error=" + QFile::encodeName(log),
        "--skip-grant-tables",
        "--loose-skip-external-locking",
    };
    if (options.fastDurability) {
        args.push_back("--innodb-flush-log-at-trx-commit=0");
        args.push_back("--innodb-doublewrite=0");
        args.push_back("--innodb-buffer-pool-size=32M");
    }
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    static const char* groups[] = {"embedded", "server", nullptr};
    g_tried = true;
    if (mysql_library_init(int(argv.size()), argv.data(), const_cast<char**>(groups)) != 0)
        return fail(QStringLiteral("Az adatbázis-kiszolgáló nem indult el (%1).").arg(log));
    g_lock = std::move(lock);
    g_running = true;
    return true;
}

bool EmbeddedServer::isRunning()
{
    return g_running;
}

void EmbeddedServer::stop()
{
    if (!g_running)
        return;
    mysql_library_end();
    g_running = false;
    g_lock.reset();
}

} // namespace platform::db
