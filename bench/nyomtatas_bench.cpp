// The PDF of a 100-line domestic invoice: layout, pages and the file (goal under 150 ms).
#include "BenchAdatbazis.h"

#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaNyomtatvany.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Beallitasok.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The closed 100-line invoice and its customer; once, as the library calls the benchmark
// again for each round of iterations.
qlonglong szamla(platform::db::Connection& db)
{
    static qlonglong id = 0;
    if (id != 0)
        return id;
    db.exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, CIM, IRSZAM, VAROS, ADOSZAM) VALUES "
                           "('99PDF', 'Nyomtatási Ügyfél Kft.', 'Fő utca 1.', '6000', "
                           "'Kecskemét', '12345676-2-13')"));
    invoicing::SzamlaTar tar(db, invoicing::SzamlaCsalad::belfoldi());
    invoicing::SzamlaFej fej;
    fej.kod = fej.szamlaszam = QStringLiteral("2099-PDF01");
    fej.avkod = QStringLiteral("99PDF");
    fej.fizmod = QStringLiteral("Átutalás");
    fej.datum = fej.teljDat = fej.fizHat = QDate(2025, 3, 5);
    fej.lezarva = QStringLiteral("L");
    QList<invoicing::SzamlaTetel> tetelek;
    for (int i = 0; i < 100; ++i) {
        invoicing::SzamlaTetel t;
        t.cikkszam = QStringLiteral("C%1").arg(i, 4, 10, QChar(u'0'));
        t.nev = QStringLiteral("Alkatrész őrlő-űrítő %1").arg(i);
        t.keszlet = 1 + i % 5;
        t.egysegar = 1000 + 37 * i;
        t.afa = i % 10 == 0 ? 5 : 27;
        fej.szamlft += t.ertek();
        fej.afaErtek += t.afaertek();
        tetelek << t;
    }
    fej.bruttoErt = fej.szamlft + fej.afaErtek;
    fej.id = tar.ujFej(fej);
    tar.tetelekIrasa(fej, tetelek);
    return id = fej.id;
}

void BM_InvoicePdf(benchmark::State& state)
{
    platform::db::Connection& db = benchAdatbazis();
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    b.munkakonyvtar = mappa.path();
    b.szamla_peldanyszam = 2;
    b.program_sor = QStringLiteral("Műhelyprogram");
    const qlonglong id = szamla(db);
    invoicing::SzamlaNyomtatas nyomtatas(db, b);
    const QString pdf = nyomtatas.pdfUtvonal(QStringLiteral("2099-PDF01"));
    // A printer that takes the pages: the PDF is written once a print reached its device.
    const invoicing::SzamlaNyomtatas::Kuldes nyomtato = [](const platform::report::Document& d) {
        benchmark::DoNotOptimize(d);
        return true;
    };
    for (auto _ : state) {
        // the first print (the file missing) writes the file
        QFile::remove(pdf);
        const bool kinyomtatva =
            nyomtatas.nyomtatas(invoicing::SzamlaCsalad::belfoldi(), id,
                                invoicing::SzamlaNyomtatvany::Mod::Nyomtatas, nyomtato);
        if (!kinyomtatva || !QFile::exists(pdf)) {
            state.SkipWithError("no PDF written");
            break;
        }
    }
}
BENCHMARK(BM_InvoicePdf)->Unit(benchmark::kMillisecond);

} // namespace
