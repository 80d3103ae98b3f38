#include "platform/db/EmbeddedServer.h"
#include "app/windows/Futtatas.h"
#include "app/MagyarNyelv.h"
#include "kozos/windows/UzenetAblak.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("muhely"));
    QApplication::setApplicationDisplayName(QStringLiteral("Műhely Ügyviteli Rendszer"));
    app::magyarNyelvBeallitasa();
    kozos::uzenetablakokTelepitese();

    const int eredmeny = app::futtatas(QDir::currentPath());
    platform::db::EmbeddedServer::stop();
    return eredmeny;
}
