#include "shell/AdatbazisCsere.h"

#include "platform/db/EmbeddedServer.h"
#include "platform/db/Error.h"
#include "kozos/Segedrutinok.h"
#include "shell/FutoSzoveg.h"
#include "shell/MunkamenetBeallitas.h"
#include "platform/db/SqlScriptReader.h"

#include <QFile>

namespace shell {

using platform::db::Error;
using platform::db::quoteIdentifier;

namespace {

constexpr auto kKarakterkeszlet =
    "SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
    "WHERE SCHEMA_NAME = ?";
constexpr auto kTablak = "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                         "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME";
// The script may change these for its own run; the program's session gets them back.
constexpr auto kMunkamenet =
    "SELECT @@SESSION.sql_mode, @@SESSION.time_zone, @@SESSION.foreign_key_checks, "
    "@@SESSION.unique_checks, @@SESSION.autocommit, @@SESSION.character_set_client, "
    "@@SESSION.character_set_connection, @@SESSION.character_set_results, "
    "@@SESSION.collation_connection";
constexpr auto kMunkamenetVissza =
    "SET SESSION sql_mode = ?, time_zone = ?, foreign_key_checks = ?, unique_checks = ?, "
    "autocommit = ?, character_set_client = ?, character_set_connection = ?, "
    "character_set_results = ?, collation_connection = ?";
constexpr qsizetype kNevHossz = 64;

bool azonositoKezdet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' ||
           (static_cast<unsigned char>(c) & 0x80);
}

bool azonositoBetu(char c)
{
    return azonositoKezdet(c) || (c >= '0' && c <= '9');
}

bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype uresUtan(const QByteArray& s, qsizetype i, qsizetype vege)
{
    while (i < vege && ures(s[i]))
        ++i;
    return i;
}

// `db`.`t` or db.t anywhere before `vege`, outside string literals.
bool vanMinositettNev(const QByteArray& s, qsizetype vege)
{
    qsizetype i = 0;
    const auto pont_es_nev = [&](qsizetype j) {
        j = uresUtan(s, j, vege);
        if (j >= vege || s[j] != '.')
            return false;
        j = uresUtan(s, j + 1, vege);
        return j < vege && (s[j] == '`' || azonositoKezdet(s[j]));
    };
    while (i < vege) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            ++i;
            while (i < vege && s[i] != c)
                i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '`') {
            ++i;
            while (i < vege && s[i] != '`')
                ++i;
            if (pont_es_nev(++i))
                return true;
        } else if (azonositoKezdet(c)) {
            while (i < vege && azonositoBetu(s[i]))
                ++i;
            if (pont_es_nev(i))
                return true;
        } else if (c >= '0' && c <= '9') {
            while (i < vege && (azonositoBetu(s[i]) || s[i] == '.'))
                ++i;
        } else {
            ++i;
        }
    }
    return false;
}

QByteArray szo(const QByteArray& s, qsizetype& i)
{
    i = uresUtan(s, i, s.size());
    const qsizetype kezdet = i;
    while (i < s.size() && azonositoBetu(s[i]))
        ++i;
    return s.mid(kezdet, i - kezdet).toUpper();
}

} // namespace

AdatbazisCsere::Besorolas AdatbazisCsere::besorolas(const QByteArray& utasitas)
{
    // The whole statement as it would run: the text around an executable comment counts too.
    const QByteArray ut = FutoSzoveg::keszit(utasitas);
    qsizetype i = uresUtan(ut, 0, ut.size());
    // Only a comment the server would not run: nothing to send.
    if (i == ut.size())
        return Besorolas::Kihagy;
    const qsizetype kezdet = i;
    const QByteArray elso = szo(ut, i);
    const QByteArray masodik = szo(ut, i);
    if (elso == "SET")
        return munkamenetBeallitas(ut.mid(kezdet)) ? Besorolas::Futtat : Besorolas::Tilos;
    if (elso == "USE" || (elso == "CREATE" && (masodik == "DATABASE" || masodik == "SCHEMA")))
        return Besorolas::Kihagy;
    const bool tabla =
        ((elso == "CREATE" || elso == "DROP" || elso == "ALTER") && masodik == "TABLE") ||
        ((elso == "LOCK" || elso == "UNLOCK") && masodik == "TABLES");
    const bool sorok = elso == "INSERT" || elso == "REPLACE";
    if (!tabla && !sorok)
        return Besorolas::Tilos;
    // Rows: only the target's name matters, which stands before the first parenthesis.
    qsizetype vege = ut.size();
    if (sorok) {
        const qsizetype zarojel = ut.indexOf('(');
        if (zarojel >= 0)
            vege = zarojel;
    }
    return vanMinositettNev(ut, vege) ? Besorolas::Tilos : Besorolas::Futtat;
}

int AdatbazisCsere::betoltes(const QString& szkript, const Haladas& haladas)
{
    // The DDL below would commit the caller's open transaction half-way.
    if (m_db.inTransaction())
        throw Error(QStringLiteral("Nyitott tranzakció közben nem lehet adatot visszatölteni."));
    const QString cel = m_db.currentDatabase();
    if (cel.isEmpty())
        throw Error(QStringLiteral("Nincs kiválasztott adatbázis."));
    const QString atmeneti = cel + QStringLiteral("_betoltes");
    const QString regi = cel + QStringLiteral("_elozo");
    if (atmeneti.size() > kNevHossz)
        throw Error(QStringLiteral("Túl hosszú az adatbázis neve: %1").arg(cel));

    // Leftovers of an interrupted earlier restore.
    eldobas(atmeneti);
    eldobas(regi);
    const auto kk = m_db.select(QString::fromLatin1(kKarakterkeszlet), {cel});
    m_db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET %2 COLLATE %3")
                  .arg(quoteIdentifier(atmeneti), quoteIdentifier(kk.at(0, 0).toString()),
                       quoteIdentifier(kk.at(0, 1).toString())));
    const auto munkamenet = m_db.select(QString::fromLatin1(kMunkamenet));
    const auto visszaallitas = [&] {
        m_db.useDatabase(cel);
        m_db.exec(QString::fromLatin1(kMunkamenetVissza),
                  std::vector<QVariant>(munkamenet.values(0).begin(), munkamenet.values(0).end()));
    };
    try {
        m_db.useDatabase(atmeneti);
        // The rows of a table go in as one transaction (the next table's DDL commits it):
        // InnoDB then fills the empty table in bulk.
        m_db.exec(QStringLiteral("SET SESSION autocommit = 0"));
        // The script is most of the work; the move over takes the last step.
        szkriptFuttatasa(szkript, haladasResz(haladas, 0, 95));
        m_db.execScript("COMMIT");
        m_db.execScript("UNLOCK TABLES");
        visszaallitas();
    } catch (...) {
        try {
            m_db.execScript("UNLOCK TABLES"); // a database cannot be dropped under LOCK TABLES
            visszaallitas();
        } catch (...) {
        }
        eldobas(atmeneti);
        throw;
    }
    int darab = 0;
    try {
        darab = m_db.select(QString::fromLatin1(kTablak), {atmeneti}).size();
        if (darab == 0)
            throw Error(QStringLiteral("A mentés egyetlen adattáblát sem tartalmaz."));
        tablakAthelyezese(cel, atmeneti, regi);
    } catch (...) {
        eldobas(atmeneti);
        eldobas(regi);
        throw;
    }
    eldobas(regi);
    eldobas(atmeneti);
    platform::db::EmbeddedServer::syncDataDir();
    if (haladas)
        haladas(100);
    return darab;
}

void AdatbazisCsere::szkriptFuttatasa(const QString& szkript, const Haladas& haladas)
{
    QFile fajl(szkript);
    if (!fajl.open(QIODevice::ReadOnly))
        throw kozos::FajlHiba(QStringLiteral("Az SQL fájl nem nyitható meg: %1").arg(szkript));
    platform::db::SqlScriptReader olvaso(fajl);
    // The reader reads ahead in large blocks, so the share is counted from the statements.
    const qint64 meret = qMax<qint64>(fajl.size(), 1);
    qint64 olvasott = 0;
    int szazalek = -1;
    const FutoSzoveg::Szerver szerver = FutoSzoveg::szerver(m_db);
    QByteArray ut;
    while (olvaso.next(ut)) {
        olvasott += ut.size() + 1;
        if (const int most = int(qMin(olvasott, meret) * 100 / meret); haladas && most != szazalek)
            haladas(szazalek = most);
        // What is judged is what is sent: the server gets no comment to read on its own.
        const QByteArray futo = FutoSzoveg::keszit(ut, szerver);
        switch (besorolas(futo)) {
        case Besorolas::Kihagy: break;
        case Besorolas::Tilos:
            throw Error(QStringLiteral("A mentés adatmentésbe nem való utasítást tartalmaz: %1")
                            .arg(QString::fromUtf8(ut.left(120)).simplified()));
        case Besorolas::Futtat: m_db.execScript(futo); break;
        }
    }
}

void AdatbazisCsere::tablakAthelyezese(const QString& cel, const QString& forras,
                                        const QString& regi)
{
    QStringList meglevok;
    for (const auto sor : m_db.select(QString::fromLatin1(kTablak), {cel}))
        meglevok << sor.value(0).toString().toLower();
    m_db.exec(QStringLiteral("CREATE DATABASE %1").arg(quoteIdentifier(regi)));
    QStringList parok;
    const auto nev = [](const QString& db, const QString& t) {
        return quoteIdentifier(db) + u'.' + quoteIdentifier(t);
    };
    for (const auto sor : m_db.select(QString::fromLatin1(kTablak), {forras})) {
        const QString t = sor.value(0).toString();
        if (meglevok.contains(t.toLower()))
            parok << nev(cel, t) + QStringLiteral(" TO ") + nev(regi, t);
        parok << nev(forras, t) + QStringLiteral(" TO ") + nev(cel, t);
    }
    // One statement: the server renames all or none.
    m_db.exec(QStringLiteral("RENAME TABLE ") + parok.join(QStringLiteral(", ")));
}

void AdatbazisCsere::eldobas(const QString& adatbazis)
{
    try {
        m_db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoteIdentifier(adatbazis)));
    } catch (const Error&) {
        // a leftover is dropped at the next restore
    }
}

} // namespace shell
