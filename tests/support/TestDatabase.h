#pragma once

#include "platform/db/Connection.h"

#include <QString>

/// The embedded server's folder for this test program (started once by test_main).
QString testServerRoot();

/// A fresh database for one test: created with the program's initial schema (or empty),
/// selected on its own connection, dropped at the end.
class TestDatabase {
public:
    enum class Schema { Full, Empty };
    explicit TestDatabase(Schema schema = Schema::Full);
    ~TestDatabase();

    platform::db::Connection& db() { return m_db; }
    const QString& name() const { return m_name; }

    /// Runs the start-up schema upgrade too (the two lookup tables and new columns).
    void upgrade();

private:
    platform::db::Connection m_db;
    QString m_name;
};
