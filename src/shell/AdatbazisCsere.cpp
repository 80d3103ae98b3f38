/*
 * Replaces the live database's tables with those of a backup script by running the script into a
 * scratch database named after the live one plus "_betoltes", then moving the tables over in one
 * RENAME TABLE. Tables being replaced go into a second scratch database (plus "_elozo"), which is
 * dropped afterwards. idegenBetoltes adds steps in front of csere: it judges the archive's
 * statements without a server, has BetoltoFolyamat rewrite the dump in the folder `mappa`, then
 * calls csere with `egesz` set. Its progress is split 0–10 for the judging, 10–60 for the child
 * and 60–100 for csere.
 */
#include "shell/AdatbazisCsere.h"

#include "platform/db/EmbeddedServer.h"
#include "platform/db/Error.h"
#include "kozos/Segedrutinok.h"
#include "shell/BetoltoFolyamat.h"
#include "shell/FutoSzoveg.h"
#include "shell/MentesSzkript.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

using platform::db::Error;
using platform::db::quoteIdentifier;

namespace {

// Gives the live database's default character set and collation, so the scratch database hands the
// same defaults to tables the script creates without their own.
constexpr auto kKarakterkeszlet =
    "SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
    "WHERE SCHEMA_NAME = ?";
// Views are left out, so neither the table count nor the move touches them; the name order fixes
// the order of the RENAME pairs.
constexpr auto kTablak = "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                         "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME";
// The script may change these for its own run; the program's session gets them back.
constexpr auto kMunkamenet =
    "SELECT @@SESSION.sql_mode, @@SESSION.time_zone, @@SESSION.foreign_key_checks, "
    "@@SESSION.unique_checks, @@SESSION.autocommit, @@SESSION.character_set_client, "
    "@@SESSION.character_set_connection, @@SESSION.character_set_results, "
    "@@SESSION.collation_connection";
// The placeholders are filled from the single row of kMunkamenet, column by column in the same
// order.
constexpr auto kMunkamenetVissza =
    "SET SESSION sql_mode = ?, time_zone = ?, foreign_key_checks = ?, unique_checks = ?, "
    "autocommit = ?, character_set_client = ?, character_set_connection = ?, "
    "character_set_results = ?, collation_connection = ?";
// This is the server's identifier length limit. Only the "_betoltes" name is checked because it is
// the longer suffix (9 characters against 6). A 55-character name passes, while a 56-character one
// gives 65 and is refused.
constexpr qsizetype kNevHossz = 64;
// This file is written by the child inside `mappa` and is removed together with the folder.
constexpr auto kTisztaSzkript = "betoltott.sql";

} // namespace

int AdatbazisCsere::betoltes(const QString& szkript, const Haladas& haladas,
                             const Megszakitas* megszakitas)
{
    // `egesz` is false here, so live tables missing from the script survive the move.
    return csere(szkript, false, haladas, megszakitas);
}

int AdatbazisCsere::csere(const QString& szkript, bool egesz, const Haladas& haladas,
                          const Megszakitas* megszakitas)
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
    // eldobas swallows errors. If a leftover could not be dropped, the CREATE DATABASE below fails
    // and throws before anything changes.
    eldobas(regi);
    const auto kk = m_db.select(QString::fromLatin1(kKarakterkeszlet), {cel});
    m_db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET %2 COLLATE %3")
                  .arg(quoteIdentifier(atmeneti), quoteIdentifier(kk.at(0, 0).toString()),
                       quoteIdentifier(kk.at(0, 1).toString())));
    // The session is read before useDatabase and the autocommit change, so visszaallitas brings
    // back the program's own values and not those of the script.
    const auto munkamenet = m_db.select(QString::fromLatin1(kMunkamenet));
    // This runs on both paths, so neither success nor failure leaves the connection pointed at the
    // scratch database.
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
        MentesSzkript::futtatas(&m_db, szkript, FutoSzoveg::szerver(m_db),
                                haladasResz(haladas, 0, 95), [megszakitas](const QByteArray&) {
                                    if (megszakitas)
                                        megszakitas->ellenorzes();
                                });
        // With autocommit off, the last table's rows are committed only here. UNLOCK TABLES then
        // releases any LOCK TABLES the dump left behind.
        m_db.execScript("COMMIT");
        m_db.execScript("UNLOCK TABLES");
        visszaallitas();
    } catch (...) {
        // A failure of this cleanup is swallowed, so `throw` rethrows the script's own error and
        // not the cleanup's.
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
        // An empty result is refused because with `egesz` every live table would be moved out and
        // dropped, leaving nothing.
        if (darab == 0)
            throw Error(QStringLiteral("A mentés egyetlen adattáblát sem tartalmaz."));
        // This is the last point where a stop is heard. Once tablakAthelyezese returns, nothing is
        // undone.
        if (megszakitas)
            megszakitas->ellenorzes();
        tablakAthelyezese(cel, atmeneti, regi, egesz);
    } catch (...) {
        // A failed RENAME renames nothing, so the live tables are still in place and only the
        // scratch databases need dropping.
        eldobas(atmeneti);
        eldobas(regi);
        throw;
    }
    // After the move, the "_elozo" database holds the replaced tables and the scratch database is
    // empty; both are dropped.
    eldobas(regi);
    eldobas(atmeneti);
    platform::db::EmbeddedServer::syncDataDir();
    if (haladas)
        haladas(100);
    return darab;
}

int AdatbazisCsere::idegenBetoltes(const QString& szkript, const QString& mappa,
                                   const Haladas& haladas, const Megszakitas* megszakitas)
{
    // A statement that has no place in a backup is named before any server reads the script.
    const Haladas itelet = haladasResz(haladas, 0, 10);
    // With no connection, the statements are only judged, not executed. The progress callback is
    // also where a stop is checked during this phase.
    MentesSzkript::futtatas(nullptr, szkript, FutoSzoveg::beagyazott(),
                            [&itelet, megszakitas](int szazalek) {
                                if (itelet)
                                    itelet(szazalek);
                                if (megszakitas)
                                    megszakitas->ellenorzes();
                            });
    const QString cel = m_db.currentDatabase();
    if (cel.isEmpty())
        throw Error(QStringLiteral("Nincs kiválasztott adatbázis."));
    const auto kk = m_db.select(QString::fromLatin1(kKarakterkeszlet), {cel});
    ElkulonitettBetoltes::Feladat feladat;
    feladat.szkript = szkript;
    feladat.mappa = mappa;
    feladat.kimenet = QDir(mappa).filePath(QString::fromLatin1(kTisztaSzkript));
    feladat.adatbazis = cel;
    feladat.karakterkeszlet = kk.at(0, 0).toString();
    feladat.rendezes = kk.at(0, 1).toString();
    feladat.lemezKorlat = m_korlatok.lemezKorlat(QFileInfo(szkript).size());
    feladat.utasitasIdo = m_korlatok.utasitasIdo;
    // The destructor removes `mappa` on every exit from here on, including exceptions thrown by
    // the child or by csere.
    struct Takaritas {
        QString mappa;
        ~Takaritas() { QDir(mappa).removeRecursively(); }
    } takaritas{mappa};
    // Leftovers of an interrupted earlier restore.
    QDir(mappa).removeRecursively();
    if (!QDir().mkpath(mappa))
        throw kozos::FajlHiba(QStringLiteral("A munkamappa nem hozható létre: %1").arg(mappa));
    BetoltoFolyamat::futtatas(feladat, haladasResz(haladas, 10, 60), megszakitas);
    // `egesz` is true, so every table of the live database is replaced by the child's rewritten
    // script.
    return csere(feladat.kimenet, true, haladasResz(haladas, 60, 100), megszakitas);
}

// For example, take live tables a, b, c and scratch tables b, d. Without `egesz` the pairs are
// cel.b→regi.b, forras.b→cel.b and forras.d→cel.d, and a and c stay. With `egesz`, a and c also go
// to regi.
void AdatbazisCsere::tablakAthelyezese(const QString& cel, const QString& forras,
                                        const QString& regi, bool egesz)
{
    QStringList meglevok;
    for (const auto sor : m_db.select(QString::fromLatin1(kTablak), {cel}))
        meglevok << sor.value(0).toString();
    m_db.exec(QStringLiteral("CREATE DATABASE %1").arg(quoteIdentifier(regi)));
    QStringList parok;
    const auto nev = [](const QString& db, const QString& t) {
        return quoteIdentifier(db) + u'.' + quoteIdentifier(t);
    };
    QStringList ujak;
    for (const auto sor : m_db.select(QString::fromLatin1(kTablak), {forras}))
        ujak << sor.value(0).toString();
    for (const QString& t : meglevok) {
        // Names are matched without regard to case, so an old table is moved out before a new one
        // takes its name.
        if (egesz || ujak.contains(t, Qt::CaseInsensitive))
            parok << nev(cel, t) + QStringLiteral(" TO ") + nev(regi, t);
    }
    for (const QString& t : ujak)
        parok << nev(forras, t) + QStringLiteral(" TO ") + nev(cel, t);
    // One statement: the server renames all or none.
    m_db.exec(QStringLiteral("RENAME TABLE ") + parok.join(QStringLiteral(", ")));
}

// Only platform::db::Error is swallowed; any other exception propagates to the caller.
void AdatbazisCsere::eldobas(const QString& adatbazis)
{
    try {
        m_db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoteIdentifier(adatbazis)));
    } catch (const Error&) {
        // a leftover is dropped at the next restore
    }
}

} // namespace shell
