// The restore of a large backup as the restore window runs it: the question answered, the
// safety backup, the archive's dump loaded on the restore's own server and moved into the
// database. The backup is the program's own, of a workshop's years of invoices (about 300 MB
// of dump). The suite's single run sets MUHELY_BENCH_VISSZATOLTES_MB to a few MB.
#include "kozos/Beallitasok.h"
#include "platform/db/Connection.h"
#include "platform/ui/Messages.h"
#include "shell/Adatbazis.h"
#include "shell/AdatbazisBetoltes.h"
#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "shell/SemaFrissites.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The database is dropped before setup and again at the end, so any database of this name on the
// server is lost.
constexpr auto kAdatbazis = "muhely_bench_visszatoltes";
// Used when MUHELY_BENCH_VISSZATOLTES_MB is unset, not a number, zero or negative;
// `qEnvironmentVariableIntValue` gives 0 for the first two.
constexpr int kAlapMeret = 300; // MB of dump
// Lines per invoice, and about this many bytes of dump per invoice with its lines.
constexpr int kTetelek = 8;
// Turns the requested size into a count of invoices: 300 MB gives 300,000,000 / 2420 = 123,966
// invoices.
constexpr int kSzamlaBajt = 2420;

// Sixteen names, matching `bounded(16)` below; `kMunkak` has eight entries, matching `bounded(8)`.
const char* const kNevek[] = {"Kovács",  "Szabó", "Tóth",    "Nagy",   "Horváth", "Varga",
                              "Kiss",    "Molnár", "Németh", "Farkas", "Balogh",  "Papp",
                              "Lakatos", "Takács", "Juhász", "Ötvös"};
const char* const kMunkak[] = {"Fékbetét csere első tengelyen", "Olajcsere szűrővel",
                               "Vezérműszíj készlet és vízpumpa", "Futómű állítás",
                               "Gumiszerelés, centírozás 4 kerék", "Klíma töltés és fertőtlenítés",
                               "Akkumulátor 74Ah", "Lengéscsillapító hátsó pár"};

int meret()
{
    const int mb = qEnvironmentVariableIntValue("MUHELY_BENCH_VISSZATOLTES_MB");
    return mb > 0 ? mb : kAlapMeret;
}

// Customers, and invoices with their lines, until the dump is about `mb` MB.
void feltoltes(platform::db::Connection& db, int mb)
{
    // The fixed seed makes every run write the same rows, so dump sizes and times compare between
    // runs.
    QRandomGenerator veletlen(29);
    // 3000 customers go in six inserts of 500, with zero-padded codes 00001 to 03000. The
    // invoices' `bounded(1, 3000)` gives 00001 to 02999, so each invoice names an existing
    // customer.
    for (int kezdet = 0; kezdet < 3000; kezdet += 500) {
        QStringList sorok;
        platform::db::Params p;
        for (int i = kezdet; i < kezdet + 500; ++i) {
            sorok << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
            p.insert(p.end(), {QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')),
                               QString::fromUtf8(kNevek[veletlen.bounded(16)]) +
                                   QStringLiteral(" és Társa Kft. %1").arg(i),
                               QStringLiteral("%1").arg(veletlen.bounded(1000, 9999)),
                               QStringLiteral("Kecskemét"),
                               QStringLiteral("Petőfi Sándor utca %1.").arg(veletlen.bounded(1, 200)),
                               QStringLiteral("1234%1-2-03").arg(veletlen.bounded(1000, 9999)),
                               QStringLiteral("Átutalás")});
        }
        db.exec(QStringLiteral("INSERT INTO ugyfelek (KOD, NEV1, IRSZAM, VAROS, CIM, ADOSZAM, "
                               "FIZMOD) VALUES ") +
                    sorok.join(u','),
                p);
    }
    // The multiplication is done in `qint64`, because `mb * 1000 * 1000` overflows `int` above
    // 2147 MB.
    const int szamlak = int(qint64(mb) * 1000 * 1000 / kSzamlaBajt);
    constexpr int kCsomag = 500;
    // Each batch sends 500 headers of 12 parameters and 4000 lines of 10 parameters, keeping a
    // statement's parameter count bounded. The last batch may be shorter.
    for (int kezdet = 0; kezdet < szamlak; kezdet += kCsomag) {
        const int vege = qMin(szamlak, kezdet + kCsomag);
        QStringList fejek;
        QStringList tetelek;
        platform::db::Params fp;
        platform::db::Params tp;
        for (int i = kezdet; i < vege; ++i) {
            // The year cycles over 2015 to 2024 by `i % 10`, and the serial is `i / 10 + 1`. For
            // example, i = 23 gives "2018-00003", so codes never repeat.
            const QString kod =
                QStringLiteral("%1-%2").arg(2015 + i % 10).arg(i / 10 + 1, 5, 10, QChar(u'0'));
            // Each date falls on January 2 of that year plus `(i / 10) % 360` days; i = 23 gives
            // two days later.
            const QDate datum = QDate(2015 + i % 10, 1, 2).addDays((i / 10) % 360);
            const QString avkod = QStringLiteral("%1").arg(veletlen.bounded(1, 3000), 5, 10, QChar(u'0'));
            double netto = 0;
            for (int t = 0; t < kTetelek; ++t) {
                // Quantity is 1 to 4 and price 500 to 89,999, since the upper bound is exclusive.
                // The header's net is the sum of its lines, with 27% VAT and gross net × 1.27.
                const double menny = veletlen.bounded(1, 5);
                const double ar = veletlen.bounded(500, 90000);
                netto += menny * ar;
                // The literals fix the unit "db" and the VAT rate 27 in every line.
                tetelek << QStringLiteral("(?, ?, ?, ?, 'db', ?, 27, ?, ?, ?, ?, ?)");
                tp.insert(tp.end(), {kod, QStringLiteral("C%1").arg(veletlen.bounded(100000), 6, 10, QChar(u'0')),
                                     QString::fromUtf8(kMunkak[veletlen.bounded(8)]), menny, ar,
                                     avkod, datum, QStringLiteral("Műszakira felkészítés"),
                                     menny * ar, menny * ar * 0.27});
            }
            fejek << QStringLiteral("(?, ?, ?, ?, ?, 'Kecskemét', ?, ?, ?, ?, ?, ?, ?, 'L', 0)");
            fp.insert(fp.end(), {kod, kod + QStringLiteral("/SZ"), avkod,
                                 QString::fromUtf8(kNevek[veletlen.bounded(16)]) + u' ' + QString::number(i),
                                 QStringLiteral("%1").arg(veletlen.bounded(1000, 9999)), datum, datum,
                                 datum.addDays(8),
                                 i % 3 == 0 ? QStringLiteral("Készpénz") : QStringLiteral("Átutalás"),
                                 netto, netto * 0.27, netto * 1.27});
        }
        db.exec(QStringLiteral("INSERT INTO mszkifej (KOD, KOD_HOSSZU, AVKOD, AVNEV, AVIRSZAM, "
                               "AVCIM, DATUM, TELJ_DAT, FIZ_HAT, FIZMOD, SZAMLFT, AFA_ERTEK, "
                               "BRUTTO_ERT, LEZARVA, EGYEDIVEVO) VALUES ") +
                    fejek.join(u','),
                fp);
        // Lines go in after their headers, in the same batch.
        db.exec(QStringLiteral("INSERT INTO mktet (KOD, CIKKSZAM, NEV, KESZLET, MEGYSEG, "
                               "EGYSEGAR, afa, AVKOD, DATUM, MEGJEGYZ1, ertek, afaertek) VALUES ") +
                    tetelek.join(u','),
                tp);
    }
}

void BM_RestoreLargeBackup(benchmark::State& state)
{
    // The temporary folder is the working directory, where the backup writes its dump and archive;
    // it is removed when the function returns.
    QTemporaryDir mappa;
    kozos::Beallitasok b;
    b.munkakonyvtar = mappa.path();
    b.mentes_termekkod = QStringLiteral("kolvrx");
    b.mentes_verzio = QStringLiteral("300");
    platform::db::Connection db;
    db.open(platform::db::ConnectionParams{});
    db.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(QLatin1String(kAdatbazis)));
    shell::Adatbazis::letrehozasHaHianyzik(db, QString::fromLatin1(kAdatbazis));
    shell::SemaFrissites(db).frissites();
    // Setup and filling run once, outside the timed loop.
    feltoltes(db, meret());
    const QString nev = QStringLiteral("m250101_1200_kolvrx_mdp300.zip");
    // The backup is made once, before timing; its failure skips the benchmark.
    const auto mentes = shell::MentesFuttatas(db, b).futtatas(nev);
    if (!mentes.sikeres) {
        state.SkipWithError(qPrintable(QStringLiteral("the backup failed: ") + mentes.hiba));
        return;
    }
    // The dump's size is read after the backup and reported as `dump_MB`, in millions of bytes.
    const qint64 dump = QFileInfo(shell::MentesNevek::dumpFajl(b.munkakonyvtar)).size();
    const QString zip = QDir(shell::MentesNevek::mentesMappa(b.munkakonyvtar)).filePath(nev);
    QString utolso;
    // Answers Yes to every question the restore asks and keeps the last text, so a failed restore
    // can report its reason.
    const auto elozo = platform::ui::setMessageHandler([&utolso](const platform::ui::Message& m) {
        utolso = m.text;
        return platform::ui::Answer::Yes;
    });
    // With `Iterations(1)`, exactly one restore is timed; any outcome other than `Betoltve` stops
    // the benchmark with the last message.
    for (auto _ : state) {
        const auto kimenet = shell::AdatbazisBetoltes(db, b).beolvasas(zip);
        if (kimenet != shell::AdatbazisBetoltes::Kimenet::Betoltve) {
            state.SkipWithError(qPrintable(QStringLiteral("the restore failed: ") + utolso));
            break;
        }
    }
    // The earlier handler is put back before cleanup.
    platform::ui::setMessageHandler(elozo);
    state.counters["dump_MB"] = double(dump) / 1e6;
    db.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(QLatin1String(kAdatbazis)));
}
// Timed by wall clock, in seconds.
BENCHMARK(BM_RestoreLargeBackup)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
