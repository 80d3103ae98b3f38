/*
 * Brings up the program's database: starts the embedded server on the working directory's data
 * folder, connects, and creates the database with its schema when missing. When the database is
 * absent, EmbeddedServer::markCreating is called before it is made, and finishCreation gives the
 * final result. A failed schema run drops the new database. Errors come back as text through hiba;
 * a damaged data folder gets a message naming the folder, the newest backup and the server log.
 */
#include "shell/Adatbazis.h"

#include "platform/db/EmbeddedServer.h"
#include "platform/db/Error.h"
#include "shell/MentesNevek.h"
#include "shell/Naptar.h"

#include <QDir>
#include <QFile>

namespace shell {

using platform::db::Connection;
using platform::db::ConnectionParams;

namespace {
// Parameterised lookup of a database by name in information_schema; an empty result means it does
// not exist.
constexpr auto kVanIlyen = "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?";
}

bool Adatbazis::megnyitas(Connection& db, const QString& munkakonyvtar, QString* hiba)
{
    using platform::db::EmbeddedServer;
    EmbeddedServer::Options options;
    options.dataDir = QDir(munkakonyvtar).filePath(QStringLiteral("data"));
    EmbeddedServer::Failure hibafajta = EmbeddedServer::Failure::None;
    QString szoveg;
    if (!EmbeddedServer::start(options, &szoveg, &hibafajta)) {
        if (hiba)
            *hiba = hibafajta == EmbeddedServer::Failure::Damaged
                        ? serultMappaUzenet(munkakonyvtar, options.dataDir)
                        : szoveg;
        return false;
    }
    try {
        db.open(ConnectionParams{});
        const QString nev = QString::fromLatin1(kNev);
        // A database half made when the program was killed must not pass for a whole one.
        if (db.select(QString::fromLatin1(kVanIlyen), {nev}).empty() &&
            !EmbeddedServer::markCreating(hiba))
            return false;
        letrehozasHaHianyzik(db, nev);
        return EmbeddedServer::finishCreation(hiba);
    } catch (const platform::db::Error& e) {
        if (hiba)
            *hiba = e.message();
        db.close();
        return false;
    }
}

QString Adatbazis::serultMappaUzenet(const QString& munkakonyvtar, const QString& adatmappa)
{
    const QString mentes = MentesNevek::legujabbMentes(munkakonyvtar);
    // Lines are separated by \r. The data folder path is made absolute and cleaned before it is
    // shown in native form.
    return QStringLiteral("Az adatbázis nem nyitható meg: az adatkönyvtár sérült vagy hiányos.\r%1\r"
                          "A program a mappát nem törölte és nem írta felül.\r")
               .arg(QDir::toNativeSeparators(QDir::cleanPath(QDir(adatmappa).absolutePath()))) +
           (mentes.isEmpty()
                ? QStringLiteral("A \"mentes\" mappában nincs adatmentés.")
                : QStringLiteral("A legutóbbi adatmentés: %1").arg(QDir::toNativeSeparators(mentes))) +
           QStringLiteral("\rA részletek a kiszolgáló naplójában: %1")
               .arg(QDir::toNativeSeparators(platform::db::EmbeddedServer::errorLog()));
}

bool Adatbazis::letrehozasHaHianyzik(Connection& db, const QString& nev)
{
    if (!db.select(QString::fromLatin1(kVanIlyen), {nev}).empty()) {
        db.useDatabase(nev);
        return false;
    }
    db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_hungarian_ci")
                .arg(platform::db::quoteIdentifier(nev)));
    db.useDatabase(nev);
    try {
        semaLetrehozasa(db);
    } catch (...) {
        // A half-made database would pass for a complete one at the next start.
        db.exec(QStringLiteral("DROP DATABASE %1").arg(platform::db::quoteIdentifier(nev)));
        throw;
    }
    return true;
}

void Adatbazis::semaLetrehozasa(Connection& db)
{
    QFile file(QStringLiteral(":/sql/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw platform::db::Error(QStringLiteral("Hiányzik az adatbázis szerkezetleírása."));
    const QStringList statements = platform::db::splitScript(QString::fromUtf8(file.readAll()));
    // The script is split into single statements and run in order on the already selected
    // database, followed by Naptar::kezdoSorok on the same connection.
    for (const QString& statement : statements)
        db.exec(statement);
    Naptar::kezdoSorok(db);
}

} // namespace shell
