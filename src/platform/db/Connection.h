#pragma once

#include "platform/db/Result.h"
#include "platform/db/SqlText.h"

#include <QString>
#include <QStringList>

#include <functional>

struct st_mysql;

namespace platform::db {

/// Where a connection goes: the in-process embedded server (the default) or a MariaDB/MySQL server.
struct ConnectionParams {
    enum class Kind { Embedded, Remote };
    Kind kind = Kind::Embedded;
    QString host;
    unsigned port = 3306;
    QString user;
    QString password;
    QString database; ///< selected after connecting when not empty
};

/// One database connection. Every value reaches the server through `?` placeholders
/// (see bindParameters); identifiers come only from the program's fixed lists.
/// Failures throw Error.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connects; the embedded server must be running for Kind::Embedded.
    void open(const ConnectionParams& params);
    void close();
    bool isOpen() const { return m_mysql != nullptr; }

    /// Runs a statement that returns rows.
    Result select(const QString& sql, const Params& params = {});
    /// First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    /// Runs a statement without rows; returns the number of affected rows.
    quint64 exec(const QString& sql, const Params& params = {});
    quint64 lastInsertId() const;

    /// Raw values of one row: `values[i]` points to `lengths[i]` bytes as the server sent
    /// them, or is null for NULL.
    using RawRowVisitor =
        std::function<void(const char* const* values, const unsigned long* lengths)>;
    /// Runs a statement and hands each row to `visit` as it is read (mysql_use_result),
    /// without converting or keeping it: for reading large tables. `visit` must not use this
    /// connection. Returns the number of rows.
    quint64 forEachRawRow(const QString& sql, const Params& params, const RawRowVisitor& visit);
    /// Runs one statement of an SQL script exactly as it stands, without placeholders: only
    /// for scripts the program wrote itself (restoring its own backup), never for user text.
    void execScript(const QByteArray& statement);

    /// Selects the default database.
    void useDatabase(const QString& name);
    QString currentDatabase();
    QStringList tables();
    /// Column names of a table (empty when the table is missing).
    QStringList columns(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    bool hasTable(const QString& table);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_transactionDepth > 0; }

    /// Changes whenever what the connection sees of the schema may have changed: it was
    /// opened, chose another database, or ran a statement that creates, alters, renames or
    /// drops. Never the same for two connections, so a cache of table layouts can be keyed by it.
    quint64 schemaStamp() const { return m_schemaStamp; }

private:
    friend class Transaction;
    void run(const QByteArray& sql);
    [[noreturn]] void fail(const QByteArray& sql);
    QByteArray bind(const QString& sql, const Params& params);

    st_mysql* m_mysql = nullptr;
    int m_transactionDepth = 0;
    quint64 m_schemaStamp = 0;
    void renewSchemaStamp();
};

/// Scope transaction: rolls back in its destructor unless committed.
class Transaction {
public:
    explicit Transaction(Connection& db) : m_db(db) { m_db.begin(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        m_db.commit();
        m_done = true;
    }

private:
    Connection& m_db;
    bool m_done = false;
};

} // namespace platform::db
