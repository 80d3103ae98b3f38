/*
 * Writes the selected database to an SQL script that can rebuild it: a header of session settings,
 * then for each base table in name order a DROP TABLE, the server's own CREATE TABLE text and the
 * rows as multi-row INSERT statements. write switches the session to UTC, opens a Transaction and
 * hands each table to TablaIro, which learns the insertable columns and the primary key and reads
 * rows raw through forEachRawRow. Rows go into the buffer of Kimenet, which writes it to the file
 * in large blocks and deletes the file unless lezar finishes it. Tables with a single-column
 * primary key are read in key-ordered pages, others in one streamed query.
 */
#include "platform/db/DumpWriter.h"

#include "platform/db/Error.h"

#include <QDateTime>
#include <QFile>

#include <cstring>
#include <optional>

namespace platform::db {

namespace {

// Only base tables are listed, so views stay out of the script.
constexpr auto kTablak =
    "SELECT TABLE_NAME FROM information_schema.TABLES "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME";
constexpr auto kOszlopok =
    "SELECT COLUMN_NAME, DATA_TYPE, EXTRA FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION";
constexpr auto kElsodlegesKulcs =
    "SELECT COLUMN_NAME FROM information_schema.STATISTICS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND INDEX_NAME = 'PRIMARY' "
    "ORDER BY SEQ_IN_INDEX";
// With foreign-key and unique checks off, tables and rows load in any order; NO_AUTO_VALUE_ON_ZERO
// keeps a stored 0 in an auto-increment column instead of drawing a new number.
constexpr auto kFejlec = "SET NAMES utf8mb4;\n"
                         "SET TIME_ZONE='+00:00';\n"
                         "SET FOREIGN_KEY_CHECKS=0;\n"
                         "SET UNIQUE_CHECKS=0;\n"
                         "SET SQL_MODE='NO_AUTO_VALUE_ON_ZERO';\n";

// An open INSERT is closed once its bytes reach this size, so each statement stays near 1 MiB plus
// one row.
constexpr qsizetype kKotegMeret = 1 << 20; // bytes of one INSERT statement
// Page size for key-ordered reading; a page shorter than this ends the table.
constexpr int kLapMeret = 10000;           // rows read by one SELECT
// The buffer is written out once it holds at least 4 MiB.
constexpr qsizetype kIrasiPuffer = 4 << 20;

enum class Fajta { Szam, Lebego, Binaris, Szoveg };

struct Oszlop {
    QString nev;
    Fajta fajta = Fajta::Szoveg;
    // Set for FLOAT columns, which are selected as DOUBLE.
    bool float_tipus = false;
};

// The lower-cased DATA_TYPE decides how values are written: VARBINARY maps to Binaris, DOUBLE to
// Lebego, DECIMAL to Szam, and any type not listed, such as varchar or date, is quoted as text.
Fajta fajtaTipusbol(const QString& tipus)
{
    static const QStringList szamok = {QStringLiteral("tinyint"),   QStringLiteral("smallint"),
                                       QStringLiteral("mediumint"), QStringLiteral("int"),
                                       QStringLiteral("bigint"),    QStringLiteral("decimal"),
                                       QStringLiteral("year")};
    static const QStringList binarisok = {QStringLiteral("binary"),
                                          QStringLiteral("varbinary"),
                                          QStringLiteral("tinyblob"),
                                          QStringLiteral("blob"),
                                          QStringLiteral("mediumblob"),
                                          QStringLiteral("longblob"),
                                          QStringLiteral("bit"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("point"),
                                          QStringLiteral("linestring"),
                                          QStringLiteral("polygon"),
                                          QStringLiteral("multipoint"),
                                          QStringLiteral("multilinestring"),
                                          QStringLiteral("multipolygon"),
                                          QStringLiteral("geometrycollection")};
    const QString t = tipus.toLower();
    if (szamok.contains(t))
        return Fajta::Szam;
    if (t == QLatin1String("double") || t == QLatin1String("float"))
        return Fajta::Lebego;
    if (binarisok.contains(t))
        return Fajta::Binaris;
    return Fajta::Szoveg;
}

// The escapes of mysql_real_escape_string; byte by byte is safe in UTF-8.
void szovegLiteral(QByteArray& ki, const char* p, unsigned long n)
{
    ki += '\'';
    const char* kezdet = p;
    const char* const vege = p + n;
    // Unchanged bytes are copied in runs between escapes, and each special byte becomes a
    // backslash pair, so a'b is written as 'a\'b'.
    for (const char* c = p; c < vege; ++c) {
        const char* csere = nullptr;
        switch (*c) {
        case '\0': csere = "\\0"; break;
        case '\n': csere = "\\n"; break;
        case '\r': csere = "\\r"; break;
        case '\\': csere = "\\\\"; break;
        case '\'': csere = "\\'"; break;
        case '"': csere = "\\\""; break;
        case '\032': csere = "\\Z"; break;
        default: continue;
        }
        ki.append(kezdet, c - kezdet);
        ki.append(csere, 2);
        kezdet = c + 1;
    }
    ki.append(kezdet, vege - kezdet);
    ki += '\'';
}

void ertek(QByteArray& ki, Fajta fajta, const char* p, unsigned long n)
{
    // A null pointer is a NULL column and is written as the keyword, whatever the type.
    if (!p) {
        ki += "NULL";
        return;
    }
    switch (fajta) {
    // Numbers are written as the server sent them, unquoted.
    case Fajta::Szam: ki.append(p, qsizetype(n)); break;
    case Fajta::Lebego:
        // The server prints the shortest text that reads back as the same double; with an
        // exponent it is read as a double at once, not as a decimal converted afterwards.
        ki.append(p, qsizetype(n));
        // A plain 0.1 becomes 0.1e0; text that already has an exponent is left alone.
        if (!std::memchr(p, 'e', n) && !std::memchr(p, 'E', n))
            ki += "e0";
        break;
    case Fajta::Binaris:
        // An empty value is written as '' because 0x with no digits is not a literal; otherwise
        // bytes 01 AB become 0x01ab.
        if (n == 0) {
            ki += "''";
        } else {
            ki += "0x";
            ki += QByteArray::fromRawData(p, qsizetype(n)).toHex();
        }
        break;
    case Fajta::Szoveg: szovegLiteral(ki, p, n); break;
    }
}

// A name in a comment line: a line break would end the comment and leave the rest of the
// name to be read as a statement.
QByteArray megjegyzesben(const QString& nev)
{
    QString egysoros = nev;
    for (QChar& c : egysoros) {
        // Control characters below 0x20 and Unicode line and paragraph separators are each
        // replaced by a space.
        if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
            c.unicode() < 0x20)
            c = u' ';
    }
    return egysoros.toUtf8();
}

// The script file, written in large blocks as it grows.
class Kimenet {
public:
    explicit Kimenet(const QString& fajl) : m_fajl(fajl)
    {
        // Truncate empties an existing file, so the script always starts from nothing.
        if (!m_fajl.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw FileError(QStringLiteral("A mentési munkafájl nem írható: %1").arg(fajl));
        // Room for the flush threshold plus one batch.
        m_puffer.reserve(kIrasiPuffer + kKotegMeret);
    }
    ~Kimenet()
    {
        // Unless lezar completed, the file is closed and deleted, so a failed backup leaves no
        // partial script.
        if (!m_lezarva) {
            m_fajl.close();
            m_fajl.remove();
        }
    }
    QByteArray& puffer() { return m_puffer; }
    void urit_ha_kell()
    {
        if (m_puffer.size() >= kIrasiPuffer)
            urit();
    }
    // Writes what is buffered, flushes and closes the file, and returns the total bytes written;
    // it must be the last call.
    qint64 lezar()
    {
        urit();
        if (!m_fajl.flush())
            hiba();
        m_fajl.close();
        m_lezarva = true;
        return m_irt;
    }

private:
    void urit()
    {
        // A short write throws instead of leaving a gap in the script.
        if (m_fajl.write(m_puffer) != m_puffer.size())
            hiba();
        m_irt += m_puffer.size();
        m_puffer.clear();
    }
    [[noreturn]] void hiba()
    {
        throw FileError(QStringLiteral("A mentési munkafájl írása nem sikerült: %1 (%2)")
                           .arg(m_fajl.fileName(), m_fajl.errorString()));
    }

    QFile m_fajl;
    QByteArray m_puffer;
    qint64 m_irt = 0;
    bool m_lezarva = false;
};

class TablaIro {
public:
    TablaIro(Connection& db, Kimenet& ki) : m_db(db), m_ki(ki) {}

    // Returns the rows written for the table; the DROP and CREATE text is appended first, so a
    // table with no insertable columns is still recreated, only without rows.
    qint64 tabla(const QString& nev)
    {
        const QString q = quoteIdentifier(nev);
        const QString letrehozas =
            m_db.select(QStringLiteral("SHOW CREATE TABLE ") + q).at(0, 1).toString();
        QByteArray& ki = m_ki.puffer();
        ki += "\n--\n-- Tábla: " + megjegyzesben(q) + "\n--\n\nDROP TABLE IF EXISTS " + q.toUtf8() +
              ";\n" + letrehozas.toUtf8() + ";\n\n";
        oszlopok_betoltese(nev);
        if (m_oszlopok.empty())
            return 0;
        return sorok(q);
    }

private:
    // Rebuilds m_oszlopok and m_kulcs for the table; sorok and sor use them until the next table.
    void oszlopok_betoltese(const QString& tabla)
    {
        m_oszlopok.clear();
        for (const auto sor : m_db.select(QString::fromLatin1(kOszlopok), {tabla})) {
            // Generated columns are computed again by the server; they cannot be inserted.
            if (sor.text(QStringLiteral("EXTRA"))
                    .contains(QLatin1String("GENERATED"), Qt::CaseInsensitive))
                continue;
            const QString tipus = sor.text(QStringLiteral("DATA_TYPE"));
            m_oszlopok.push_back(
                {sor.text(QStringLiteral("COLUMN_NAME")), fajtaTipusbol(tipus),
                 tipus.compare(QLatin1String("float"), Qt::CaseInsensitive) == 0});
        }
        // m_kulcs is the index of the primary key column among the kept columns, or -1 when there
        // is no key, the key spans several columns, or its column was skipped as generated; -1
        // selects the single streamed query.
        m_kulcs = -1;
        const auto kulcs = m_db.select(QString::fromLatin1(kElsodlegesKulcs), {tabla});
        if (kulcs.size() != 1)
            return;
        for (int i = 0; i < int(m_oszlopok.size()); ++i) {
            if (m_oszlopok[size_t(i)].nev.compare(kulcs.at(0, 0).toString(),
                                                  Qt::CaseInsensitive) == 0)
                m_kulcs = i;
        }
    }

    qint64 sorok(const QString& tabla)
    {
        QStringList lista;
        QStringList nevek;
        for (const Oszlop& o : m_oszlopok) {
            const QString q = quoteIdentifier(o.nev);
            nevek << q;
            // FLOAT is printed with six digits; as DOUBLE it comes back exactly.
            lista << (o.float_tipus ? QStringLiteral("CAST(%1 AS DOUBLE)").arg(q) : q);
        }
        // The INSERT lists plain quoted names while the SELECT list may wrap FLOAT columns in a
        // cast, both in the same order.
        m_insert =
            "INSERT INTO " + tabla.toUtf8() + " (" + nevek.join(u',').toUtf8() + ") VALUES ";
        const QString alap = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + tabla;
        qint64 osszes = 0;
        if (m_kulcs < 0) {
            // sor only appends to the buffer and never touches the connection, as forEachRawRow
            // requires.
            osszes = m_db.forEachRawRow(alap, {}, [this](auto v, auto h) { sor(v, h); });
        } else {
            const QString kulcs = quoteIdentifier(m_oszlopok[size_t(m_kulcs)].nev);
            const QString rend = QStringLiteral(" ORDER BY %1 LIMIT %2").arg(kulcs).arg(kLapMeret);
            std::optional<QVariant> utolso;
            for (;;) {
                // The first page is ORDER BY key LIMIT 10000, later ones add WHERE key > the last
                // key seen. With 25000 rows the pages return 10000, 10000 and 5000, and the short
                // last page ends the loop; with exactly 20000 a third, empty page ends it.
                const QString sql = utolso
                                        ? alap + QStringLiteral(" WHERE %1 > ?").arg(kulcs) + rend
                                        : alap + rend;
                platform::db::Params p;
                if (utolso)
                    p.push_back(*utolso);
                const quint64 n =
                    m_db.forEachRawRow(sql, p, [this](auto v, auto h) { sor(v, h); });
                osszes += qint64(n);
                if (n < quint64(kLapMeret))
                    break;
                // sor set m_utolso_kulcs from the last row of this page.
                utolso = m_utolso_kulcs;
            }
        }
        // Closes the INSERT the last rows left open.
        if (m_nyitott) {
            m_ki.puffer() += ";\n";
            m_nyitott = false;
        }
        return osszes;
    }

    void sor(const char* const* ertekek, const unsigned long* hosszak)
    {
        QByteArray& ki = m_ki.puffer();
        const qsizetype elotte = ki.size();
        // The first row after a closed statement starts a new INSERT and resets the batch size,
        // which therefore also counts the INSERT prefix.
        if (!m_nyitott) {
            ki += m_insert;
            m_koteg = 0;
            m_nyitott = true;
        } else {
            ki += ',';
        }
        ki += '(';
        for (size_t i = 0; i < m_oszlopok.size(); ++i) {
            if (i > 0)
                ki += ',';
            ertek(ki, m_oszlopok[i].fajta, ertekek[i], hosszak[i]);
        }
        ki += ')';
        // Kept as the lower bound of the next page when reading by key.
        if (m_kulcs >= 0)
            m_utolso_kulcs = kulcs_ertek(ertekek[m_kulcs], hosszak[m_kulcs]);
        m_koteg += ki.size() - elotte;
        // The statement is closed after the row that reaches 1 MiB; the next row opens a new one.
        if (m_koteg >= kKotegMeret) {
            ki += ";\n";
            m_nyitott = false;
        }
        // Checked after every row, so the buffer is written soon after it passes 4 MiB.
        m_ki.urit_ha_kell();
    }

    QVariant kulcs_ertek(const char* p, unsigned long n) const
    {
        // Turns the raw key into the value bound to the next page's placeholder: integer text
        // toLongLong cannot read, such as a decimal 1.50, stays text, binary keys stay bytes, and
        // other types become UTF-8 text.
        const QByteArray nyers(p, qsizetype(n));
        switch (m_oszlopok[size_t(m_kulcs)].fajta) {
        case Fajta::Lebego: return QVariant(QByteArray(nyers).toDouble());
        case Fajta::Szam: {
            bool ok = false;
            const qlonglong egesz = nyers.toLongLong(&ok);
            return ok ? QVariant(egesz) : QVariant(QString::fromLatin1(nyers));
        }
        case Fajta::Binaris: return QVariant(nyers);
        case Fajta::Szoveg: break;
        }
        return QVariant(QString::fromUtf8(nyers));
    }

    Connection& m_db;
    Kimenet& m_ki;
    std::vector<Oszlop> m_oszlopok;
    int m_kulcs = -1;
    QByteArray m_insert;
    bool m_nyitott = false;
    qsizetype m_koteg = 0; // bytes of the open INSERT
    QVariant m_utolso_kulcs;
};

} // namespace

DumpWriter::Summary DumpWriter::write(const QString& fajl)
{
    // With no database selected the name is empty, and the write stops before any file is created.
    const QString adatbazis = m_db.currentDatabase();
    if (adatbazis.isEmpty())
        throw Error(QStringLiteral("Nincs kiválasztott adatbázis."));
    Summary osszesites;
    Kimenet ki(fajl);
    ki.puffer() +=
        "-- Adatbázis-mentés: " + megjegyzesben(quoteIdentifier(adatbazis)) + "\n-- Készült: " +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss")).toUtf8() +
        "\n\n" + kFejlec;
    // TIMESTAMP values are written in UTC, as the script's header says.
    const QString zona = m_db.scalar(QStringLiteral("SELECT @@SESSION.time_zone")).toString();
    // The session's previous zone, read just above, is set back on both success and failure.
    m_db.exec(QStringLiteral("SET SESSION time_zone = '+00:00'"));
    try {
        platform::db::Transaction tx(m_db); // one consistent view of the InnoDB tables
        TablaIro iro(m_db, ki);
        for (const auto sor : m_db.select(QString::fromLatin1(kTablak))) {
            osszesites.rows += iro.tabla(sor.value(0).toString());
            ++osszesites.tables;
        }
        tx.commit();
    } catch (...) {
        // A failure to restore the zone here is ignored so the original exception propagates.
        try {
            m_db.exec(QStringLiteral("SET SESSION time_zone = ?"), {zona});
        } catch (...) {
        }
        throw;
    }
    m_db.exec(QStringLiteral("SET SESSION time_zone = ?"), {zona});
    // The file is finished only after the transaction commits and the zone is restored; if lezar
    // throws, the destructor of Kimenet deletes the file.
    osszesites.bytes = ki.lezar();
    return osszesites;
}

} // namespace platform::db
