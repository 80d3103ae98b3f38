// Typing in a register's search box and filtering it, on a register of 50 000 rows: each
// step must answer well under 30 ms, as the grid asks for one page after it.
#include "BenchAdatbazis.h"

#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"
#include "masterdata/Torzsleirok.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSorok = 50000;
const char* const kNevek[] = {"Kiskunhalas", "Szeged", "Budapest", "Kecskemét", "Debrecen",
                              "Győr", "Pécs", "Miskolc", "Nyíregyháza", "Eger", "Sopron",
                              "Zalaegerszeg", "Ózd", "Csongrád", "Cegléd", "Baja"};

// The towns register filled once with 50 000 rows; the cursor lives as long as the run.
masterdata::Kurzor& varosok()
{
    static std::unique_ptr<masterdata::Kurzor> kurzor;
    if (!kurzor) {
        platform::db::Connection& db = benchAdatbazis();
        QRandomGenerator veletlen(4);
        for (int kezdet = 0; kezdet < kSorok; kezdet += 1000) {
            QStringList sorok;
            platform::db::Params p;
            for (int i = kezdet; i < kezdet + 1000; ++i) {
                sorok << QStringLiteral("(?, ?, ?)");
                p.push_back(QString::number(veletlen.bounded(1000, 999999)));
                p.push_back(QString::fromUtf8(kNevek[veletlen.bounded(16)]) + u' '
                            + QString::number(i));
                p.push_back(QStringLiteral("sor %1").arg(i));
            }
            db.exec(QStringLiteral("INSERT INTO varosok (KOD, NEV, INFORMACIO) VALUES ")
                        + sorok.join(u','),
                    p);
        }
        kurzor = std::make_unique<masterdata::Kurzor>(
            db, masterdata::torzsLeiro(masterdata::Torzs::Varosok));
    }
    return *kurzor;
}

// One page of the grid around the current row, as the window repaints after a key.
void lapOlvasas(masterdata::Kurzor& k)
{
    const int elso = std::max(k.index(), 0) / masterdata::RegisterModell::kLap;
    benchmark::DoNotOptimize(k.blokk(elso * masterdata::RegisterModell::kLap,
                                     masterdata::RegisterModell::kLap));
}

void BM_RegisterTypeAhead(benchmark::State& state)
{
    masterdata::Kurzor& k = varosok();
    const QStringList szovegek = {"k",   "ki",   "kis", "5",    "52",  "523", "sze",
                                  "deb", "győ", "ózd", "9",    "99",  "x",   "cs"};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.gepeles(szovegek[i++ % szovegek.size()]));
        lapOlvasas(k);
    }
}
BENCHMARK(BM_RegisterTypeAhead)->Unit(benchmark::kMillisecond);

void BM_RegisterFilter(benchmark::State& state)
{
    masterdata::Kurzor& k = varosok();
    k.szuroFeliratbol(QStringLiteral("Név"));
    const QStringList toredekek = {"halas", "szeged 1", "  pécs ", "ÓZD", "xyz"};
    int i = 0;
    for (auto _ : state) {
        k.szur(toredekek[i++ % toredekek.size()]);
        lapOlvasas(k);
    }
    k.szuroKi();
}
BENCHMARK(BM_RegisterFilter)->Unit(benchmark::kMillisecond);

// The worst case: a fragment that most rows contain.
void BM_RegisterFilterWide(benchmark::State& state)
{
    masterdata::Kurzor& k = varosok();
    k.szuroFeliratbol(QStringLiteral("Név"));
    for (auto _ : state) {
        k.szur(QStringLiteral("a"));
        lapOlvasas(k);
    }
    k.szuroKi();
}
BENCHMARK(BM_RegisterFilterWide)->Unit(benchmark::kMillisecond);

// Opening the window re-reads the view (the keys of all 50 000 rows) and shows a page.
void BM_RegisterOpen(benchmark::State& state)
{
    masterdata::Kurzor& k = varosok();
    for (auto _ : state) {
        k.frissit();
        lapOlvasas(k);
    }
}
BENCHMARK(BM_RegisterOpen)->Unit(benchmark::kMillisecond);

} // namespace
