/*
 * Closes the active year inside one transaction. lezaras locks the first `system` row and reads
 * its `AKTEV` as a year. It writes the next year back, inserts one placeholder header for each
 * document kind that fejlecek lists, and resets the counters through szamlalok. The in-memory
 * settings `m_b` move to the new year only after the commit returns.
 */
#include "shell/Evzaras.h"

#include "shell/KarbantartasHiba.h"
#include "documents/BizonylatFajta.h"
#include "invoicing/SzamlaCsalad.h"
#include "kozos/BizonylatSorszamozas.h"

#include <vector>

namespace shell {

namespace {

// One header row to insert: its table, the printed number for its kind, and whether the table also
// takes the number in `SZAMLASZAM`.
struct Fejlec {
    QString tabla;
    QString hosszu;  // the printed number `KOD_HOSSZU`
    bool szamlaszam; // the domestic invoice repeats its number in `SZAMLASZAM`
};

// Reverse-charge, domestic and foreign-currency invoices, receipts, delivery notes, quotes,
// each printed with its kind's suffix, like every document the program writes.
std::vector<Fejlec> fejlecek(const QString& kod, const QString& telephely_kod)
{
    // Six entries: three invoice families, then three document kinds. Each one builds its own
    // printed number from the same `kod` and site code.
    std::vector<Fejlec> out;
    for (const invoicing::SzamlaCsalad* c :
         {&invoicing::SzamlaCsalad::fad(), &invoicing::SzamlaCsalad::belfoldi(),
          &invoicing::SzamlaCsalad::devizas()})
        out.push_back({c->fejTabla, c->kodHosszu(kod, telephely_kod), c->szamlaszamOszlop});
    for (const documents::BizonylatFajta* f :
         {&documents::BizonylatFajta::bevetelezes(), &documents::BizonylatFajta::szallitolevel(),
          &documents::BizonylatFajta::ajanlat()})
        out.push_back({f->fejTabla, f->kodHosszu(kod, telephely_kod), false});
    return out;
}

// FOR UPDATE locks the row the year is read from until the transaction ends, so a second close
// waits instead of reading the same year.
constexpr auto kElsoSor = "SELECT id, AKTEV FROM `system` ORDER BY id LIMIT 1 FOR UPDATE";
constexpr auto kAktev = "UPDATE `system` SET AKTEV = ? WHERE id = ?";
constexpr auto kSzamlalok =
    "UPDATE `system` SET KPSORSZAM = '00000', ATUTSORSZ = '10000', KIAD_SSZ = '00000', "
    "BEV_SSZ = '00000', SZAMLASZAM = '00000', ajakod = ?, bevkod = ?, elakod = ?, "
    "szallkod = ?, mlapkod = ?, devkod = ?, FAD_KOD = ? ORDER BY id LIMIT 1";

} // namespace

void Evzaras::lezaras()
{
    platform::db::Transaction tx(m_db);
    const platform::db::Result sor = m_db.select(QString::fromLatin1(kElsoSor));
    if (sor.empty())
        throw KarbantartasHiba(
            QStringLiteral("A beállítások táblája üres, az év nem zárható le."));
    // Example: an `AKTEV` of ' 2024 ' trims to 2024, so the new year is '2025' and every header
    // gets KOD '2025-00001'. A blank value, a non-number or 0 throws before anything is written.
    const QString aktev = sor.first().text(QStringLiteral("AKTEV")).trimmed();
    bool szam = false;
    const int ev = aktev.toInt(&szam);
    if (!szam || ev < 1)
        throw KarbantartasHiba(
            QStringLiteral("Az aktív év (\"%1\") nem évszám, az év nem zárható le.").arg(aktev));

    const QString uj_ev = QString::number(ev + 1);
    // The `id` read above pins the update to the row the lock holds.
    m_db.exec(QString::fromLatin1(kAktev), {uj_ev, sor.first().value(QStringLiteral("id"))});
    const QString kod = uj_ev + QStringLiteral("-00001");
    for (const Fejlec& f : fejlecek(kod, m_b.telephely_kod)) {
        const QString tabla = platform::db::quoteIdentifier(f.tabla);
        QString oszlopok = QStringLiteral("KOD, AVNEV, KOD_HOSSZU");
        platform::db::Params ertekek{
            kod, QString::fromUtf8(kozos::BizonylatSorszamozas::kEvnyitoNev), f.hosszu};
        // When a kind repeats its number, one more column and value are appended, and the
        // placeholder list below follows the value count.
        if (f.szamlaszam) {
            oszlopok += QStringLiteral(", SZAMLASZAM");
            ertekek.push_back(kod);
        }
        // One placeholder per value: three, or four when SZAMLASZAM is included.
        QString helyek = QStringLiteral("?");
        for (size_t i = 1; i < ertekek.size(); ++i)
            helyek += QStringLiteral(", ?");
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, oszlopok, helyek),
                  ertekek);
    }
    // Kind counters start at 00001, matching the number the placeholder headers already carry.
    szamlalok(m_db, QStringLiteral("00001"));
    tx.commit();
    // Set only after the commit, so a throw anywhere above leaves the settings on the old year.
    m_b.aktiv_ev = uj_ev;
    m_b.aktiv_ev_szam = ev + 1;
}

void Evzaras::szamlalok(platform::db::Connection& db, const QString& kezdo)
{
    // Seven values for the seven `?` of kSzamlalok, all the same start value. The other counters
    // are fixed in the statement itself.
    db.exec(QString::fromLatin1(kSzamlalok), {kezdo, kezdo, kezdo, kezdo, kezdo, kezdo, kezdo});
}

} // namespace shell
