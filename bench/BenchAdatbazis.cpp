#include "BenchAdatbazis.h"

#include "shell/Adatbazis.h"
#include "shell/SemaFrissites.h"

platform::db::Connection& benchAdatbazis()
{
    static platform::db::Connection db;
    if (!db.isOpen()) {
        db.open(platform::db::ConnectionParams{});
        db.exec(QStringLiteral("DROP DATABASE IF EXISTS `muhely_bench`"));
        shell::Adatbazis::letrehozasHaHianyzik(db, QStringLiteral("muhely_bench"));
        shell::SemaFrissites(db).frissites();
    }
    return db;
}
