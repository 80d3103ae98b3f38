/*
 * Wraps one MySQL/MariaDB client handle, embedded or remote, and turns query results into QVariant
 * rows. Each query method first builds the final text with bind, which hands bindParameters an
 * escaping function built on mysql_real_escape_string, then sends it through run, which throws
 * while no connection is open and renews the schema stamp for statements that may reshape tables.
 * select buffers and converts a whole result, forEachRawRow streams raw bytes, and exec discards
 * rows and reports affected rows. begin, commit and rollback share a depth counter, so nested
 * Transaction objects send one START TRANSACTION and one COMMIT.
 */
#include "platform/db/Connection.h"

#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>
#include <atomic>
#include <cctype>

#include <mysql.h>

namespace platform::db {

namespace {

// Charset number compared with a field's charsetnr to tell binary columns from text ones.
constexpr unsigned kBinaryCharset = 63;

// One counter for every connection, so no two stamps are ever equal.
std::atomic<quint64> lastSchemaStamp{0};

// Statements after which the tables seen through the connection may look different.
bool changesSchema(const QByteArray& sql)
{
    // Skips leading white space, then takes at most seven letters, enough to tell a six-letter
    // keyword from a longer word: createx yields CREATEX, not CREATE. Text that starts with a
    // comment gives an empty word and counts as no change.
    qsizetype start = 0;
    while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql.at(start))))
        ++start;
    qsizetype end = start;
    while (end < sql.size() && end - start < 7
           && std::isalpha(static_cast<unsigned char>(sql.at(end))))
        ++end;
    const QByteArray word = sql.mid(start, end - start).toUpper();
    return word == "ALTER" || word == "CREATE" || word == "DROP" || word == "RENAME"
           || word == "USE";
}

QVariant convert(const char* data, unsigned long length, const MYSQL_FIELD& field)
{
    // A NULL column, where data is null, becomes a null QVariant of the column's type, so callers
    // still see the type.
    switch (field.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        if (!data)
            return QVariant(QMetaType::fromType<qlonglong>());
        // Unsigned columns are parsed as unsigned before being held as qlonglong.
        if (field.flags & UNSIGNED_FLAG)
            return QVariant(qlonglong(QByteArray(data, qsizetype(length)).toULongLong()));
        return QVariant(QByteArray(data, qsizetype(length)).toLongLong());
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        if (!data)
            return QVariant(QMetaType::fromType<double>());
        return QVariant(QByteArray(data, qsizetype(length)).toDouble());
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE: {
        if (!data)
            return QVariant(QMetaType::fromType<QDate>());
        // Text that is not a valid date, such as an all-zero date, gives a null QDate rather than
        // an invalid one.
        const QDate d = QDate::fromString(QString::fromLatin1(data, qsizetype(length)),
                                          QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
    }
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: {
        if (!data)
            return QVariant(QMetaType::fromType<QDateTime>());
        // Only the first 19 characters are parsed, so fractional seconds are dropped.
        const QString text = QString::fromLatin1(data, qsizetype(length)).left(19);
        const QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDateTime>());
    }
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_STRING:
        // Only blob and variable-length columns with the binary charset come back as raw bytes;
        // fixed BINARY columns, typed MYSQL_TYPE_STRING, fall through and are decoded as UTF-8
        // text, like every type not listed, DECIMAL included.
        if (field.charsetnr == kBinaryCharset && field.type != MYSQL_TYPE_STRING) {
            if (!data)
                return QVariant(QMetaType::fromType<QByteArray>());
            return QVariant(QByteArray(data, qsizetype(length)));
        }
        [[fallthrough]];
    default:
        if (!data)
            return QVariant(QMetaType::fromType<QString>());
        return QVariant(QString::fromUtf8(data, qsizetype(length)));
    }
}

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::open(const ConnectionParams& params)
{
    // Closing first lets open be called again on the same object without leaking the earlier
    // handle, and zeroes the transaction depth.
    close();
    MYSQL* m = mysql_init(nullptr);
    if (!m)
        throw Error(QStringLiteral("Nincs elég memória az adatbázis-kapcsolathoz."));
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // LOAD DATA LOCAL would let the server ask this program for any file it can read.
    const unsigned int noLocalFiles = 0;
    mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
    const bool embedded = params.kind == ConnectionParams::Kind::Embedded;
    // The embedded kind passes null host, user and password and port 0 to mysql_real_connect.
    mysql_options(m, embedded ? MYSQL_OPT_USE_EMBEDDED_CONNECTION : MYSQL_OPT_USE_REMOTE_CONNECTION,
                  nullptr);
    const QByteArray host = params.host.toUtf8();
    const QByteArray user = params.user.toUtf8();
    const QByteArray password = params.password.toUtf8();
    if (!mysql_real_connect(m, embedded ? nullptr : host.constData(),
                            embedded ? nullptr : user.constData(),
                            embedded ? nullptr : password.constData(), nullptr,
                            embedded ? 0 : params.port, nullptr, 0)) {
        // Error text and code are taken before mysql_close frees the handle that holds them.
        const QString text = QString::fromUtf8(mysql_error(m));
        const unsigned code = mysql_errno(m);
        mysql_close(m);
        throw Error(text, code);
    }
    m_mysql = m;
    // A fresh stamp on each open, so a cache keyed on an earlier one is not reused after
    // reconnecting.
    renewSchemaStamp();
    run("SET NAMES utf8mb4 COLLATE utf8mb4_hungarian_ci");
    // useDatabase runs USE, which renews the stamp once more.
    if (!params.database.isEmpty())
        useDatabase(params.database);
}

void Connection::close()
{
    if (m_mysql) {
        mysql_close(m_mysql);
        m_mysql = nullptr;
    }
    // Reset even when no handle was open, so a depth never carries over to the next connection.
    m_transactionDepth = 0;
}

void Connection::fail(const QByteArray& sql)
{
    const QString text = QString::fromUtf8(mysql_error(m_mysql));
    // Only the first 300 bytes of the statement are added to the message.
    throw Error(text + QStringLiteral("\n[") + QString::fromUtf8(sql.left(300)) + u']',
                mysql_errno(m_mysql));
}

void Connection::run(const QByteArray& sql)
{
    if (!m_mysql)
        throw Error(QStringLiteral("Nincs adatbázis-kapcsolat."));
    // The stamp changes before the statement is sent, so it changes even when the statement then
    // fails.
    if (changesSchema(sql))
        renewSchemaStamp();
    if (mysql_real_query(m_mysql, sql.constData(), sql.size()) != 0)
        fail(sql);
}

QByteArray Connection::bind(const QString& sql, const Params& params)
{
    if (!m_mysql)
        throw Error(QStringLiteral("Nincs adatbázis-kapcsolat."));
    MYSQL* m = m_mysql;
    return bindParameters(sql, params, [m](const QByteArray& raw) {
        // mysql_real_escape_string can double every byte and adds a terminator, hence twice the
        // size plus one; the buffer is cut to the length it reports.
        QByteArray out(raw.size() * 2 + 1, Qt::Uninitialized);
        const unsigned long n = mysql_real_escape_string(m, out.data(), raw.constData(),
                                                         static_cast<unsigned long>(raw.size()));
        out.truncate(qsizetype(n));
        return out;
    });
}

Result Connection::select(const QString& sql, const Params& params)
{
    const QByteArray text = bind(sql, params);
    run(text);
    MYSQL_RES* res = mysql_store_result(m_mysql);
    // A null result with zero fields means the statement returns no rows and gives an empty
    // Result; with fields it means storing the result failed.
    if (!res) {
        if (mysql_field_count(m_mysql) != 0)
            fail(text);
        return {};
    }
    const unsigned fieldCount = mysql_num_fields(res);
    MYSQL_FIELD* fields = mysql_fetch_fields(res);
    QStringList names;
    names.reserve(fieldCount);
    for (unsigned i = 0; i < fieldCount; ++i)
        names << QString::fromUtf8(fields[i].name, fields[i].name_length);
    std::vector<QVector<QVariant>> rows;
    rows.reserve(size_t(mysql_num_rows(res)));
    while (MYSQL_ROW r = mysql_fetch_row(res)) {
        const unsigned long* lengths = mysql_fetch_lengths(res);
        QVector<QVariant> values;
        values.reserve(fieldCount);
        for (unsigned i = 0; i < fieldCount; ++i)
            values.push_back(convert(r[i], lengths[i], fields[i]));
        rows.push_back(std::move(values));
    }
    mysql_free_result(res);
    return Result(std::move(names), std::move(rows));
}

QVariant Connection::scalar(const QString& sql, const Params& params)
{
    const Result r = select(sql, params);
    // No row or no column gives a null QVariant rather than an exception.
    if (r.empty() || r.columnCount() == 0)
        return {};
    return r.at(0, 0);
}

quint64 Connection::exec(const QString& sql, const Params& params)
{
    const QByteArray text = bind(sql, params);
    run(text);
    // A statement that returned rows anyway: drain them so the connection stays usable.
    if (MYSQL_RES* res = mysql_store_result(m_mysql))
        mysql_free_result(res);
    const my_ulonglong n = mysql_affected_rows(m_mysql);
    // The all-ones value the client library returns on error is reported as 0 rows.
    return n == my_ulonglong(-1) ? 0 : quint64(n);
}

quint64 Connection::forEachRawRow(const QString& sql, const Params& params,
                                  const RawRowVisitor& visit)
{
    const QByteArray text = bind(sql, params);
    run(text);
    // mysql_use_result fetches rows one at a time from the server, so nothing else may run on the
    // connection until the result is freed.
    MYSQL_RES* res = mysql_use_result(m_mysql);
    if (!res) {
        if (mysql_field_count(m_mysql) != 0)
            fail(text);
        return 0;
    }
    quint64 rows = 0;
    try {
        while (MYSQL_ROW r = mysql_fetch_row(res)) {
            visit(r, mysql_fetch_lengths(res));
            ++rows;
        }
    } catch (...) {
        mysql_free_result(res); // reads the rest, so the connection stays usable
        throw;
    }
    // mysql_fetch_row returns null both at the end and on a read error, so the error number tells
    // a cut-off read from a complete one; the error is copied before the result is freed.
    if (mysql_errno(m_mysql) != 0) {
        const Error error(QString::fromUtf8(mysql_error(m_mysql)), mysql_errno(m_mysql));
        mysql_free_result(res);
        throw error;
    }
    mysql_free_result(res);
    return rows;
}

void Connection::execScript(const QByteArray& statement)
{
    // A script's statements may begin with comments, so none is taken for a plain one.
    renewSchemaStamp();
    run(statement);
    if (MYSQL_RES* res = mysql_store_result(m_mysql))
        mysql_free_result(res);
}

quint64 Connection::lastInsertId() const
{
    return m_mysql ? quint64(mysql_insert_id(m_mysql)) : 0;
}

void Connection::useDatabase(const QString& name)
{
    // The name goes through quoteIdentifier, and the USE keyword makes run renew the schema stamp.
    exec(QStringLiteral("USE ") + quoteIdentifier(name));
}

void Connection::renewSchemaStamp()
{
    // Pre-incrementing the shared atomic gives each call a distinct value of at least 1, across
    // all connections.
    m_schemaStamp = ++lastSchemaStamp;
}

QString Connection::currentDatabase()
{
    return scalar(QStringLiteral("SELECT DATABASE()")).toString();
}

QStringList Connection::tables()
{
    QStringList names;
    const Result r = select(QStringLiteral("SHOW TABLES"));
    for (const Row row : r)
        names << row.value(0).toString();
    return names;
}

QStringList Connection::columns(const QString& table)
{
    QStringList names;
    // The table name is lowercased before the lookup; a missing table gives no rows and so an
    // empty list.
    const Result r = select(QStringLiteral(
                                "SELECT COLUMN_NAME FROM information_schema.COLUMNS "
                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                                "ORDER BY ORDINAL_POSITION"),
                            {table.toLower()});
    for (const Row row : r)
        names << row.value(0).toString();
    return names;
}

bool Connection::hasColumn(const QString& table, const QString& column)
{
    return columns(table).contains(column, Qt::CaseInsensitive);
}

bool Connection::hasTable(const QString& table)
{
    return tables().contains(table, Qt::CaseInsensitive);
}

void Connection::begin()
{
    // Only the outermost begin sends START TRANSACTION: begin, begin, commit, commit sends one
    // START TRANSACTION and, at the last commit, one COMMIT.
    if (m_transactionDepth++ == 0)
        run("START TRANSACTION");
}

void Connection::commit()
{
    // A commit with no matching begin throws instead of sending COMMIT.
    if (m_transactionDepth == 0)
        throw Error(QStringLiteral("Nincs nyitott tranzakció."));
    if (--m_transactionDepth == 0)
        run("COMMIT");
}

void Connection::rollback()
{
    if (m_transactionDepth == 0)
        return;
    // Rollback from any depth drops straight to zero and undoes the whole outer transaction, so a
    // later commit from an enclosing scope throws for lack of an open transaction.
    m_transactionDepth = 0;
    run("ROLLBACK");
}

} // namespace platform::db
