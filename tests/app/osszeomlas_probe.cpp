// Runs the program's start-up in a folder, then one step, for the crash tests:
//   olvas <dir>                  start and print what the database holds
//   ir <dir> <text>              start, write a calendar note, then wait to be killed
//   visszatolt <dir> <script>    start, restore a backup script, then wait to be killed
//   frissit <dir>                start (the upgrade adds what is missing), then wait
//   eldob <dir>                  start, drop a lookup table and end cleanly
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedServer.h"
#include "shell/AdatbazisCsere.h"
#include "app/Inditas.h"
#include "shell/Naptar.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

void kiir(const QString& sor)
{
    std::fputs(qPrintable(sor + u'\n'), stdout);
    std::fflush(stdout);
}

[[noreturn]] void varakozas_a_leallitasra()
{
    kiir(QStringLiteral("KESZ"));
    for (;;)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const QString mod = a.value(1);
    platform::ui::setMessageHandler([](const platform::ui::Message& m) {
        kiir(QStringLiteral("UZENET ") + QString(m.text).replace(u'\r', QLatin1String("\\r")));
        return platform::ui::Answer::Ok;
    });
    int rc = 0;
    {
        platform::db::Connection db;
        kozos::Beallitasok b;
        app::Inditas inditas(db, b);
        const bool sikeres = inditas.letrehozas(a.value(2));
        kiir(QStringLiteral("SIKERES %1").arg(sikeres ? 1 : 0));
        if (!sikeres) {
            platform::ui::error(inditas.hibaUzenet()); // as the program's run ends
            return 1;
        }
        shell::Naptar naptar(db, b);
        naptar.betoltes();
        if (mod == QLatin1String("ir")) {
            naptar.informacioMentese(naptar.nap(0).id, a.value(3));
            varakozas_a_leallitasra();
        }
        if (mod == QLatin1String("visszatolt")) {
            shell::AdatbazisCsere(db).betoltes(a.value(3));
            varakozas_a_leallitasra();
        }
        if (mod == QLatin1String("frissit"))
            varakozas_a_leallitasra();
        if (mod == QLatin1String("eldob"))
            db.exec("DROP TABLE afakulcsok");
        kiir(QStringLiteral("ERTEK ") + naptar.nap(0).informacio);
        kiir(QStringLiteral("TABLAK %1").arg(db.tables().size()));
        kiir(QStringLiteral("ORSZAG ") + db.scalar("SELECT nev FROM orszagok WHERE id = 1").toString());
        if (db.tables().contains(QStringLiteral("afakulcsok"), Qt::CaseInsensitive))
            kiir(QStringLiteral("AFAKULCS %1").arg(db.scalar("SELECT COUNT(*) FROM afakulcsok").toInt()));
    }
    platform::db::EmbeddedServer::stop();
    return rc;
}
