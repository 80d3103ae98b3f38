#include "BenchAdatbazis.h"

#include "platform/db/EmbeddedServer.h"
#include "shell/BetoltoFolyamat.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>

namespace {

// The console report, remembering whether a benchmark stopped with an error: the program
// then fails, so the suite's run of every benchmark fails with it.
class HibafigyeloRiport : public benchmark::ConsoleReporter {
public:
    // colours only on a terminal, as the library's own report does by default
    HibafigyeloRiport() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& futasok) override
    {
        for (const Run& f : futasok)
            m_hiba = m_hiba || f.error_occurred;
        ConsoleReporter::ReportRuns(futasok);
    }
    bool hiba() const { return m_hiba; }

private:
    bool m_hiba = false;
};

} // namespace

int main(int argc, char** argv)
{
    // The restore under measurement starts this program again as its child process.
    if (const auto kilepes = shell::BetoltoFolyamat::inditas(argc, argv))
        return *kilepes;
    // reports paint their PDFs with fonts: a GUI application, without a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir mappa;
    platform::db::EmbeddedServer::Options options;
    options.dataDir = mappa.filePath(QStringLiteral("data"));
    options.fastDurability = true;
    QString hiba;
    if (!platform::db::EmbeddedServer::start(options, &hiba)) {
        std::fprintf(stdout, "embedded server: %s\n", qPrintable(hiba));
        return 2;
    }
    HibafigyeloRiport riport;
    const size_t futott = benchmark::RunSpecifiedBenchmarks(&riport);
    benchmark::Shutdown();
    benchAdatbazisBezarasa();
    platform::db::EmbeddedServer::stop();
    return riport.hiba() || futott == 0 ? 1 : 0;
}
