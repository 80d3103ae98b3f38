// The save of a 20-line goods receipt with its stock posting (purchase, average and sale
// prices of every article), numbered, in one transaction: under 20 ms.
#include "BenchAdatbazis.h"

#include "documents/BizonylatFajta.h"
#include "documents/BizonylatMentes.h"
#include "documents/BizonylatTar.h"
#include "kozos/Beallitasok.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSorok = 20;

const documents::BizonylatFajta& bevetelezes()
{
    return documents::BizonylatFajta::bevetelezes();
}

// The settings row (shared with the other benchmarks of the run) and 20 articles; once.
platform::db::Connection& adatbazis()
{
    static bool kesz = false;
    platform::db::Connection& db = benchAdatbazis();
    if (kesz)
        return db;
    kesz = true;
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM `system`")).toInt() == 0)
        db.exec(QStringLiteral("INSERT INTO `system` (AKTEV) VALUES ('2025')"));
    db.exec(QStringLiteral("INSERT INTO eladok (KOD, NEV1, CIM, IRSZAM) "
                           "VALUES ('E0001', 'Alkatrész Nagyker Kft.', 'Raktár út 5.', '1111')"));
    for (int i = 0; i < kSorok; ++i)
        db.exec(QStringLiteral("INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, OKESZLET, ERTEK, "
                               "OERTEK, BESZAR, ELADAR, EGYSEGAR) "
                               "VALUES (?, 'Beérkező alkatrész', '27', 10, 10, 1000, 1000, 100, "
                               "150, 100)"),
                {QStringLiteral("BEV%1").arg(i, 2, 10, QChar(u'0'))});
    return db;
}

// Every iteration numbers a new receipt from the counters as they stand. Before they run out,
// the receipts of the run are deleted and the counters start again, so the numbers given out
// are always free.
void ujrakezdesAzUtolsoSzamElott(platform::db::Connection& db)
{
    const int utolso = db.scalar(QStringLiteral("SELECT GREATEST(CAST(COALESCE(bevkod, '') AS "
                                                "UNSIGNED), CAST(COALESCE(BEV_SSZ, '') AS "
                                                "UNSIGNED)) FROM `system` ORDER BY id LIMIT 1"))
                           .toInt();
    if (utolso < 99000)
        return;
    db.exec(QStringLiteral("DELETE FROM kbtet"));
    db.exec(QStringLiteral("DELETE FROM kulbefej"));
    db.exec(QStringLiteral("UPDATE `system` SET bevkod = '00000', BEV_SSZ = '00000'"));
}

void BM_ReceiptPost(benchmark::State& state)
{
    platform::db::Connection& db = adatbazis();
    kozos::Beallitasok b;
    b.aktiv_ev = QStringLiteral("2025");
    b.ar_szorzo = 1.35;
    documents::BizonylatTar tar(db, bevetelezes());
    QList<documents::BizonylatTetel> tetelek(kSorok);
    int i = 0;
    for (documents::BizonylatTetel& t : tetelek) {
        t.anyag = true;
        t.keszlet = 4;
        t.egysegar = 1000;
        t.afa = 27;
        t.nev = QStringLiteral("Beérkező alkatrész %1").arg(i);
        t.cikkszam = QStringLiteral("BEV%1").arg(i++, 2, 10, QChar(u'0'));
    }
    for (auto _ : state) {
        state.PauseTiming();
        ujrakezdesAzUtolsoSzamElott(db);
        documents::BizonylatFej fej;
        fej.kod = QStringLiteral("9999-00001");
        fej.avkod = QStringLiteral("E0001");
        fej.fizmod = QStringLiteral("Készpénz");
        fej.egyedivevo = true;
        fej.datum = fej.teljDat = fej.fizHat = QDate(2025, 3, 5);
        fej.id = tar.ujFej(fej);
        state.ResumeTiming();
        benchmark::DoNotOptimize(documents::BizonylatMentes(db, b, bevetelezes())
                                     .mentes(QStringLiteral("INS"), fej, tetelek));
    }
}
BENCHMARK(BM_ReceiptPost)->Unit(benchmark::kMillisecond);

} // namespace
