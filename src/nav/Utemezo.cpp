/*
 * Steps round-robin through the unfinished rows of nav_online_szamlak. lepes picks the next id at
 * or after m_kovetkezo, and latogat loads that row and bumps its counter. If the scheduler is not
 * already busy and the internet check passes, latogat marks the shared settings busy and quiet,
 * builds a client for the row, and then submits it (no transaction id) or asks its status (result
 * not final). Once a row's result reads "Rendben", fejlecJelzes stamps the invoice header as sent.
 */
#include "nav/Utemezo.h"

#include "platform/db/SqlText.h"
#include "nav/BekuldesTisztazas.h"
#include "nav/NaploKulcs.h"
#include "nav/NavNaplo.h"
#include "nav/SzamlaAdatXml.h"
#include "kozos/Beallitasok.h"
#include "platform/text/Utf8.h"

#include <QScopeGuard>

namespace nav {

namespace {

// Case-sensitive, as the result words are written by the program itself.
constexpr auto kSorok =
    "SELECT * FROM nav_online_szamlak WHERE result_kod IS NULL "
    "OR (BINARY LEFT(result_kod, 7) <> 'Rendben' AND BINARY LEFT(result_kod, 6) <> 'Elutas') "
    "ORDER BY id";
constexpr auto kSor = "SELECT szamlaszam, tranzakction_id, result_kod FROM nav_online_szamlak "
                      "WHERE id = ?";
// COALESCE turns a NULL counter into 1 on the first visit.
constexpr auto kSzamlalo =
    "UPDATE nav_online_szamlak SET szamlalo = COALESCE(szamlalo, 0) + 1 WHERE id = ?";
// %1 takes the quoted header table of the invoice's kind.
constexpr auto kFejlec = "UPDATE %1 SET siker_bek = ?, nav_status = ? WHERE kod = ?";

// Bounds for intervallumMs: for example, 0 gives 1000 ms and 90 gives 60000 ms.
constexpr int kMinMasodperc = 1;
constexpr int kMaxMasodperc = 60;

using platform::u8;

// Results after which no status is asked any more; both spellings of the rejection word are
// accepted.
bool vegleges(const QString& eredmeny)
{
    return eredmeny == u8("Rendben") || eredmeny == u8("Elutasitva")
           || eredmeny == u8("Elutasítva") || eredmeny == u8("Hiba!");
}

} // namespace

Utemezo::Utemezo(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                 UtemezoBeallitas beallitas, Tevekenyseg tevekenyseg)
    : m_db(db), m_b(beallitasok), m_beallitas(std::move(beallitas)),
      m_tevekenyseg(std::move(tevekenyseg))
{
}

int Utemezo::intervallumMs(int masodperc)
{
    return qBound(kMinMasodperc, masodperc, kMaxMasodperc) * 1000;
}

QString Utemezo::ciklusFelirat(int intervallumMs)
{
    // Integer division: 5500 ms shows as 5 seconds.
    return u8("Beküldési kisérletek közötti szünet: %1 másodperc").arg(intervallumMs / 1000);
}

platform::db::Result Utemezo::sorok()
{
    return m_db.select(QString::fromLatin1(kSorok));
}

void Utemezo::jelez(const QString& szoveg)
{
    if (m_tevekenyseg)
        m_tevekenyseg(szoveg);
}

bool Utemezo::lepes()
{
    const platform::db::Result lista = sorok();
    if (lista.empty())
        return false;
    quint32 id = 0;
    // Rows come ordered by id, so this finds the smallest id not below m_kovetkezo. With rows 3,
    // 7, 9 and m_kovetkezo 8 it picks 9; with m_kovetkezo 10 none qualify, and the step wraps
    // round to 3.
    for (int i = 0; i < lista.size() && id == 0; ++i) {
        const quint32 sorId = quint32(lista.row(i).value(QStringLiteral("id")).toULongLong());
        if (sorId >= m_kovetkezo)
            id = sorId;
    }
    if (id == 0) // past the last row: start again with the first
        id = quint32(lista.row(0).value(QStringLiteral("id")).toULongLong());
    // The next step starts after this id, whatever the visit does to the row.
    m_kovetkezo = id + 1;
    latogat(id);
    return true;
}

void Utemezo::latogat(quint32 id)
{
    const auto sor = m_db.select(QString::fromLatin1(kSor), {qulonglong(id)});
    // A missing row, or one without an invoice number, is skipped without counting a visit.
    if (sor.empty() || sor.first().text(QStringLiteral("szamlaszam")).trimmed().isEmpty())
        return;
    // The counter is bumped before the busy and internet checks, so visits that send nothing are
    // counted too.
    m_db.exec(QString::fromLatin1(kSzamlalo), {qulonglong(id)});
    // utemezo_szunetel already set means another visit holds the scheduler, so this one does
    // nothing.
    if (m_b.utemezo_szunetel || !NavBekuldes::internetnetCheck(m_beallitas, m_b))
        return;

    // Both flags are set here and cleared by the guard on every exit, exceptions included.
    m_b.utemezo_szunetel = true;
    m_b.nav_csendes = true;
    // An error must not leave the other windows silenced and the scheduler blocked for good.
    const auto vissza = qScopeGuard([this] {
        m_b.nav_csendes = false;
        m_b.utemezo_szunetel = false;
    });
    NavOnlineKliens kliens(m_db, m_b, m_beallitas.kliens);
    kliens.setValidalasiAblak(m_beallitas.validalasiAblak);
    kliens.aktualisSor(id);
    const QString tranzakcio = sor.first().text(QStringLiteral("tranzakction_id")).trimmed();
    const QString eredmeny = sor.first().text(QStringLiteral("result_kod")).trimmed();
    // A row with a transaction id and a final result gets no request at all.
    if (tranzakcio.isEmpty())
        bekuldes(kliens, id, eredmeny);
    else if (!vegleges(eredmeny))
        lekerdezes(kliens, id);
}

void Utemezo::lekerdezes(NavOnlineKliens& kliens, quint32 id)
{
    jelez(u8("Feldolgozási eredmény kiolvasása folyamatban..."));
    kliens.statuszLekerdezes();
    fejlecJelzes(id);
}

void Utemezo::fejlecJelzes(quint32 id)
{
    NavNaplo naplo(m_db);
    // Only an exact "Rendben" qualifies, not the longer texts that start with it.
    if (naplo.szoveg(id, QStringLiteral("result_kod")) != u8("Rendben"))
        return;
    const NaploKulcs kulcs = NaploKulcs::bont(naplo.szoveg(id, QStringLiteral("szamlaszam")));
    // An invoice kind with no known tables leaves the header untouched.
    const auto tablak = SzamlaAdatXml::tablak(kulcs.fajta);
    if (!tablak)
        return;
    m_db.exec(QString::fromLatin1(kFejlec).arg(platform::db::quoteIdentifier(tablak->fej)),
              {NavOnlineKliens::datumIdo(), u8("Beküldve,OK"), kulcs.kod});
}

void Utemezo::bekuldes(NavOnlineKliens& kliens, quint32 id, const QString& eredmeny)
{
    // A row awaiting an answer is first cleared up with the service. Only NincsNala lets the
    // submission go ahead; any other outcome returns, so the invoice is not sent twice.
    if (NavOnlineKliens::valaszraVar(eredmeny)) {
        jelez(u8("Korábbi beküldés ellenőrzése a NAV-nál..."));
        const BekuldesTisztazas::Eredmeny e = BekuldesTisztazas(kliens).tisztaz();
        if (e == BekuldesTisztazas::Eredmeny::Atveve)
            fejlecJelzes(id);
        if (e != BekuldesTisztazas::Eredmeny::NincsNala)
            return;
    }
    jelez(u8("Számla beküldése folyamatban..."));
    // Without a token the submission could only fail: it waits for the next visit.
    if (!kliens.tokenCsere())
        return;
    // The configured pause is kept both before and after the submission.
    NavBekuldes::varakozas(m_beallitas.varakozasMs);
    kliens.szamlaBekuldes();
    NavBekuldes::varakozas(m_beallitas.varakozasMs);
}

} // namespace nav
