/*
 * Carries out the NAV online-reporting actions on a stored invoice: closing, own-decision sending,
 * status query and repair of a rejected duplicate. Each action reloads the header by id and finds
 * the invoice's NAV log row by the family's log key. eredmeny then turns the resulting code into
 * header writes and messages. Sending, status querying and the wait indicator come through the
 * NavKapcsolat callbacks. The shared flag m_b.utemezo_szunetel is set when an own-decision send
 * fails and cleared by a guard when that send ends.
 */
#include "invoicing/SzamlaNavMuveletek.h"

#include "platform/ui/Messages.h"
#include "invoicing/SzamlaTar.h"
#include "kozos/Szolgaltatasok.h"
#include "nav/NavNaplo.h"
#include "nav/NavOnlineKliens.h"

#include <QScopeGuard>

namespace invoicing {

namespace {

constexpr auto kRendbenBefejezodott = "Az elektronikus beküldés rendben befejeződött.";
constexpr auto kKelteKorai = "A számla kelte kisebb mint az online kötelezettség kezdő dátuma (%1)";
constexpr auto kMarBekuldott = "\rEz az számla már korábban beküldésre került.";
constexpr auto kStatuszVarakozas = "Beküldött számla státuszának lekérdezése...";
constexpr auto kNemSzerepel = "A számla nem szerepel az online beküldöttek között.";
constexpr auto kElemzesVarakozas = "Elutasított számla státuszának elemzése...";
constexpr auto kNincsBekuldve = "A számla nincs az online beküldött számlák között.";
// Only the first 20 characters of this text are compared with the logged message.
constexpr auto kDuplaUzenet = "A megadott számla sorszámmal már történt adat";
constexpr auto kDuplaJavitva =
    "A számla többszörösen beküldött.\rLezárása és érvényesítése megtörtént, nyomtatható.";
// NAV_STATUS is cut to this many characters before it is written.
constexpr int kNavStatusHossz = 15;

// These codes are final: the "Elutas" prefix covers every rejected variant.
bool vegleges(const QString& szo)
{
    return szo == u"Hiba" || szo == u"Befogadva" || szo.startsWith(u"Elutas");
}

QString most()
{
    return nav::NavOnlineKliens::datumIdo();
}

} // namespace

// The lambda keeps db and b by reference, so both must outlive it. It builds a fresh client for
// each call, points it at the log row and returns that client's answer.
std::function<bool(quint32)> NavKapcsolat::alapStatuszLekerdezes(platform::db::Connection& db,
                                                                 const kozos::Beallitasok& b)
{
    return [&db, &b](quint32 naploId) {
        nav::NavOnlineKliens kliens(db, b);
        kliens.aktualisSor(naploId);
        return kliens.statuszLekerdezes();
    };
}

SzamlaNavMuveletek::SzamlaNavMuveletek(platform::db::Connection& db,
                                       kozos::Beallitasok& beallitasok,
                                       const SzamlaCsalad& csalad, NavKapcsolat nav)
    : m_db(db), m_b(beallitasok), m_csalad(csalad), m_nav(std::move(nav))
{
}

// The callback is optional. Callers pass empty text to end the wait.
void SzamlaNavMuveletek::varakozas(const QString& szoveg)
{
    if (m_nav.varakozas)
        m_nav.varakozas(szoveg);
}

// An invoice counts as in process only once a transaction id is logged and the code is still empty
// or one of the three listed ones.
bool SzamlaNavMuveletek::feldolgozasAlatt(platform::db::Connection& db, const QString& naploKulcs)
{
    nav::NavNaplo naplo(db);
    const auto id = naplo.keres(naploKulcs);
    if (!id)
        return false;
    const QString tranzakcio = naplo.szoveg(*id, QStringLiteral("tranzakction_id")).trimmed();
    const QString szo = naplo.szoveg(*id, QStringLiteral("result_kod")).trimmed();
    return !tranzakcio.isEmpty()
           && (szo.isEmpty() || szo == u"Befogadva" || szo == u"Feldolgozás alatt"
               || szo == u"Eltárolva");
}

// Returns an empty string when the invoice has no log row.
QString SzamlaNavMuveletek::eredmenyUzenet(const SzamlaFej& fej)
{
    nav::NavNaplo naplo(m_db);
    const auto id = naplo.keres(m_csalad.naploKulcs(fej.kod));
    return id ? naplo.szoveg(*id, QStringLiteral("result_message")) : QString();
}

void SzamlaNavMuveletek::lezarvaBekuldve(const SzamlaFej& fej)
{
    SzamlaTar(m_db, m_csalad)
        .mezokIras(fej.id, {{QStringLiteral("LEZARVA"), QStringLiteral("L")},
                            {QStringLiteral("NAV_STATUS"), QString::fromUtf8(kBekuldveOk)},
                            {QStringLiteral("SIKER_BEK"), most()}});
}

void SzamlaNavMuveletek::nemLezarhato(const SzamlaFej& fej, const QString& szo, Mod mod)
{
    SzamlaTar(m_db, m_csalad)
        .mezokIras(fej.id, {{QStringLiteral("NAV_STATUS"), szo.left(kNavStatusHossz)}});
    // the scheduler keeps still while the user reads why an own-decision send failed
    if (mod == Mod::SajatDontes)
        m_b.utemezo_szunetel = true;
    platform::ui::warning(szo + QStringLiteral("\r\r") + eredmenyUzenet(fej));
}

// In status mode only an exact kRendben counts as success. A code that merely starts with it
// closes nothing and shows no message there, while the send modes accept the prefix.
void SzamlaNavMuveletek::eredmeny(const SzamlaFej& fej, const QString& szo, Mod mod)
{
    // a repaired duplicate keeps "Rendben sk": a later query must not report it sent again
    const bool rendben = mod == Mod::Statusz ? szo == QLatin1String(kRendben)
                                             : szo.startsWith(QLatin1String(kRendben));
    if (rendben) {
        lezarvaBekuldve(fej);
        if (mod == Mod::Statusz)
            platform::ui::info(QString::fromUtf8(kRendbenBefejezodott));
        else
            platform::ui::show({platform::ui::MessageKind::Information,
                                QString::fromUtf8(kBefejezodott),
                                QString::fromUtf8(kProgramUzenet), platform::ui::Answer::Yes,
                                QString::fromLatin1(kRendben)});
        return;
    }
    // An unfinished status was written by the status query itself; the scheduler ends it.
    if (vegleges(szo) || (mod == Mod::SajatDontes && !szo.isEmpty()))
        nemLezarhato(fej, szo, mod);
}

// Already closed or missing invoices are skipped. An invoice that need not be reported is closed
// locally with its closing time and no send, while any other is sent and then judged by eredmeny.
void SzamlaNavMuveletek::lezaras(qlonglong id)
{
    SzamlaTar tar(m_db, m_csalad);
    const auto fej = tar.fej(id);
    if (!fej || fej->lezart())
        return;
    if (!platform::ui::askDestructive(QString::fromUtf8(kLezarasKerdes)))
        return;
    kozos::Szolgaltatasok szolgaltatasok(m_db, m_b);
    // the forint VAT the print and the report give, not the header's total times the rate
    if (!szolgaltatasok.kotelezoBekuldeni(fej->datum, tar.forintok(*fej).afa, fej->avkod)) {
        tar.mezokIras(id, {{QStringLiteral("LEZAR_DAT"), most()},
                           {QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        return;
    }
    eredmeny(*fej, m_nav.bekuldes(fej->kod, m_csalad.fajta), Mod::Lezaras);
}

void SzamlaNavMuveletek::sajatDontesuBekuldes(qlonglong id)
{
    SzamlaTar tar(m_db, m_csalad);
    const auto fej = tar.fej(id);
    if (!fej)
        return;
    QString tilalom;
    // An invalid issue date is refused like an early one. Both refusals are joined into one
    // warning, the already-sent one with its earlier success time.
    if (!fej->datum.isValid() || fej->datum < m_b.nav_kotelezettseg_kezdete)
        tilalom = QString::fromUtf8(kKelteKorai)
                      .arg(m_b.nav_kotelezettseg_kezdete.toString(QStringLiteral("yyyy.MM.dd")));
    if (fej->navStatus == QString::fromUtf8(kBekuldveOk))
        tilalom += QString::fromUtf8(kMarBekuldott) + fej->sikerBek;
    if (!tilalom.isEmpty()) {
        platform::ui::warning(tilalom);
        return;
    }
    if (!platform::ui::askDestructive(m_csalad.sajatDontesKerdes))
        return;
    // once the send has ended the scheduler may go on, also while the list stays open
    const auto vege = qScopeGuard([this] { m_b.utemezo_szunetel = false; });
    // The closing date is written before the send and stays even if the send fails.
    tar.mezokIras(id, {{QStringLiteral("LEZAR_DAT"), most()}});
    eredmeny(*fej, m_nav.bekuldes(fej->kod, m_csalad.fajta), Mod::SajatDontes);
}

void SzamlaNavMuveletek::statuszLekerdezes(qlonglong id)
{
    const auto fej = SzamlaTar(m_db, m_csalad).fej(id);
    if (!fej)
        return;
    varakozas(QString::fromUtf8(kStatuszVarakozas));
    // The guard hides the indicator on any early exit. Each normal path dismisses it and hides the
    // indicator itself before a dialog can appear.
    auto elrejtes = qScopeGuard([this] { varakozas({}); });
    nav::NavNaplo naplo(m_db);
    const auto naploId = naplo.keres(m_csalad.naploKulcs(fej->kod));
    if (!naploId) {
        elrejtes.dismiss();
        varakozas({});
        platform::ui::info(QString::fromUtf8(kNemSzerepel));
        return;
    }
    // Without a query callback, the code already in the log is evaluated as it stands.
    if (m_nav.statuszLekerdezes)
        m_nav.statuszLekerdezes(*naploId);
    const QString szo = naplo.szoveg(*naploId, QStringLiteral("result_kod")).trimmed();
    elrejtes.dismiss();
    varakozas({});
    eredmeny(*fej, szo, Mod::Statusz);
}

void SzamlaNavMuveletek::duplaBekuldesJavitas(qlonglong id)
{
    const auto fej = SzamlaTar(m_db, m_csalad).fej(id);
    if (!fej)
        return;
    varakozas(QString::fromUtf8(kElemzesVarakozas));
    nav::NavNaplo naplo(m_db);
    const auto naploId = naplo.keres(m_csalad.naploKulcs(fej->kod));
    if (!naploId) {
        varakozas({});
        platform::ui::info(QString::fromUtf8(kNincsBekuldve));
        return;
    }
    const QString szo = naplo.szoveg(*naploId, QStringLiteral("result_kod")).trimmed();
    const QString uzenet = naplo.szoveg(*naploId, QStringLiteral("result_message"));
    // Only a rejection whose message starts like the duplicate message is repaired. Anything else
    // ends silently.
    if (!szo.startsWith(u"Elutas") || uzenet.left(20) != QString::fromUtf8(kDuplaUzenet).left(20)) {
        varakozas({});
        return;
    }
    {
        // The log row and the header change together or not at all.
        platform::db::Transaction tx(m_db);
        naplo.ir(*naploId, {{QStringLiteral("result_kod"), QStringLiteral("Rendben sk")}});
        SzamlaTar(m_db, m_csalad)
            .mezokIras(id, {{QStringLiteral("NAV_STATUS"), QStringLiteral("Rendben,OK")},
                            {QStringLiteral("LEZARVA"), QStringLiteral("L")}});
        tx.commit();
    }
    varakozas({});
    platform::ui::info(QString::fromUtf8(kDuplaJavitva));
}

} // namespace invoicing
