/*
 * Asks the service's queryTransactionList for a UTC time range, page by page. napok turns whole
 * local calendar days into a UTC range, and idoszakHiba rejects reversed, invalid or
 * longer-than-kLegtobbNap ranges. lekerdez checks the range, then loops over the pages through the
 * client's csere, putting the page number and both range ends into the request template. It saves
 * each reply and appends its transactions until the service reports the last page. Every failure
 * ends in nullopt, with the reason left in m_hiba for hiba().
 */
#include "nav/TranzakcioListaLekerdezes.h"

#include "platform/db/Error.h"
#include "nav/NavKeres.h"
#include "nav/SzamlaXmlMunka.h"
#include "kozos/Beallitasok.h"

#include <QTime>

namespace nav {

namespace {

// More pages than any workshop makes in 35 days; a bound against a reply that never ends.
constexpr int kLegtobbOldal = 200;

// Millisecond precision with a literal Z, after converting to UTC, which is the form written into
// the request.
QString utc(const QDateTime& ido)
{
    return ido.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

} // namespace

std::pair<QDateTime, QDateTime> TranzakcioListaLekerdezes::napok(const QDate& tol, const QDate& ig)
{
    // The user means days of the local calendar; the service counts in UTC.
    const QDateTime eleje(tol, QTime(0, 0));
    // Midnight after the last day minus 1 ms, so the range ends at 23:59:59.999 local time on
    // `ig`.
    const QDateTime vege = QDateTime(ig.addDays(1), QTime(0, 0)).addMSecs(-1);
    return {eleje.toUTC(), vege.toUTC()};
}

QString TranzakcioListaLekerdezes::idoszakHiba(const QDateTime& tolUtc, const QDateTime& igUtc)
{
    if (!tolUtc.isValid() || !igUtc.isValid() || igUtc < tolUtc)
        return QStringLiteral("Az időszak vége nem lehet korábbi a kezdeténél.");
    // The limit is 35 × 86 400 000 = 3 024 000 000 ms, which overflows int, hence the qint64. A
    // full 35 local days spans one millisecond less than this and passes; 36 days is refused.
    if (tolUtc.msecsTo(igUtc) > qint64(kLegtobbNap) * 24 * 3600 * 1000)
        return QStringLiteral("A NAV legfeljebb %1 napos időszak tranzakcióit adja meg egy "
                              "lekérdezésben; válasszon rövidebb időszakot.")
            .arg(kLegtobbNap);
    return {};
}

QString TranzakcioListaLekerdezes::keresMappa()
{
    // With a current log row, the request goes into that invoice's work folder; without one, it
    // goes straight into xml_most.
    if (m_kliens.aktualisSor() != 0)
        return m_kliens.munka().mappa;
    const QString mappa =
        SzamlaXmlMunka::xmlMostLetrehozasa(m_kliens.beallitasok().munkakonyvtar);
    if (mappa.isEmpty())
        throw NavHiba(QStringLiteral("A munkamappa nem hozható létre: xml_most"));
    return mappa;
}

std::optional<QList<NavTranzakcio>> TranzakcioListaLekerdezes::lekerdez(const QDateTime& tolUtc,
                                                                        const QDateTime& igUtc)
{
    m_hiba = idoszakHiba(tolUtc, igUtc);
    if (!m_hiba.isEmpty())
        return std::nullopt;
    try {
        const QString mappa = keresMappa();
        // Replies always go to xml_most, created here even when the request went to an invoice
        // folder.
        const QString most =
            SzamlaXmlMunka::xmlMostLetrehozasa(m_kliens.beallitasok().munkakonyvtar);
        QList<NavTranzakcio> lista;
        // Pages are counted from 1; after kLegtobbOldal pages without reaching the last, the
        // transactions gathered so far are returned.
        for (int oldal = 1; oldal <= kLegtobbOldal; ++oldal) {
            const NavCsere cs = m_kliens.csere(
                QStringLiteral("queryTransactionList"), QStringLiteral("QT"),
                QStringLiteral("queryTransactionList.xml"),
                [&](QDomDocument& doc) {
                    // Fills the page number and the two UTC range ends at the template positions
                    // addressed by these index paths.
                    NavKeres::szoveg(doc, {3}, QString::number(oldal));
                    NavKeres::szoveg(doc, {4, 0}, utc(tolUtc));
                    NavKeres::szoveg(doc, {4, 1}, utc(igUtc));
                },
                mappa + QStringLiteral("queryTransactionList.xml"),
                m_kliens.kliensBeallitasok().lekerdezesIdokorlatMs);
            // A reply that is not XML is saved before the ok check, so it stays on disk even
            // though the exchange failed.
            if (cs.nemXml)
                NavOnlineKliens::irFajl(most + QLatin1String(kValaszFajl), cs.valasz);
            if (!cs.ok) {
                m_hiba = cs.hiba;
                return std::nullopt;
            }
            // Every page is written under the same file name in xml_most.
            NavOnlineKliens::irFajl(most + QLatin1String(kValaszFajl), cs.valasz);
            // Any funcCode other than "OK" becomes a rejection message built from the raw reply.
            if (cs.olvasott->funcCode != u"OK") {
                m_hiba = NavOnlineKliens::elutasitas(QStringLiteral("queryTransactionList"),
                                                     cs.valasz);
                return std::nullopt;
            }
            lista += cs.olvasott->tranzakciok;
            // The last page is reached when currentPage is at or beyond availablePage.
            if (cs.olvasott->currentPage >= cs.olvasott->availablePage)
                break;
        }
        return lista;
    } catch (const NavHiba& e) {
        m_hiba = e.uzenet();
    } catch (const platform::db::Error& e) {
        m_hiba = QStringLiteral("Adatbázis hiba a NAV kapcsolat közben: %1").arg(e.message());
    }
    return std::nullopt;
}

} // namespace nav
