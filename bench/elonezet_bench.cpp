// The first print preview of a day: a work sheet's preview in a fresh process with an empty
// home folder, as a new user opens it (goal under 2 s). Built twice: into muhely_bench, which
// times the child program once per iteration, and as that child (ELONEZET_GYERMEK), which
// starts a widget application, lays out a work sheet and shows its preview until its pages
// are painted.
#include "documents/MunkalapNyomtatvany.h"
#include "kozos/Beallitasok.h"
#include "platform/db/Result.h"

#ifdef ELONEZET_GYERMEK

#include "platform/ui/ReportPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>

namespace {

documents::NyomtatasiAdatok munkalap()
{
    documents::NyomtatasiAdatok a;
    a.fej.kod = QStringLiteral("2026-00001");
    a.fej.avkod = QStringLiteral("00001");
    a.fej.rendszam = QStringLiteral("ABC-123");
    a.fej.fizmod = QStringLiteral("Készpénz");
    a.fej.datum = a.fej.teljDat = a.fej.fizHat = QDate(2026, 3, 5);
    a.fej.hibaleiras = QStringLiteral("Fékbetét csere, olajcsere, őszi átvizsgálás");
    a.partner = platform::db::Result(
        {QStringLiteral("NEV1"), QStringLiteral("IRSZAM"), QStringLiteral("VAROS"),
         QStringLiteral("CIM")},
        {{QStringLiteral("Szabó Péter"), QStringLiteral("6500"), QStringLiteral("Baja"),
          QStringLiteral("Fő utca 1.")}});
    std::vector<QVector<QVariant>> sorok;
    for (int i = 0; i < 12; ++i) {
        const double keszlet = 1 + i % 3, egysegar = 1500 + 250 * i;
        sorok.push_back({QStringLiteral("C%1").arg(i, 4, 10, QChar(u'0')),
                         QStringLiteral("Alkatrész vagy munka %1 – őrlő, űrítő").arg(i), 27,
                         keszlet, QStringLiteral("db"), egysegar, keszlet * egysegar});
        a.fej.szamlft += keszlet * egysegar;
    }
    a.fej.afaErtek = a.fej.szamlft * 0.27;
    a.tetelek = platform::db::Result(
        {QStringLiteral("CIKKSZAM"), QStringLiteral("NEV"), QStringLiteral("afa"),
         QStringLiteral("KESZLET"), QStringLiteral("MEGYSEG"), QStringLiteral("EGYSEGAR"),
         QStringLiteral("ertek")},
        std::move(sorok));
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kozos::Beallitasok b;
    b.sajat_nev = QStringLiteral("Fürge Szerviz Bt.");
    b.sajat_irszam_varos = QStringLiteral("6000 Kecskemét");
    b.sajat_cim = QStringLiteral("Műhely köz 3.");
    platform::ui::ReportPreview elonezet(documents::MunkalapNyomtatvany(b, munkalap()).keszit(),
                                         QStringLiteral("fit"));
    elonezet.show();
    // the preview paints its pages when it is first shown
    QElapsedTimer ido;
    ido.start();
    while (elonezet.previewWidget()->pageCount() == 0 && ido.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return elonezet.previewWidget()->pageCount() > 0 ? 0 : 1;
}

#else

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_FirstWorkSheetPreview(benchmark::State& state)
{
    const QString gyermek =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("muhely_elonezet"));
    for (auto _ : state) {
        state.PauseTiming();
        // a new user: an empty home folder, so no font, style or printer cache of earlier runs
        QTemporaryDir otthon;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), otthon.path());
        for (const char* v : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.remove(QString::fromLatin1(v));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(otthon.path());
        p.setProgram(gyermek);
        state.ResumeTiming();

        p.start();
        const bool kesz = p.waitForFinished(120000);

        if (!kesz || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            const QString hiba = p.errorString() + u' '
                                 + QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            state.SkipWithError(qPrintable(QStringLiteral("the preview did not open: ") + hiba));
            break;
        }
    }
}
BENCHMARK(BM_FirstWorkSheetPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#endif
