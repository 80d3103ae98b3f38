#include "shell/Adatbazis.h"

#include "db/EmbeddedServer.h"
#include "db/Error.h"
#include "shell/Naptar.h"

#include <QDir>
#include <QFile>

namespace shell {

using platform::db::Connection;
using platform::db::ConnectionParams;

namespace {
constexpr auto kVanIlyen = "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?";
}

bool Adatbazis::megnyitas(Connection& db, const QString& munkakonyvtar, QString* hiba)
{
    platform::db::EmbeddedServer::Options options;
    options.dataDir = QDir(munkakonyvtar).filePath(QStringLiteral("data"));
    if (!platform::db::EmbeddedServer::start(options, hiba))
        return false;
    try {
        db.open(ConnectionParams{});
        letrehozas_ha_hianyzik(db, QString::fromLatin1(kNev));
        return true;
    } catch (const platform::db::Error& e) {
        if (hiba)
            *hiba = e.message();
        db.close();
        return false;
    }
}

bool Adatbazis::letrehozas_ha_hianyzik(Connection& db, const QString& nev)
{
    if (!db.select(QString::fromLatin1(kVanIlyen), {nev}).empty()) {
        db.useDatabase(nev);
        return false;
    }
    db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_hungarian_ci")
                .arg(platform::db::quoteIdentifier(nev)));
    db.useDatabase(nev);
    try {
        sema_letrehozasa(db);
    } catch (...) {
        // A half-made database would pass for a complete one at the next start.
        db.exec(QStringLiteral("DROP DATABASE %1").arg(platform::db::quoteIdentifier(nev)));
        throw;
    }
    return true;
}

void Adatbazis::sema_letrehozasa(Connection& db)
{
    QFile file(QStringLiteral(":/sql/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::db::Error(QStringLiteral("Hiányzik az adatbázis szerkezetleírása."));
    const QStringList statements = platform::db::splitScript(QString::fromUtf8(file.readAll()));
    for (const QString& statement : statements)
        db.exec(statement);
    Naptar::kezdo_sorok(db);
}

} // namespace shell
