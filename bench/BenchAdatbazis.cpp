/*
 * Hands every benchmark one shared connection, opened on first use: a fresh muhely_bench database
 * with the full schema. Close it before the embedded server stops.
 */
#include "BenchAdatbazis.h"

#include "shell/Adatbazis.h"
#include "shell/SemaFrissites.h"

namespace {

platform::db::Connection& kapcsolat()
{
    static platform::db::Connection db;
    return db;
}

} // namespace

platform::db::Connection& benchAdatbazis()
{
    platform::db::Connection& db = kapcsolat();
    if (!db.isOpen()) {
        db.open(platform::db::ConnectionParams{});
        // Dropping first gives each run empty tables, whatever an earlier run left behind.
        db.exec(QStringLiteral("DROP DATABASE IF EXISTS `muhely_bench`"));
        shell::Adatbazis::letrehozasHaHianyzik(db, QStringLiteral("muhely_bench"));
        shell::SemaFrissites(db).frissites();
    }
    return db;
}

void benchAdatbazisBezarasa()
{
    kapcsolat().close();
}
