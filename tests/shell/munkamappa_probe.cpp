// Runs the program as main() does, in the folder given, and prints what the user would see:
//   UZENET <text>   each message shown
//   FOABLAK 0|1     whether the main window came (only a good start reaches the event loop)
//   LATHATO <n>     windows visible at that moment
// With "tart" as the second argument a good start holds the folder until stdin closes.
#include "platform/db/EmbeddedServer.h"
#include "app/windows/Futtatas.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void kiir(const QString& sor)
{
    std::fputs(qPrintable(sor + u'\n'), stdout);
    std::fflush(stdout);
}

void allapot(bool foablak)
{
    int lathato = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        lathato += w->isVisible() ? 1 : 0;
    kiir(QStringLiteral("FOABLAK %1").arg(foablak ? 1 : 0));
    kiir(QStringLiteral("LATHATO %1").arg(lathato));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    platform::ui::setMessageHandler([](const platform::ui::Message& m) {
        kiir(QStringLiteral("UZENET ") + QString(m.text).replace(u'\r', QLatin1String("\\r")));
        return platform::ui::Answer::Ok;
    });
    bool foablak = false;
    // Only a good start reaches the event loop; the start-up's own processEvents must not count.
    QTimer figyelo;
    figyelo.setInterval(20);
    QObject::connect(&figyelo, &QTimer::timeout, &app, [&] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        figyelo.stop();
        foablak = true;
        allapot(true);
        if (a.value(2) == QLatin1String("tart")) {
            std::string sor;
            while (std::getline(std::cin, sor)) {
            }
        }
        QApplication::quit();
    });
    figyelo.start();
    const int rc = app::futtatas(a.value(1));
    if (!foablak)
        allapot(false);
    platform::db::EmbeddedServer::stop();
    return rc;
}
