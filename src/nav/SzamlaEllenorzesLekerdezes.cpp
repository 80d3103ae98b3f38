/*
 * Asks the tax authority's service whether it knows the current log row's invoice as an outbound
 * invoice. lekerdez takes the client's current work item, looks up the invoice's printed number
 * with nyomtatottSzam, sends a queryInvoiceCheck exchange carrying that number, and stores the
 * reply in the work folder. The answer becomes true or false, or nullopt with the reason left in
 * m_hiba. queryInvoiceCheckSeged wraps lekerdez and reports the outcome through the client.
 */
#include "nav/SzamlaEllenorzesLekerdezes.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "nav/NavKeres.h"

namespace nav {

namespace {
// Only the table name goes in through %1, after identifier quoting; the key is a bound parameter.
constexpr auto kNyomtatott = "SELECT kod, kod_hosszu FROM %1 WHERE kod = ?";
} // namespace

QString SzamlaEllenorzesLekerdezes::nyomtatottSzam()
{
    const NavOnlineKliens::Munka m = m_kliens.munka();
    const auto sorok = m_kliens.db().select(
        QString::fromLatin1(kNyomtatott).arg(platform::db::quoteIdentifier(m.fejTabla)),
        {m.kulcs.kod});
    // A row that matches only under the database's looser comparison is skipped, and the first
    // exact match decides.
    for (const platform::db::Row r : sorok) {
        // the database compares without case and trailing blanks
        if (r.text(QStringLiteral("kod")) == m.kulcs.kod) {
            const QString szam = r.text(QStringLiteral("kod_hosszu")).trimmed();
            // An exact match with a blank printed number ends the search and reaches the same
            // error as no matching row.
            if (szam.isEmpty())
                break;
            return szam;
        }
    }
    throw NavHiba(QStringLiteral("A(z) %1 számla nyomtatott száma nem található, a NAV-nál "
                                 "nem ellenőrizhető.")
                      .arg(m.kulcs.szamlaszam));
}

std::optional<bool> SzamlaEllenorzesLekerdezes::lekerdez()
{
    // Cleared first so that a successful call leaves no earlier failure in hiba().
    m_hiba.clear();
    try {
        const NavOnlineKliens::Munka m = m_kliens.munka();
        // The service knows the invoice by its printed number, not by the log key.
        const QString szam = nyomtatottSzam();
        const NavCsere cs = m_kliens.csere(
            QStringLiteral("queryInvoiceCheck"), QStringLiteral("QI"),
            QStringLiteral("queryInvoiceCheck.xml"),
            [&](QDomDocument& doc) {
                NavKeres::szoveg(doc, {3, 0}, szam);
                NavKeres::szoveg(doc, {3, 1}, QStringLiteral("OUTBOUND"));
            },
            m.mappa + QStringLiteral("queryInvoiceCheck.xml"),
            m_kliens.kliensBeallitasok().lekerdezesIdokorlatMs);
        // A reply that could not be read as XML is saved before the ok check, so the raw answer is
        // kept even when the exchange failed.
        if (cs.nemXml)
            NavOnlineKliens::irFajl(m.mappa + QStringLiteral("queryInvoiceCheck_reply.xml"),
                                    cs.valasz);
        if (!cs.ok) {
            m_hiba = cs.hiba;
            return std::nullopt;
        }
        NavOnlineKliens::irFajl(m.mappa + QStringLiteral("queryInvoiceCheck_reply.xml"),
                                cs.valasz);
        // A parsed reply whose function code is not OK counts as a refusal, and its message is
        // built from the reply text.
        if (cs.olvasott->funcCode != u"OK") {
            m_hiba = NavOnlineKliens::elutasitas(QStringLiteral("queryInvoiceCheck"), cs.valasz);
            return std::nullopt;
        }
        // Only the exact text "true" gives true; any other value, including an empty one, reads as
        // false.
        return cs.olvasott->invoiceCheckResult == u"true";
    } catch (const NavHiba& e) {
        m_hiba = e.uzenet();
    } catch (const platform::db::Error& e) {
        m_hiba = QStringLiteral("Adatbázis hiba a NAV kapcsolat közben: %1").arg(e.message());
    }
    return std::nullopt;
}

bool SzamlaEllenorzesLekerdezes::queryInvoiceCheckSeged()
{
    // A failure returns false, the same as an unknown invoice, so a caller that must tell the two
    // apart uses lekerdez and hiba().
    const std::optional<bool> v = lekerdez();
    if (!v) {
        m_kliens.uzen(m_hiba);
        return false;
    }
    m_kliens.tajekoztat(*v ? QStringLiteral("Beérkezett") : QStringLiteral("Ismeretlen"));
    return *v;
}

} // namespace nav
