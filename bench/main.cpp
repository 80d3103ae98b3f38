#include "platform/db/EmbeddedServer.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // reports paint their PDFs with fonts: a GUI application, without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir mappa;
    platform::db::EmbeddedServer::Options options;
    options.dataDir = mappa.filePath(QStringLiteral("data"));
    options.fastDurability = true;
    QString hiba;
    if (!platform::db::EmbeddedServer::start(options, &hiba)) {
        std::fprintf(stdout, "embedded server: %s\n", qPrintable(hiba));
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::db::EmbeddedServer::stop();
    return 0;
}
