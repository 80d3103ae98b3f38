// The parts and labour catalogue with 50 000 parts and 20 000 labour items: typing in its
// search boxes (each of the four columns of the parts, the three of the labour) and the
// labour grid following the parts cursor must each answer well under 30 ms.
#include "BenchAdatbazis.h"

#include "masterdata/KatalogusLeirok.h"
#include "masterdata/Kurzor.h"
#include "masterdata/RegisterModell.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Row counts of the two tables; the labour rows link only to part codes in the range 00001 to
// 49999.
constexpr int kCikkek = 50000;
constexpr int kMunkak = 20000;
// Part names picked at random; keep the bounded(12) below equal to the entry count.
const char* const kNevek[] = {"Olajszűrő", "Levegőszűrő", "Fékbetét", "Féktárcsa",
                              "Gyújtógyertya", "Ablaktörlő", "Izzó", "Ékszíj",
                              "Vízpumpa", "Lengéscsillapító", "Kuplungtárcsa", "Akkumulátor"};

// Inserts darab rows as multi-row INSERTs of at most 1000 rows each. sor must append exactly
// oszlopok parameters per row. For example, 50 000 parts take 50 statements.
void toltes(platform::db::Connection& db, const QString& eleje, int darab, int oszlopok,
            const std::function<void(int, platform::db::Params&)>& sor)
{
    // The placeholder group of one row; six columns give "(?,?,?,?,?,?)".
    const QString hely = QStringLiteral("(") + QStringList(oszlopok, QStringLiteral("?"))
                                                   .join(u',')
                         + u')';
    for (int kezdet = 0; kezdet < darab; kezdet += 1000) {
        QStringList sorok;
        platform::db::Params p;
        // std::min keeps the last batch short when darab is not a multiple of 1000.
        for (int i = kezdet; i < std::min(kezdet + 1000, darab); ++i) {
            sorok << hely;
            sor(i, p);
        }
        db.exec(eleje + sorok.join(u','), p);
    }
}

// The parts and labour cursors, static for the whole run and shared by every benchmark below.
struct Katalogus {
    std::unique_ptr<masterdata::Kurzor> cikkek;
    std::unique_ptr<masterdata::Kurzor> munkak;
};

Katalogus& katalogus()
{
    static Katalogus k;
    // A null parts cursor means the tables are not filled yet, so filling happens once per run.
    // The fixed seed gives the same data each run.
    if (!k.cikkek) {
        platform::db::Connection& db = benchAdatbazis();
        QRandomGenerator veletlen(6);
        toltes(db,
               QStringLiteral("INSERT INTO cikktorzs (KOD, NEV, AFA, ELADAR, VONALKOD, GYARIKOD) "
                              "VALUES "),
               kCikkek, 6, [&](int i, platform::db::Params& p) {
                   // Codes 00001 to 50000, zero-padded to five digits so that they sort as text.
                   p.push_back(QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')));
                   p.push_back(QString::fromUtf8(kNevek[veletlen.bounded(12)]) + u' '
                               + QString::number(i));
                   p.push_back(QStringLiteral("27"));
                   p.push_back(double(veletlen.bounded(100, 90000)));
                   // Barcodes from 5990000000000 to 5990009999998, so "599000000123" matches as a
                   // prefix.
                   p.push_back(QString::number(5990000000000LL + veletlen.bounded(9999999)));
                   p.push_back(QStringLiteral("GY-%1").arg(veletlen.bounded(999999)));
               });
        toltes(db,
               QStringLiteral("INSERT INTO munkatorzs (KOD, AGCIKKSZAM, NEV, AFA, ELADAR, "
                              "KESZLET) VALUES "),
               kMunkak, 6, [&](int i, platform::db::Params& p) {
                   p.push_back(QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')));
                   // bounded(1, kCikkek) gives 1 to 49999, so every labour row points at an
                   // existing part code.
                   p.push_back(QStringLiteral("%1").arg(veletlen.bounded(1, kCikkek), 5, 10,
                                                        QChar(u'0')));
                   p.push_back(QStringLiteral("Csere %1").arg(i));
                   p.push_back(QStringLiteral("27"));
                   p.push_back(12000.0);
                   p.push_back(1.5);
               });
        k.cikkek = std::make_unique<masterdata::Kurzor>(db, masterdata::cikktorzsLeiro());
        k.munkak = std::make_unique<masterdata::Kurzor>(db, masterdata::munkatorzsLeiro());
    }
    return k;
}

// One page of the grid around the current row, gross prices included.
void lapOlvasas(masterdata::Kurzor& k)
{
    // Rounds the current row down to its page start; no current row (a negative index) reads page
    // 0. For example, with kLap 50, row 123 reads rows 100 to 149.
    const int elso = std::max(k.index(), 0) / masterdata::RegisterModell::kLap;
    benchmark::DoNotOptimize(k.blokk(elso * masterdata::RegisterModell::kLap,
                                     masterdata::RegisterModell::kLap));
}

void BM_KatalogusCikkGepeles(benchmark::State& state)
{
    masterdata::Kurzor& k = *katalogus().cikkek;
    // Codes, names (12 to 20 characters skip the code), barcodes and maker's codes.
    const QStringList szovegek = {"0",           "012",          "49999",
                                  "olaj",        "Lengéscsillapító 4", "x",
                                  "599000000123", "GY-12345",    "gy-9"};
    int i = 0;
    for (auto _ : state) {
        // Calls elso() before each search, so no iteration depends on where the previous one left
        // the cursor.
        k.elso();
        // The counter cycles through the texts, so each iteration types the next one.
        benchmark::DoNotOptimize(k.gepeles(szovegek[i++ % szovegek.size()]));
        lapOlvasas(k);
    }
}
BENCHMARK(BM_KatalogusCikkGepeles)->Unit(benchmark::kMillisecond);

void BM_KatalogusMunkaGepeles(benchmark::State& state)
{
    masterdata::Kurzor& k = *katalogus().munkak;
    const QStringList szovegek = {"0", "0123", "csere 1", "cs", "x"};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.gepeles(szovegek[i++ % szovegek.size()]));
        lapOlvasas(k);
    }
}
BENCHMARK(BM_KatalogusMunkaGepeles)->Unit(benchmark::kMillisecond);

// "Adott anyag munkái": each move of the parts cursor links the labour grid anew.
void BM_KatalogusMunkaKotes(benchmark::State& state)
{
    Katalogus& k = katalogus();
    // Sorting the labour by its part column once, before timing, makes each link below search a
    // sorted column.
    k.munkak->rendezOszlopSzerint(QStringLiteral("AGCIKKSZAM"));
    for (auto _ : state) {
        k.cikkek->lapElore();
        // Links the labour grid to the code of the part now under the cursor.
        k.munkak->kotes(QStringLiteral("AGCIKKSZAM"), k.cikkek->kod());
        lapOlvasas(*k.munkak);
    }
    // Unlinks after the loop, because the shared cursor would otherwise stay filtered for later
    // benchmarks.
    k.munkak->kotesKi();
}
BENCHMARK(BM_KatalogusMunkaKotes)->Unit(benchmark::kMillisecond);

// Opening the window orders the parts by name and re-reads both tables.
void BM_KatalogusMegnyitas(benchmark::State& state)
{
    Katalogus& k = katalogus();
    for (auto _ : state) {
        k.cikkek->rendez(2);
        k.cikkek->frissit();
        k.munkak->frissit();
        lapOlvasas(*k.cikkek);
        // Restores order 1 at the end of each iteration, so every iteration starts from the same
        // order, and so do later benchmarks.
        k.cikkek->rendez(1);
    }
}
BENCHMARK(BM_KatalogusMegnyitas)->Unit(benchmark::kMillisecond);

} // namespace
