/*
 * Settles an invoice submission whose answer never arrived, before the invoice may be sent again.
 * tisztaz wraps vizsgal and turns service and database errors into Ismeretlen, keeping the reason
 * in m_hiba. vizsgal lists the service's transactions over a window around the recorded sending
 * time, newest first, and asks the status of each one no other row owns, with the original
 * requests returned, looking for the printed invoice number. A match that was not aborted is
 * written onto the row. If none matches, the invoice check on the printed number decides between
 * NincsNala and a takeover with a DONE status; uzenet builds the user's text from the outcome.
 */
#include "nav/BekuldesTisztazas.h"

#include "platform/db/Error.h"
#include "nav/NavKeres.h"
#include "nav/NavNaplo.h"
#include "nav/SzamlaEllenorzesLekerdezes.h"
#include "nav/TranzakcioListaLekerdezes.h"
#include "nav/TranzakcioStatusz.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace nav {

namespace {

// BINARY makes the comparison exact and case-sensitive; the current row is left out so its own
// transaction does not count as another row's.
constexpr auto kMasikSore = "SELECT COUNT(*) FROM nav_online_szamlak "
                            "WHERE BINARY tranzakction_id = ? AND id <> ?";
constexpr auto kAzonositatlan = "Megvan a NAV-nál, tranzakciója ismeretlen.";

// Hours may have one or two digits; text in any other form gives an invalid time, which vizsgal
// replaces with the window's earliest start. The local time is turned to UTC to compare with the
// UTC clock.
QDateTime kuldesIdeje(const QString& szoveg)
{
    return QDateTime::fromString(szoveg.trimmed(), QStringLiteral("yyyy.MM.dd. H:mm:ss")).toUTC();
}

} // namespace

// Returns the first invoiceNumber element anywhere in the submitted data, trimmed, or empty text
// when there is none.
QString BekuldesTisztazas::szamlaszam(const QByteArray& szamlaAdat)
{
    QXmlStreamReader r(szamlaAdat);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"invoiceNumber")
            return r.readElementText().trimmed();
    }
    return {};
}

// True when at least one other row carries the transaction.
bool BekuldesTisztazas::masikSore(const QString& tranzakcio)
{
    return m_kliens.db()
               .scalar(QString::fromLatin1(kMasikSore),
                       {tranzakcio, qulonglong(m_kliens.aktualisSor())})
               .toInt()
           > 0;
}

// Asks one transaction's status with its original requests returned. A reply with a function code
// other than OK counts as an error, and any error text is kept in m_hiba with nullopt returned.
std::optional<NavCsere> BekuldesTisztazas::allapot(const QString& tranzakcio,
                                                   const QString& mappa)
{
    NavCsere cs = m_kliens.csere(
        QStringLiteral("queryTransactionStatus"), QStringLiteral("SQ"),
        QStringLiteral("queryTransactionStatus.xml"),
        [&](QDomDocument& doc) {
            NavKeres::szoveg(doc, {3}, tranzakcio);
            // the invoice data the transaction carries tells whose it is
            QDomElement e = doc.createElement(QStringLiteral("returnOriginalRequest"));
            e.appendChild(doc.createTextNode(QStringLiteral("true")));
            // Appended as the last child of the request's root element.
            doc.documentElement().appendChild(e);
        },
        mappa + QStringLiteral("queryTransactionStatus.xml"),
        m_kliens.kliensBeallitasok().statuszIdokorlatMs);
    if (cs.ok && cs.olvasott->funcCode != u"OK")
        cs.hiba = NavOnlineKliens::elutasitas(QStringLiteral("queryTransactionStatus"), cs.valasz);
    if (!cs.hiba.isEmpty()) {
        m_hiba = cs.hiba;
        return std::nullopt;
    }
    return cs;
}

BekuldesTisztazas::Eredmeny BekuldesTisztazas::tisztaz()
{
    // Cleared first so a reason from an earlier call does not outlive it.
    m_hiba.clear();
    try {
        return vizsgal();
    } catch (const NavHiba& e) {
        m_hiba = e.uzenet();
    } catch (const platform::db::Error& e) {
        m_hiba = QStringLiteral("Adatbázis hiba a NAV kapcsolat közben: %1").arg(e.message());
    }
    return Eredmeny::Ismeretlen;
}

BekuldesTisztazas::Eredmeny BekuldesTisztazas::vizsgal()
{
    // Row 0 means there is no current row; a row whose result code does not await an answer needs
    // no clearing.
    const quint32 id = m_kliens.aktualisSor();
    NavNaplo naplo(m_kliens.db());
    if (id == 0 || !NavOnlineKliens::valaszraVar(naplo.szoveg(id, QStringLiteral("result_kod"))))
        return Eredmeny::NemKell;
    const NavOnlineKliens::Munka m = m_kliens.munka();
    SzamlaEllenorzesLekerdezes ellenorzes(m_kliens);
    const QString szam = ellenorzes.nyomtatottSzam();

    // Example: now 12:00 UTC gives ig 12:10; a recorded sending at 11:30 gives tol 11:20, but
    // never earlier than ig minus kLegtobbNap days.
    const QDateTime ig = QDateTime::currentDateTimeUtc().addSecs(kRahagyasPerc * 60);
    const QDateTime legkorabbi = ig.addDays(-TranzakcioListaLekerdezes::kLegtobbNap);
    QDateTime tol = kuldesIdeje(naplo.szoveg(id, QStringLiteral("bekuldes_kezdete")));
    tol = tol.isValid() ? std::max(tol.addSecs(-kRahagyasPerc * 60), legkorabbi) : legkorabbi;
    if (tol > ig) // a recorded time in the future: the clock was wrong, the whole reach is asked
        tol = legkorabbi;

    TranzakcioListaLekerdezes lista(m_kliens);
    auto tranzakciok = lista.lekerdez(tol, ig);
    if (!tranzakciok) {
        m_hiba = lista.hiba();
        return Eredmeny::Ismeretlen;
    }
    // Newest first, so the latest transaction holding the invoice is the one taken over.
    std::sort(tranzakciok->begin(), tranzakciok->end(),
              [](const NavTranzakcio& a, const NavTranzakcio& b) {
                  return a.insDate > b.insDate; // newest first
              });
    for (const NavTranzakcio& t : *tranzakciok) {
        // Transactions without an id, and those already on another row, are skipped, so one
        // transaction is never taken over by two rows.
        if (t.transactionId.isEmpty() || masikSore(t.transactionId))
            continue;
        const auto cs = allapot(t.transactionId, m.mappa);
        // A failed status query ends the whole check as Ismeretlen instead of moving on, so
        // nothing is decided on a partial list.
        if (!cs)
            return Eredmeny::Ismeretlen;
        const NavValasz& v = *cs->olvasott;
        bool tartja = false;
        // Original request i is paired with invoice status i; value(i) gives empty text when the
        // status list is shorter, which counts as not ABORTED.
        for (int i = 0; i < v.eredetiKeresek.size(); ++i)
            tartja = tartja
                     || (szamlaszam(v.eredetiKeresek[i]) == szam
                         && v.invoiceStatusok.value(i) != u"ABORTED");
        if (!tartja) // a refused transaction holds nothing: the invoice may go again
            continue;
        // The reply is kept in the work folder, the row gets the transaction id and its awaiting
        // result is emptied, then TranzakcioStatusz applies the reply's statuses to the row and
        // the header table.
        NavOnlineKliens::irFajl(m.mappa + QStringLiteral("queryTransactionStatus_reply.xml"),
                                cs->valasz);
        naplo.ir(id, {{QStringLiteral("tranzakction_id"), t.transactionId},
                      {QStringLiteral("result_kod"), QString()},
                      {QStringLiteral("result_message"), QString()}});
        TranzakcioStatusz(m_kliens.db())
            .alkalmaz(id, m.fejTabla, m.kulcs.kod, v, NavOnlineKliens::datumIdo());
        return Eredmeny::Atveve;
    }

    // Outside the window (a clock far off, an answer older than the list reaches): the
    // invoice check still tells whether the service holds the number.
    const std::optional<bool> van = ellenorzes.lekerdez();
    // The check's own reason becomes the reason here.
    if (!van) {
        m_hiba = ellenorzes.hiba();
        return Eredmeny::Ismeretlen;
    }
    // Both answers clear the awaiting result, so the row no longer waits for a reply.
    naplo.ir(id, {{QStringLiteral("result_kod"), QString()},
                  {QStringLiteral("result_message"), QString()}});
    if (!*van)
        return Eredmeny::NincsNala;
    // A made-up reply with one DONE status stands in for the transaction that could not be
    // identified; the row gets no transaction id and, after alkalmaz, kAzonositatlan as its
    // message.
    NavValasz kesz;
    kesz.invoiceStatusok = {QStringLiteral("DONE")};
    TranzakcioStatusz(m_kliens.db())
        .alkalmaz(id, m.fejTabla, m.kulcs.kod, kesz, NavOnlineKliens::datumIdo());
    naplo.ir(id, {{QStringLiteral("result_message"), QString::fromUtf8(kAzonositatlan)}});
    return Eredmeny::Atveve;
}

// Atveve shows the row's current result code read from the log, Ismeretlen shows m_hiba, and
// NemKell and NincsNala give empty text; "\r" breaks lines.
QString BekuldesTisztazas::uzenet(Eredmeny e) const
{
    switch (e) {
    case Eredmeny::Atveve:
        return QStringLiteral("A számla egy korábbi, válasz nélkül maradt beküldését a NAV "
                              "megkapta: a program azt vette át, a számlát nem küldte be újra.\r"
                              "Eredmény: %1")
            .arg(NavNaplo(m_kliens.db())
                     .szoveg(m_kliens.aktualisSor(), QStringLiteral("result_kod")));
    case Eredmeny::Ismeretlen:
        return QStringLiteral("A számla korábbi beküldésének eredménye még nem ismert, és a "
                              "NAV-tól most nem kérdezhető meg:\r%1\rA számla nem lett újra "
                              "beküldve; a program a következő beküldés előtt újra megkérdezi "
                              "a NAV-ot.")
            .arg(m_hiba);
    case Eredmeny::NemKell:
    case Eredmeny::NincsNala:
        break;
    }
    return {};
}

} // namespace nav
