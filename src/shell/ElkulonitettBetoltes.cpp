#include "shell/ElkulonitettBetoltes.h"

#include "platform/db/Connection.h"
#include "platform/db/DumpWriter.h"
#include "platform/db/EmbeddedServer.h"
#include "platform/db/Error.h"
#include "shell/FutoSzoveg.h"
#include "shell/Indithatosag.h"
#include "shell/MentesSzkript.h"

#include <QDir>

namespace shell {

using platform::db::Connection;
using platform::db::Error;
using platform::db::quoteIdentifier;

namespace {

constexpr auto kMunkamenet = "SELECT @@SESSION.sql_mode, @@SESSION.character_set_client";
// Tables the program can hold: a MERGE table reads other tables, CSV and the like keep
// their rows in files of their own.
constexpr auto kIdegenTablak =
    "SELECT TABLE_NAME, COALESCE(ENGINE, TABLE_TYPE) FROM information_schema.TABLES "
    "WHERE TABLE_SCHEMA = ? AND (TABLE_TYPE <> 'BASE TABLE' "
    "OR COALESCE(ENGINE, '') NOT IN ('InnoDB', 'MyISAM', 'Aria')) ORDER BY 1";
// The program's tables have no foreign key: one would bind a table to the loading database
// (or another) by name, and the live table would point there after the move.
constexpr auto kKulsoKulcsok =
    "SELECT TABLE_NAME, UNIQUE_CONSTRAINT_SCHEMA, REFERENCED_TABLE_NAME "
    "FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = ? ORDER BY 1";
// The program's own backup is written as from the live session: plain quoting of names.
constexpr auto kIrasMunkamenet =
    "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
    "NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION', sql_quote_show_create = 1";

// Modes under which the server reads a name or a string otherwise than a dump means it (and
// than the statement check reads it); ORACLE also switches the grammar.
const QStringList kTiltottModok = {QStringLiteral("ANSI_QUOTES"),
                                   QStringLiteral("NO_BACKSLASH_ESCAPES"),
                                   QStringLiteral("ORACLE")};
// Character sets in which the second byte of a letter may be a backslash or a quote.
const QStringList kTiltottKeszletek = {QStringLiteral("big5"), QStringLiteral("cp932"),
                                       QStringLiteral("gbk"), QStringLiteral("sjis"),
                                       QStringLiteral("gb18030")};

QString utasitasSzoveg(const QByteArray& futo)
{
    return QString::fromUtf8(futo.left(120)).simplified();
}

// After each statement: a script may set the session's SQL mode and character set only to
// what a dump sets, as the server itself reports them.
void munkamenetEllenorzes(Connection& db, const QByteArray& futo)
{
    const auto r = db.select(QString::fromLatin1(kMunkamenet));
    const QStringList modok = r.at(0, 0).toString().split(u',');
    for (const QString& mod : kTiltottModok) {
        if (modok.contains(mod))
            throw Error(QStringLiteral("A mentés adatmentésbe nem való beállítást tartalmaz "
                                       "(SQL_MODE %1): %2")
                            .arg(mod, utasitasSzoveg(futo)));
    }
    const QString keszlet = r.at(0, 1).toString();
    if (kTiltottKeszletek.contains(keszlet, Qt::CaseInsensitive))
        throw Error(QStringLiteral("A mentés adatmentésbe nem való beállítást tartalmaz "
                                   "(karakterkészlet %1): %2")
                        .arg(keszlet, utasitasSzoveg(futo)));
}

void tablakEllenorzese(Connection& db, const QString& adatbazis)
{
    const auto idegen = db.select(QString::fromLatin1(kIdegenTablak), {adatbazis});
    if (!idegen.empty())
        throw Error(QStringLiteral("A mentés adatmentésbe nem való táblát tartalmaz: %1 (%2)")
                        .arg(idegen.at(0, 0).toString(), idegen.at(0, 1).toString()));
    const auto kulcsok = db.select(QString::fromLatin1(kKulsoKulcsok), {adatbazis});
    if (!kulcsok.empty()) {
        const QString adatbazisa = kulcsok.at(0, 1).toString();
        const QString tabla = kulcsok.at(0, 2).toString();
        throw Error(QStringLiteral("A mentés %1 táblája külső kulccsal hivatkozik a(z) %2 "
                                   "táblára; a program táblái nem tartalmaznak külső kulcsot.")
                        .arg(kulcsok.at(0, 0).toString(),
                             adatbazisa == adatbazis ? tabla : adatbazisa + u'.' + tabla));
    }
}

// Once the server's folders outgrew their bound, every statement is stopped.
void lemezEllenorzes(const ElkulonitettBetoltes::Feladat& f)
{
    if (platform::db::EmbeddedServer::diskLimitExceeded())
        throw Error(QStringLiteral("A mentés betöltése %1 MB-nál több lemezterületet foglalna, "
                                   "ezért a program leállította.")
                        .arg(f.lemezKorlat >> 20));
}

// The server's words for a stopped statement, told in the user's terms.
[[noreturn]] void leallitottUtasitas(const Error& e, const ElkulonitettBetoltes::Feladat& f)
{
    lemezEllenorzes(f);
    if (!platform::db::EmbeddedServer::statementTimeExceeded())
        throw e;
    // The connection's message ends with the statement between brackets.
    QString ut = e.message().section(u'\n', 1);
    if (ut.startsWith(u'[') && ut.endsWith(u']'))
        ut = ut.mid(1, ut.size() - 2);
    throw Error(QStringLiteral("A mentés egyik utasítása %1 másodpercnél tovább futna, ezért a "
                               "program leállította: %2")
                    .arg(QString::number(f.utasitasIdo).replace(u'.', u','),
                         ut.left(120).simplified()));
}

void betoltes(const ElkulonitettBetoltes::Feladat& f, const Haladas& haladas)
{
    {
        Connection db;
        db.open(platform::db::ConnectionParams{});
        db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET %2 COLLATE %3")
                    .arg(quoteIdentifier(f.adatbazis), quoteIdentifier(f.karakterkeszlet),
                         quoteIdentifier(f.rendezes)));
        db.useDatabase(f.adatbazis);
        // The rows of a table go in as one transaction (the next table's DDL commits it).
        db.exec(QStringLiteral("SET SESSION autocommit = 0"));
        MentesSzkript::futtatas(&db, f.szkript, FutoSzoveg::szerver(db),
                                haladasResz(haladas, 0, 70), [&](const QByteArray& futo) {
                                    lemezEllenorzes(f);
                                    munkamenetEllenorzes(db, futo);
                                });
        db.execScript("COMMIT");
        db.execScript("UNLOCK TABLES");
    }
    // The program's own steps take their time, in a session untouched by the script.
    platform::db::EmbeddedServer::setStatementTimeLimit(0);
    Connection db;
    db.open(platform::db::ConnectionParams{});
    db.useDatabase(f.adatbazis);
    db.exec(QString::fromLatin1(kIrasMunkamenet));
    tablakEllenorzese(db, f.adatbazis);
    Indithatosag inditas(db);
    inditas.igazitas();
    if (haladas)
        haladas(80);
    lemezEllenorzes(f);
    platform::db::DumpWriter(db).write(f.kimenet);
    // After the script is written: what the start writes is the next start's to write.
    inditas.inditasiBetoltesek();
}

} // namespace

void ElkulonitettBetoltes::futtatas(const Feladat& f, const Haladas& haladas)
{
    platform::db::EmbeddedServer::Options beallitas;
    beallitas.dataDir = QDir(f.mappa).filePath(QStringLiteral("data"));
    beallitas.fileDir = QDir(f.mappa).filePath(QStringLiteral("fajlok"));
    beallitas.tmpDir = QDir(f.mappa).filePath(QStringLiteral("tmp"));
    beallitas.scratch = true;
    beallitas.diskLimit = f.lemezKorlat;
    beallitas.statementTimeLimit = f.utasitasIdo;
    QString hiba;
    if (!platform::db::EmbeddedServer::start(beallitas, &hiba))
        throw Error(hiba);
    // The server stops after the connections below are closed.
    struct Leallitas {
        ~Leallitas() { platform::db::EmbeddedServer::stop(); }
    } leallitas;
    try {
        betoltes(f, haladas);
    } catch (const Error& e) {
        leallitottUtasitas(e, f);
    }
    if (haladas)
        haladas(100);
}

} // namespace shell
