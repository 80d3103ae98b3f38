#include "platform/db/EmbeddedServer.h"
#include "app/windows/Fooldal.h"
#include "app/windows/Cimlap.h"
#include "app/MagyarNyelv.h"
#include "kozos/windows/UzenetAblak.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("muhely"));
    QApplication::setApplicationDisplayName(QStringLiteral("Műhely Ügyviteli Rendszer"));
    app::magyarNyelvBeallitasa();
    const QString munkakonyvtar = QDir::currentPath();

    auto* cimlap = new app::Cimlap(munkakonyvtar);
    cimlap->show();
    QApplication::processEvents();
    if (QStyle* stilus = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stilus);
    kozos::uzenetablakokTelepitese();

    int eredmeny = 0;
    {
        app::Fooldal fooldal(munkakonyvtar);
        delete cimlap;
        // The start-up has said what went wrong; nothing may be written after it.
        if (fooldal.beallitasok().sikeres_indulas) {
            fooldal.show();
            eredmeny = QApplication::exec();
        } else {
            eredmeny = 1;
        }
    }
    platform::db::EmbeddedServer::stop();
    return eredmeny;
}
