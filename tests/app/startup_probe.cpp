// Runs one whole start-up of the program's logic in a folder and prints what happened;
// a statement given after the folder runs at the end (to spoil the database for a test).
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedServer.h"
#include "app/Inditas.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Each message the start-up shows is printed as one UZENET line and answered Ok; carriage
    // returns are written as the two characters \r so a message stays on one line.
    platform::ui::setMessageHandler([&out](const platform::ui::Message& m) {
        QString text = m.text;
        out << "UZENET " << text.replace(u'\r', QLatin1String("\\r")) << '\n';
        return platform::ui::Answer::Ok;
    });
    int rc = 0;
    {
        platform::db::Connection db;
        kozos::Beallitasok b;
        app::Inditas inditas(db, b);
        inditas.letrehozas(QCoreApplication::arguments().value(1));
        const bool tovabb = inditas.aktivalas();
        // Success here needs both the start-up flag and the activation; the result of letrehozas
        // itself is not used.
        out << "SIKERES " << (b.sikeres_indulas && tovabb ? 1 : 0) << '\n';
        if (db.isOpen()) {
            out << "SZERKEZET ";
            for (const QString& t : db.tables())
                out << db.select("SHOW CREATE TABLE `" + t + "`").at(0, 1).toString() << '\n';
            out << "SOROK " << db.scalar("SELECT COUNT(*) FROM `system`").toInt() << ' '
                << db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt() << '\n';
            out << "TARTALOM";
            for (const QString& t : db.tables())
                out << ' ' << t << '=' << db.select("CHECKSUM TABLE `" + t + "`").at(0, 1).toString();
            out << '\n';
            // The optional statement runs only after all output, so what was printed is the state
            // before it.
            if (const QString sql = QCoreApplication::arguments().value(2); !sql.isEmpty())
                db.exec(sql);
        }
        rc = b.sikeres_indulas ? 0 : 1;
    }
    out.flush();
    // Runs after the block, so the connection is destroyed before the server stops.
    platform::db::EmbeddedServer::stop();
    return rc;
}
