/*
 * Fills every table of a database with three test rows, fingerprints each table so that two
 * databases can be compared, lists databases by name prefix and writes zip archives for the backup
 * and restore tests. mindenTablabaSorok reads each table's column metadata through kOszlopok and
 * builds one parameterised INSERT per row, taking the values from ertek and szoveg.
 * adatbazis_allapot turns each table into one text made of its CREATE TABLE statement, row count,
 * server checksum and a SHA-256 of its rows. zip_keszites writes the entries with libzip and can
 * flag one of them as a symbolic link.
 */
#include "support/MentesMinta.h"

#include "platform/db/SqlText.h"

#include <QCryptographicHash>
#include <QFile>

#include <zip.h>

#include <sys/stat.h>

using platform::db::Connection;
using platform::db::quoteIdentifier;

namespace {

// One result row per column of the table bound to the single placeholder, in the current database
// and in declared column order.
constexpr auto kOszlopok =
    "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, "
    "NUMERIC_SCALE, EXTRA FROM information_schema.COLUMNS "
    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION";

// Variant 0 holds quotes, a backslash, SQL comment markers, a line break and a tab; any other
// variant holds accented capitals, a euro sign, comment markers, backticks and CRLF. Above 60000
// the base is repeated 4000 times before cutting; otherwise the result is at most the base length,
// so hossz 10 keeps its first 10 characters.
QString szoveg(int valtozat, qlonglong hossz)
{
    const QString alap =
        valtozat == 0 ? QStringLiteral("Árvíztűrő tükörfúrógép 'ő' \"ű\" \\ ; -- #\nÚj sor\t")
                      : QStringLiteral("ÖÜÓŐÚÉÁŰÍ öüóőúéáűí € /* */ `x`\r\n");
    QString s = alap;
    if (hossz > 60000) // long texts: well past one INSERT batch
        s = alap.repeated(4000);
    return s.left(int(qMin<qlonglong>(hossz, s.size())));
}

// Chooses a value from the column's metadata and the row number: row 0 gets the extreme case,
// other rows an ordinary one.
QVariant ertek(const platform::db::Row& o, int sor)
{
    const QString tipus = o.text("DATA_TYPE").toLower();
    const bool elojel_nelkul = o.text("COLUMN_TYPE").contains("unsigned");
    // the extremes of each integer type, then an ordinary value
    struct Hatar {
        const char* tipus;
        qlonglong legkisebb;
        quint64 legnagyobb;
    };
    // Types are compared exactly, so "int" does not match "bigint". Row 0 of a signed column gets
    // the minimum, of an unsigned column the maximum; rows 1 and 2 get 7.
    static const Hatar hatarok[] = {{"tinyint", -128, 255},
                                    {"smallint", -32768, 65535},
                                    {"mediumint", -8388608, 16777215},
                                    {"int", -2147483648LL, 4294967295ULL},
                                    {"bigint", -9007199254740993LL, 18446744073709551615ULL}};
    for (const Hatar& h : hatarok) {
        if (tipus == h.tipus) {
            if (sor != 0)
                return 7;
            return elojel_nelkul ? QVariant(h.legnagyobb) : QVariant(h.legkisebb);
        }
    }
    if (tipus == "decimal") {
        const int p = o.value("NUMERIC_PRECISION").toInt();
        const int s = o.value("NUMERIC_SCALE").toInt();
        // Row 0 gets the negative with p-s nines and s sevens after the point, so DECIMAL(5,2)
        // gives "-999.77"; other rows get "0".
        QString d = QString(p - s, u'9');
        if (s > 0)
            d += u'.' + QString(s, u'7');
        return sor == 0 ? QVariant(u'-' + d) : QVariant(QStringLiteral("0"));
    }
    if (tipus == "double" || tipus == "float") {
        // Cycles by sor % 3: row 0 gets 0.1+0.2, row 1 gets -1234.5678, row 2 gets 1e-300.
        static const double ertekek[] = {0.1 + 0.2, -1234.5678, 1e-300};
        return ertekek[sor % 3];
    }
    if (tipus == "date")
        return sor == 0 ? QStringLiteral("2021-08-26") : QStringLiteral("0000-00-00");
    if (tipus == "datetime" || tipus == "timestamp")
        return sor == 0 ? QStringLiteral("2021-08-26 15:30:59")
                        : QStringLiteral("1999-12-31 23:59:59");
    // Every byte value 0..255; row 0 repeats them 200 times, giving 51200 bytes.
    if (tipus.contains("blob") || tipus.contains("binary")) {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b += char(i);
        return sor == 0 ? b.repeated(200) : b;
    }
    // Any type not matched above is filled as text, cut to the column's character length.
    const qlonglong hossz = o.value("CHARACTER_MAXIMUM_LENGTH").toLongLong();
    if (tipus == "text")
        return szoveg(sor, 20000); // 64 KB of bytes at most; ő takes two
    return szoveg(sor, hossz);
}

} // namespace

// Three INSERTs per table: row 0 fills every non-generated column with extremes, row 1 sets only
// the auto_increment column, and row 2 gets ordinary values.
void mindenTablabaSorok(Connection& db)
{
    for (const QString& tabla : db.tables()) {
        const auto oszlopok = db.select(kOszlopok, {tabla});
        // Holds the current maximum of the auto_increment column, or 0 for an empty table, so the
        // new keys never clash with existing rows.
        qlonglong alap = 0; // past the rows the schema brings
        for (const auto o : oszlopok) {
            if (o.text("EXTRA").contains("auto_increment"))
                alap = db.scalar("SELECT COALESCE(MAX(" + quoteIdentifier(o.text("COLUMN_NAME")) +
                                 "), 0) FROM " + quoteIdentifier(tabla))
                           .toLongLong();
        }
        for (int sor = 0; sor < 3; ++sor) {
            QStringList nevek;
            QStringList helyek;
            platform::db::Params ertekek;
            for (const auto o : oszlopok) {
                if (o.text("EXTRA").contains("auto_increment")) {
                    nevek << quoteIdentifier(o.text("COLUMN_NAME"));
                    helyek << "?";
                    // With a maximum of 5 the keys are 105, 106 and 1005, leaving a gap before row
                    // 2.
                    ertekek.push_back(alap + (sor == 2 ? 1000 : 100 + sor));
                    continue;
                }
                // all NULL; generated columns are computed by the server
                if (sor == 1 || o.text("EXTRA").contains("GENERATED", Qt::CaseInsensitive))
                    continue;
                nevek << quoteIdentifier(o.text("COLUMN_NAME"));
                helyek << "?";
                ertekek.push_back(ertek(o, sor));
            }
            db.exec("INSERT INTO " + quoteIdentifier(tabla) + " (" + nevek.join(',') +
                        ") VALUES (" + helyek.join(',') + ")",
                    ertekek);
        }
    }
}

QMap<QString, QString> adatbazis_allapot(Connection& db)
{
    QMap<QString, QString> allapot;
    for (const QString& tabla : db.tables()) {
        const QString q = quoteIdentifier(tabla);
        // Column 1 of the single result row holds the CREATE TABLE text, and likewise the checksum
        // below.
        const QString letrehozas = db.select("SHOW CREATE TABLE " + q).at(0, 1).toString();
        const QString osszeg = db.select("CHECKSUM TABLE " + q + " EXTENDED").at(0, 1).toString();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const int oszlopok = int(db.columns(tabla).size());
        QStringList rend;
        // ORDER BY 1,2,...,n sorts on every column position in turn, so the rows are hashed in a
        // fixed order.
        for (int i = 1; i <= oszlopok; ++i)
            rend << QString::number(i);
        int sorok = 0;
        db.forEachRawRow("SELECT * FROM " + q + " ORDER BY " + rend.join(','), {},
                         [&](const char* const* v, const unsigned long* h) {
                             ++sorok;
                             for (int i = 0; i < oszlopok; ++i) {
                                 // Each field adds a NULL/value marker, its length and then its
                                 // bytes, so NULL and an empty string, or a byte moved across a
                                 // field boundary, give different hashes.
                                 hash.addData(v[i] ? QByteArrayView("v") : QByteArrayView("n"));
                                 hash.addData(QByteArray::number(qulonglong(h[i])));
                                 if (v[i])
                                     hash.addData(QByteArrayView(v[i], qsizetype(h[i])));
                             }
                         });
        allapot.insert(tabla, letrehozas + "\n" + QString::number(sorok) + "\n" + osszeg + "\n" +
                                  QString::fromLatin1(hash.result().toHex()));
    }
    return allapot;
}

QStringList adatbazisok(Connection& db, const QString& elotag)
{
    QStringList nevek;
    // The prefix passes through likeEscape before % is appended, so names are matched by their
    // beginning.
    for (const auto sor : db.select("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                                    "WHERE SCHEMA_NAME LIKE ?",
                                    {platform::db::likeEscape(elotag) + "%"}))
        nevek << sor.value(0).toString();
    return nevek;
}

// Removes any file already at the path, then creates the archive; throws std::runtime_error when
// opening or writing it fails.
void zip_keszites(const QString& utvonal, const QList<QPair<QString, QByteArray>>& bejegyzesek,
                  const QString& link)
{
    QFile::remove(utvonal);
    int hiba = 0;
    zip_t* za = zip_open(QFile::encodeName(utvonal).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    if (!za)
        throw std::runtime_error("zip_open");
    for (const auto& [nev, tartalom] : bejegyzesek) {
        // libzip reads the buffer at zip_close, while `bejegyzesek` still lives
        zip_source_t* forras =
            zip_source_buffer(za, tartalom.constData(), zip_uint64_t(tartalom.size()), 0);
        const zip_int64_t i = zip_file_add(za, nev.toUtf8().constData(), forras, ZIP_FL_ENC_UTF_8);
        // The Unix mode goes in the upper 16 bits of the external attributes; S_IFLNK with 0777
        // marks the entry as a symbolic link for readers that honour these bits.
        if (nev == link)
            zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The entries are only read and written here, so a failure in any of them shows up as this
    // error.
    if (zip_close(za) != 0)
        throw std::runtime_error("zip_close");
}
