/*
 * Gives each test its own database, named from the process id and a running counter so that tests
 * and test programs running side by side do not share one; a leftover database with that name is
 * dropped first.
 */
#include "support/TestDatabase.h"

#include "platform/db/SqlText.h"
#include "shell/Adatbazis.h"
#include "shell/SemaFrissites.h"

#include <QCoreApplication>

namespace {
int g_counter = 0;
}

TestDatabase::TestDatabase(Schema schema)
{
    m_name = QStringLiteral("teszt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
    m_db.open(platform::db::ConnectionParams{});
    m_db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(platform::db::quoteIdentifier(m_name)));
    // Full builds the schema through Adatbazis; Empty only creates the database with Hungarian
    // utf8mb4 collation and selects it.
    if (schema == Schema::Full) {
        shell::Adatbazis::letrehozasHaHianyzik(m_db, m_name);
    } else {
        m_db.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE "
                                 "utf8mb4_hungarian_ci")
                      .arg(platform::db::quoteIdentifier(m_name)));
        m_db.useDatabase(m_name);
    }
}

TestDatabase::~TestDatabase()
{
    // Errors are swallowed so that the destructor never throws.
    try {
        m_db.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(platform::db::quoteIdentifier(m_name)));
    } catch (...) {
    }
}

void TestDatabase::upgrade()
{
    shell::SemaFrissites(m_db).frissites();
}
