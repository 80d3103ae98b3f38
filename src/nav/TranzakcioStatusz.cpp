/*
 * Carries the invoiceStatus words of a status reply onto the log row and the invoice header. tabla
 * holds one entry per word, and alkalmaz walks it in order inside one transaction. For each word
 * found in the reply, it writes result_kod and, where the entry says so, result_message. For
 * entries with fejlec set, it calls fejlecIras to update lezarva and nav_status, and possibly
 * siker_bek, on the header row matched by kod.
 */
#include "nav/TranzakcioStatusz.h"

#include "platform/db/SqlText.h"
#include "nav/NavNaplo.h"

namespace nav {

namespace {
using U = StatuszSor::Uzenet;
// Column widths of the header fields; the values are cut with left() before writing.
constexpr int kNavStatusSzelesseg = 15;
constexpr int kSikerBekSzelesseg = 25;
} // namespace

const QList<StatuszSor>& TranzakcioStatusz::tabla()
{
    // Built once on first call. ERROR has fejlec false, so fejlecIras never reads its null
    // strings. Example: a reply holding PROCESSING and DONE leaves result_kod "Rendben" and header
    // nav_status "Beküldve,OK", because DONE comes later.
    static const QList<StatuszSor> t = {
        {"RECEIVED", "Befogadva", U::Marad, true, "", "Befogadva", false},
        {"PROCESSING", "Feldolgozás alatt", U::Marad, true, "", "Feldolgozás alatt", false},
        {"SAVED", "Eltárolva", U::Marad, true, "", "Eltárolva", false},
        {"DONE", "Rendben", U::FigyelmeztetesEseten, true, "L", "Beküldve,OK", true},
        {"ABORTED", "Elutasítva", U::Elso, true, "", "Elutasítva", false},
        {"ERROR", "Hiba!", U::Elso, false, nullptr, nullptr, false},
    };
    return t;
}

void TranzakcioStatusz::alkalmaz(quint32 naploId, const QString& fejTabla, const QString& kod,
                                 const NavValasz& valasz, const QString& ido)
{
    NavNaplo naplo(m_db);
    platform::db::Transaction tx(m_db);
    // Written even when the reply contains none of the known words.
    naplo.ir(naploId, {{QStringLiteral("last_result_time"), ido}});
    for (const StatuszSor& s : tabla()) {
        if (!valasz.invoiceStatusok.contains(QLatin1String(s.allapot)))
            continue;
        NavNaplo::Ertekek sor{{QStringLiteral("result_kod"), QString::fromUtf8(s.eredmeny)}};
        // Marad leaves result_message untouched. FigyelmeztetesEseten clears it unless the reply
        // carries a warning.
        if (s.uzenet == U::Elso)
            sor.append({QStringLiteral("result_message"), valasz.elsoUzenet});
        else if (s.uzenet == U::FigyelmeztetesEseten)
            sor.append({QStringLiteral("result_message"),
                        valasz.figyelmeztetes ? valasz.elsoUzenet : QString()});
        naplo.ir(naploId, sor);
        if (s.fejlec)
            fejlecIras(fejTabla, kod, s, ido);
    }
    tx.commit();
}

void TranzakcioStatusz::fejlecIras(const QString& fejTabla, const QString& kod,
                                   const StatuszSor& s, const QString& ido)
{
    // The table name cannot be a bound parameter, so it is quoted and spliced into the text.
    const QString tabla = platform::db::quoteIdentifier(fejTabla);
    m_db.exec(QStringLiteral("UPDATE %1 SET lezarva = ?, nav_status = ? WHERE kod = ?").arg(tabla),
              {QString::fromUtf8(s.lezarva),
               QString::fromUtf8(s.navStatus).left(kNavStatusSzelesseg), kod});
    // Only a blank or NULL siker_bek is filled, so the time of the first success is kept on later
    // queries.
    if (s.sikerBek)
        m_db.exec(QStringLiteral("UPDATE %1 SET siker_bek = ? WHERE kod = ? "
                                 "AND TRIM(COALESCE(siker_bek, '')) = ''")
                      .arg(tabla),
                  {ido.left(kSikerBekSzelesseg), kod});
}

} // namespace nav
