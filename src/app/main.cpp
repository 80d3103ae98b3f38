#include "db/EmbeddedServer.h"
#include "shell/windows/TFooldal.h"
#include "shell/windows/Tcimlap.h"
#include "shell/windows/UzenetAblak.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("muhely"));
    QApplication::setApplicationDisplayName(QStringLiteral("Műhely Ügyviteli Rendszer"));
    const QString munkakonyvtar = QDir::currentPath();

    auto* cimlap = new shell::Tcimlap(munkakonyvtar);
    cimlap->show();
    QApplication::processEvents();
    if (QStyle* stilus = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(stilus);
    shell::uzenetablakok_telepitese();

    int eredmeny = 0;
    {
        shell::TFooldal fooldal(munkakonyvtar);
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
