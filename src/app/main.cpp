#include "platform/db/EmbeddedServer.h"
#include "app/windows/Futtatas.h"
#include "shell/BetoltoFolyamat.h"
#include "app/MagyarNyelv.h"
#include "kozos/windows/UzenetAblak.h"
#include "platform/ui/ButtonEnter.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // The restore's child process runs nothing else.
    if (const auto kilepes = shell::BetoltoFolyamat::inditas(argc, argv))
        return *kilepes;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("muhely"));
    QApplication::setApplicationDisplayName(QStringLiteral("Műhely Ügyviteli Rendszer"));
    platform::ui::pressFocusedButtonsOnEnter(app);
    app::magyarNyelvBeallitasa();
    kozos::uzenetablakokTelepitese();

    const int eredmeny = app::futtatas(QDir::currentPath());
    platform::db::EmbeddedServer::stop();
    return eredmeny;
}
