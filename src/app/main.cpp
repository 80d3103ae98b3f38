/*
 * Entry point: when BetoltoFolyamat::inditas returns an exit code, the process ends with it before
 * any Qt object exists. Otherwise the configured application runs from the current directory, and
 * the embedded server stops before the result is returned.
 */
#include "platform/db/EmbeddedServer.h"
#include "app/windows/AlkalmazasBeallitas.h"
#include "app/windows/Futtatas.h"
#include "shell/BetoltoFolyamat.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // The restore's child process runs nothing else.
    if (const auto kilepes = shell::BetoltoFolyamat::inditas(argc, argv))
        return *kilepes;
    QApplication app(argc, argv);
    app::alkalmazasBeallitasa(app);

    const int eredmeny = app::futtatas(QDir::currentPath());
    platform::db::EmbeddedServer::stop();
    return eredmeny;
}
