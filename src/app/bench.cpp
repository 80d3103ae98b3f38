// Speed measurements of the program's logic (start-up; more as the program grows).
// Usage: muhely_inditas_bench inditas <working dir>
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedServer.h"
#include "app/Inditas.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Exit code 2 means wrong arguments, 1 a failed start-up and 0 success.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args[1] != QLatin1String("inditas")) {
        out << "használat: muhely_inditas_bench inditas <munkakönyvtár>\n";
        return 2;
    }
    // Every message is printed and answered Ok, so no dialog waits for a user.
    platform::ui::setMessageHandler([&out](const platform::ui::Message& m) {
        out << "üzenet: " << m.text << '\n';
        return platform::ui::Answer::Ok;
    });
    int rc = 0;
    {
        QElapsedTimer timer;
        // The time covers all of `letrehozas`, connecting included.
        timer.start();
        platform::db::Connection db;
        kozos::Beallitasok b;
        app::Inditas inditas(db, b);
        const bool ok = inditas.letrehozas(args[2]);
        out << "indulás: " << timer.elapsed() << " ms (" << (ok ? "sikeres" : "sikertelen")
            << ")\n";
        rc = ok ? 0 : 1;
    }
    platform::db::EmbeddedServer::stop();
    return rc;
}
