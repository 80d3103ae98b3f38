// Starts the program as main() does, in the folder given, and prints what the user would see:
//   UZENET <text>   each message shown
//   FOABLAK 0|1     whether main() would show the main window (it does only after a good start)
//   LATHATO <n>     windows visible at that moment
// With "tart" as the second argument a good start holds the folder until stdin closes.
#include "platform/db/EmbeddedServer.h"
#include "app/windows/Fooldal.h"
#include "platform/ui/Messages.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void kiir(const QString& sor)
{
    std::fputs(qPrintable(sor + u'\n'), stdout);
    std::fflush(stdout);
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
    int rc = 1;
    {
        app::Fooldal fooldal(a.value(1));
        const bool foablak = fooldal.beallitasok().sikeres_indulas;
        int lathato = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            lathato += w->isVisible() ? 1 : 0;
        kiir(QStringLiteral("FOABLAK %1").arg(foablak ? 1 : 0));
        kiir(QStringLiteral("LATHATO %1").arg(lathato));
        if (foablak && a.value(2) == QLatin1String("tart")) {
            std::string sor;
            while (std::getline(std::cin, sor)) {
            }
        }
        rc = foablak ? 0 : 1;
    }
    platform::db::EmbeddedServer::stop();
    return rc;
}
