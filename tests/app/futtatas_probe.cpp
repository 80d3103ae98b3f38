// Runs the program as `main` does in a folder, with the messages printed instead of shown.
#include "platform/db/EmbeddedServer.h"
#include "app/windows/Futtatas.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    platform::ui::setMessageHandler([&out](const platform::ui::Message& m) {
        QString text = m.text;
        out << "UZENET " << text.replace(u'\r', QLatin1String("\\r")) << '\n';
        out.flush();
        return platform::ui::Answer::Ok;
    });
    // A start that succeeds ends at once.
    QTimer::singleShot(0, &app, &QApplication::quit);
    const int rc = app::futtatas(QApplication::arguments().value(1));
    out << "KILEPES " << rc << '\n';
    out.flush();
    platform::db::EmbeddedServer::stop();
    return rc;
}
