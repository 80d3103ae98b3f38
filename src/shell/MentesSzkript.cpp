/*
 * Checks, and optionally runs, a backup's SQL dump statement by statement. futtatas reads the
 * statements from the file and turns each into the text the server would run with
 * FutoSzoveg::keszit. besorolas then decides whether to skip it, run it, or stop the whole run
 * with an error. Only accepted session SETs, table creation, change, removal and locking, and row
 * inserts run, and only when they name no database-qualified table. The lexing helpers find such
 * names while skipping string literals.
 */
#include "shell/MentesSzkript.h"

#include "kozos/Segedrutinok.h"
#include "platform/db/Error.h"
#include "platform/db/SqlScriptReader.h"
#include "shell/MunkamenetBeallitas.h"

#include <QFile>

namespace shell {

namespace {

// Any byte with the high bit set counts as an identifier byte, so UTF-8 letters in names are taken
// whole.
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
    // True when, after blanks, a dot follows and then a backquote or identifier start, so the
    // token just read was a database qualifier.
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
            // A backslash skips the next byte, so an escaped quote does not end the literal; the
            // ++i after the loop steps over the closing quote.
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

MentesSzkript::Besorolas MentesSzkript::besorolas(const QByteArray& utasitas)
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
    // A SET runs only when munkamenetBeallitas accepts it; any other SET stops the run.
    if (elso == "SET")
        return munkamenetBeallitas(ut.mid(kezdet)) ? Besorolas::Futtat : Besorolas::Tilos;
    // Statements that choose or create a database are skipped, so the dump goes into the connected
    // one.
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
        // For "INSERT INTO `db`.`t` (a) VALUES (1)" the scan ends at the first parenthesis and
        // still finds `db`.`t`, so the statement is Tilos; dotted text in the values is never
        // looked at.
        const qsizetype zarojel = ut.indexOf('(');
        if (zarojel >= 0)
            vege = zarojel;
    }
    return vanMinositettNev(ut, vege) ? Besorolas::Tilos : Besorolas::Futtat;
}

void MentesSzkript::futtatas(platform::db::Connection* db, const QString& szkript,
                             const FutoSzoveg::Szerver& szerver, const Haladas& haladas,
                             const std::function<void(const QByteArray&)>& utana)
{
    QFile fajl(szkript);
    if (!fajl.open(QIODevice::ReadOnly))
        throw kozos::FajlHiba(QStringLiteral("Az SQL fájl nem nyitható meg: %1").arg(szkript));
    platform::db::SqlScriptReader olvaso(fajl);
    // The reader reads ahead in large blocks, so the share is counted from the statements.
    const qint64 meret = qMax<qint64>(fajl.size(), 1);
    qint64 olvasott = 0;
    int szazalek = -1;
    QByteArray ut;
    while (olvaso.next(ut)) {
        olvasott += ut.size() + 1;
        // haladas is called only when the whole percentage changes: in a 1000-byte file a first
        // statement of 499 bytes counts 500 and reports 50.
        if (const int most = int(qMin(olvasott, meret) * 100 / meret); haladas && most != szazalek)
            haladas(szazalek = most);
        // What is judged is what is sent: the server gets no comment to read on its own.
        const QByteArray futo = FutoSzoveg::keszit(ut, szerver);
        switch (besorolas(futo)) {
        case Besorolas::Kihagy: break;
        case Besorolas::Tilos:
            // Statements before this one have already run; the message quotes the statement's
            // first 120 bytes with whitespace collapsed.
            throw platform::db::Error(
                QStringLiteral("A mentés adatmentésbe nem való utasítást tartalmaz: %1")
                    .arg(QString::fromUtf8(ut.left(120)).simplified()));
        case Besorolas::Futtat:
            // With db null every statement is still judged but none runs, so a Tilos statement is
            // found before anything is written.
            if (db) {
                db->execScript(futo);
                if (utana)
                    utana(futo);
            }
            break;
        }
    }
}

} // namespace shell
