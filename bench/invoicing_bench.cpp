// The domestic invoice list on 100 000 invoices: opening it and one key of its type-ahead
// (each must answer well under 100 ms, its rows read lazily), and the save of a 20-line
// invoice with its stock movement in one transaction (under 20 ms). The foreign-currency
// list on as many invoices, its forints summed from the lines of the rows shown, opens as
// fast.
#include "BenchAdatbazis.h"

#include "invoicing/SzamlaCsalad.h"
#include "invoicing/SzamlaLista.h"
#include "invoicing/SzamlaListaModell.h"
#include "invoicing/SzamlaMentes.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Beallitasok.h"

#include <QRandomGenerator>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSzamlak = 100000;
constexpr int kSorok = 20;
const char* const kNevek[] = {"Kovács",  "Szabó", "Tóth",    "Nagy",   "Horváth", "Varga",
                              "Kiss",    "Molnár", "Németh", "Farkas", "Balogh",  "Papp",
                              "Lakatos", "Takács", "Juhász", "Ötvös"};

const invoicing::SzamlaCsalad& csalad()
{
    return invoicing::SzamlaCsalad::belfoldi();
}

kozos::Beallitasok& beallitasok()
{
    static kozos::Beallitasok b = [] {
        kozos::Beallitasok s;
        s.aktiv_ev = QStringLiteral("2025");
        return s;
    }();
    return b;
}

// 100 000 invoices of two years with two lines each, 20 parts and the settings row; once.
platform::db::Connection& adatbazis()
{
    static bool kesz = false;
    platform::db::Connection& db = benchAdatbazis();
    if (kesz)
        return db;
    kesz = true;
    db.exec(QStringLiteral("INSERT INTO `system` (AKTEV, elakod, KIAD_SSZ) VALUES ('2025', '00000', '00000')"));
    QRandomGenerator veletlen(17);
    for (int kezdet = 0; kezdet < kSzamlak; kezdet += 1000) {
        QStringList fejek;
        QStringList tetelek;
        platform::db::Params fp;
        platform::db::Params tp;
        for (int i = kezdet; i < kezdet + 1000; ++i) {
            const QString kod = QStringLiteral("%1-%2").arg(2023 + i % 2).arg(i / 2 + 1, 5, 10, QChar(u'0'));
            fejek << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, 'L', 1)");
            const double netto = veletlen.bounded(1000, 500000);
            fp.insert(fp.end(), {kod, kod + QStringLiteral("/S"),
                                 QStringLiteral("%1").arg(veletlen.bounded(1, 3000), 5, 10, QChar(u'0')),
                                 QString::fromUtf8(kNevek[veletlen.bounded(16)]) + u' ' + QString::number(i),
                                 QStringLiteral("%1%2%3-%4").arg(QChar(u'A' + veletlen.bounded(26)))
                                     .arg(QChar(u'A' + veletlen.bounded(26)))
                                     .arg(QChar(u'A' + veletlen.bounded(26)))
                                     .arg(veletlen.bounded(100, 999)),
                                 QDate(2023 + i % 2, 1, 1).addDays(i / 200), netto, netto * 0.27,
                                 i % 3 == 0 ? QStringLiteral("Készpénz") : QStringLiteral("Átutalás")});
            for (int t = 0; t < 2; ++t) {
                tetelek << QStringLiteral("(?, ?, 'Tétel', 27, 1, 1000, 1)");
                tp.insert(tp.end(), {kod, QStringLiteral("C%1").arg(t)});
            }
        }
        db.exec(QStringLiteral("INSERT INTO mszkifej (KOD, KOD_HOSSZU, AVKOD, AVNEV, RENDSZAM, "
                               "DATUM, SZAMLFT, AFA_ERTEK, FIZMOD, LEZARVA, EGYEDIVEVO) VALUES ")
                    + fejek.join(u','),
                fp);
        db.exec(QStringLiteral("INSERT INTO mktet (KOD, CIKKSZAM, NEV, afa, KESZLET, EGYSEGAR, "
                               "SZURO) VALUES ")
                    + tetelek.join(u','),
                tp);
    }
    for (int i = 0; i < kSorok; ++i)
        db.exec(QStringLiteral("INSERT INTO cikktorzs (KOD, NEV, AFA, KESZLET, ERTEK, ELADAR, "
                               "EGYSEGAR) VALUES (?, ?, '27', 1000000, 100000000, 200, 100)"),
                {QStringLiteral("CIKK%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Alkatrész %1").arg(i)});
    return db;
}

// 100 000 euro invoices with a line at 27 % and one at 0 %; once.
platform::db::Connection& devizasAdatbazis()
{
    static bool kesz = false;
    platform::db::Connection& db = adatbazis();
    if (kesz)
        return db;
    kesz = true;
    for (int kezdet = 0; kezdet < kSzamlak; kezdet += 1000) {
        QStringList fejek;
        QStringList tetelek;
        platform::db::Params fp;
        platform::db::Params tp;
        for (int i = kezdet; i < kezdet + 1000; ++i) {
            const QString kod = QStringLiteral("%1-%2").arg(2023 + i % 2).arg(i / 2 + 1, 5, 10, QChar(u'0'));
            fejek << QStringLiteral("(?, ?, '00001', 'Vevő', ?, 150.02, 27, 'Átutalás', 'EUR', "
                                    "390.35, 'L')");
            fp.insert(fp.end(), {kod, kod + QStringLiteral("/DEV"),
                                 QDate(2023 + i % 2, 1, 1).addDays(i / 200)});
            tetelek << QStringLiteral("(?, 'M', 'Munka', 27, 1, 100.01, 0)")
                    << QStringLiteral("(?, 'E', 'Export', 0, 1, 50.01, 0)");
            tp.insert(tp.end(), {kod, kod});
        }
        db.exec(QStringLiteral("INSERT INTO mszkifej_valuta (KOD, KOD_HOSSZU, AVKOD, AVNEV, DATUM, "
                               "SZAMLFT, AFA_ERTEK, FIZMOD, DEVIZAKOD, ARFOLYAM, LEZARVA) VALUES ")
                    + fejek.join(u','),
                fp);
        db.exec(QStringLiteral("INSERT INTO mktet_valuta (KOD, CIKKSZAM, NEV, afa, KESZLET, "
                               "EGYSEGAR, SZURO) VALUES ")
                    + tetelek.join(u','),
                tp);
    }
    return db;
}

// The page of the grid around the current row, as the window shows it.
void lapOlvasas(invoicing::SzamlaLista& lista, invoicing::SzamlaListaModell& modell)
{
    const int sor = std::max(lista.fejek().index(), 0);
    for (int o = 0; o < modell.columnCount(); ++o)
        benchmark::DoNotOptimize(modell.data(modell.index(sor, o)));
}

// Opening the window: the keys of every header in number order, the last invoice, a page of
// the main grid and the current invoice's lines.
void BM_InvoiceListOpen(benchmark::State& state)
{
    platform::db::Connection& db = adatbazis();
    for (auto _ : state) {
        invoicing::SzamlaLista lista(db, beallitasok(), csalad());
        invoicing::SzamlaListaModell modell(lista.fejek(),
                                            invoicing::SzamlaListaModell::szamlazasOszlopok());
        lista.fejek().utolso();
        lapOlvasas(lista, modell);
        benchmark::DoNotOptimize(lista.aktualisTetelei());
    }
    state.counters["szamlak"] = kSzamlak;
}
BENCHMARK(BM_InvoiceListOpen)->Unit(benchmark::kMillisecond);

// Opening the foreign-currency window on its finance and tax-authority pages: the keys, the
// last invoice, a page of each grid with its forints and the current invoice's lines.
void BM_ForeignCurrencyInvoiceListOpen(benchmark::State& state)
{
    platform::db::Connection& db = devizasAdatbazis();
    const invoicing::SzamlaCsalad& c = invoicing::SzamlaCsalad::devizas();
    for (auto _ : state) {
        invoicing::SzamlaLista lista(db, beallitasok(), c);
        invoicing::SzamlaListaModell penzugyi(lista.fejek(),
                                              invoicing::SzamlaListaModell::penzugyiOszlopok(c));
        invoicing::SzamlaListaModell nav(lista.fejek(),
                                         invoicing::SzamlaListaModell::navOszlopok(c));
        lista.fejek().utolso();
        lapOlvasas(lista, penzugyi);
        lapOlvasas(lista, nav);
        benchmark::DoNotOptimize(lista.aktualisTetelei());
    }
    state.counters["szamlak"] = kSzamlak;
}
BENCHMARK(BM_ForeignCurrencyInvoiceListOpen)->Unit(benchmark::kMillisecond);

// A filter on the foreign-currency list's forint net: every invoice's forints summed from its
// lines, then the rows that show the text.
void BM_ForeignCurrencyForintFilter(benchmark::State& state)
{
    platform::db::Connection& db = devizasAdatbazis();
    const invoicing::SzamlaCsalad& c = invoicing::SzamlaCsalad::devizas();
    invoicing::SzamlaLista lista(db, beallitasok(), c);
    const auto oszlopok = invoicing::SzamlaListaModell::penzugyiOszlopok(c);
    const auto netto = std::find_if(oszlopok.begin(), oszlopok.end(), [](const auto& o) {
        return o.forint == invoicing::ListaOszlop::Forint::Netto;
    });
    for (auto _ : state) {
        lista.oszlopSzuro(*netto, QStringLiteral("58 560,30"));
        state.PauseTiming();
        lista.oszlopSzuro(*netto, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ForeignCurrencyForintFilter)->Unit(benchmark::kMillisecond);

// One key typed into the list: the number, plate and name look-ups, then the page shown.
void BM_InvoiceTypeAhead(benchmark::State& state)
{
    platform::db::Connection& db = adatbazis();
    invoicing::SzamlaLista lista(db, beallitasok(), csalad());
    invoicing::SzamlaListaModell modell(lista.fejek(),
                                        invoicing::SzamlaListaModell::szamlazasOszlopok());
    const QList<QPair<QString, QChar>> gepelesek = {
        {QString(), u'2'}, {QStringLiteral("2"), u'0'}, {QStringLiteral("2024-0"), u'7'},
        {QString(), u'k'}, {QStringLiteral("K"), u'x'}, {QString(), u'n'},
        {QStringLiteral("N"), u'a'}, {QStringLiteral("Nagy 9"), u'9'}, {QString(), u'q'},
        {QStringLiteral("2023-123"), u'4'}};
    int i = 0;
    for (auto _ : state) {
        const auto& [betuk, karakter] = gepelesek[i++ % gepelesek.size()];
        benchmark::DoNotOptimize(lista.gepeles(betuk, karakter));
        lapOlvasas(lista, modell);
    }
}
BENCHMARK(BM_InvoiceTypeAhead)->Unit(benchmark::kMillisecond);

// "OK" of a new 20-line invoice: cash voucher, number, header, items and stock, one transaction.
void BM_InvoiceSave(benchmark::State& state)
{
    platform::db::Connection& db = adatbazis();
    invoicing::SzamlaTar tar(db, csalad());
    QList<invoicing::SzamlaTetel> tetelek;
    for (int i = 0; i < kSorok; ++i) {
        invoicing::SzamlaTetel t;
        t.cikkszam = QStringLiteral("CIKK%1").arg(i, 2, 10, QChar(u'0'));
        t.nev = QStringLiteral("Alkatrész %1").arg(i);
        t.afa = 27;
        t.keszlet = 2;
        t.egysegar = 200;
        t.beszar = 100;
        t.anyag = true;
        tetelek << t;
    }
    for (auto _ : state) {
        state.PauseTiming();
        invoicing::SzamlaFej fej;
        fej.kod = QStringLiteral("9999-00001");
        fej.avkod = QStringLiteral("00001");
        fej.fizmod = QStringLiteral("Készpénz");
        fej.egyedivevo = true;
        fej.datum = fej.teljDat = fej.fizHat = QDate(2025, 3, 5);
        fej.id = tar.ujFej(fej);
        state.ResumeTiming();
        benchmark::DoNotOptimize(invoicing::SzamlaMentes(db, beallitasok(), csalad())
                                     .mentes(QStringLiteral("INS"), fej, tetelek));
    }
}
BENCHMARK(BM_InvoiceSave)->Unit(benchmark::kMillisecond);

} // namespace
