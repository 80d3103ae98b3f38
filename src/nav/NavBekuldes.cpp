/*
 * Reports one invoice to the tax authority in a single blocking run, driven by navOnlineBekuldes.
 * It finds or creates the invoice's log row and has NavOnlineKliens build and validate the invoice
 * data. It records the closure in a transaction, checks the internet, and settles any earlier
 * submission of the row. Only then does it exchange a token, submit, wait and query the status.
 */
#include "nav/NavBekuldes.h"

#include "platform/db/Error.h"
#include "platform/db/SqlText.h"
#include "nav/BekuldesTisztazas.h"
#include "nav/NavNaplo.h"
#include "nav/SzamlaAdatXml.h"
#include "nav/UjrakuldesTilalom.h"
#include "kozos/Beallitasok.h"
#include "kozos/InternetAllapot.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QEventLoop>
#include <QTimer>

namespace nav {

namespace {

using platform::u8;

} // namespace

NavBekuldes::NavBekuldes(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                         Haladas haladas, BekuldesBeallitas beallitas)
    : m_db(db), m_b(beallitasok), m_haladas(std::move(haladas)),
      m_beallitas(std::move(beallitas))
{
}

void NavBekuldes::halad(const QString& szoveg)
{
    if (m_haladas)
        m_haladas(szoveg);
}

bool NavBekuldes::internetnetCheck()
{
    return internetnetCheck(m_beallitas, m_b);
}

bool NavBekuldes::internetnetCheck(const BekuldesBeallitas& beallitas,
                                    kozos::Beallitasok& beallitasok)
{
    return kozos::InternetAllapot::ellenorzes(beallitasok, beallitas.internet).kapcsolodva;
}

bool NavBekuldes::elutasitva(const platform::db::Row& sor)
{
    // An empty reason means resending is allowed; a non-empty one is shown as a warning and
    // refuses the invoice.
    const QString tilalom = UjrakuldesTilalom::ok(sor);
    if (!tilalom.isEmpty())
        platform::ui::warning(tilalom);
    return !tilalom.isEmpty();
}

void NavBekuldes::varakozas()
{
    varakozas(m_beallitas.varakozasMs);
}

void NavBekuldes::varakozas(int ms)
{
    // A local event loop ended by a single-shot timer keeps repaints and other events running
    // while user input is held back.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString NavBekuldes::navOnlineBekuldes(const QString& mbizod, const QString& mtipus)
{
    halad(u8("1/5 Beküldés előkészítése..."));
    const auto tablak = SzamlaAdatXml::tablak(mtipus);
    if (!tablak || mbizod.trimmed().isEmpty()) {
        platform::ui::error(u8("Ismeretlen számlafajta vagy számlaszám: \"%1/%2\".\r"
                               "A számla nem küldhető be.")
                                .arg(mbizod, mtipus));
        return {};
    }
    try {
        NavOnlineKliens kliens(m_db, m_b, m_beallitas.kliens);
        kliens.setValidalasiAblak(m_beallitas.validalasiAblak);
        NavNaplo naplo(m_db);
        // The log key is the trimmed number, a slash and the kind, such as "2018-00001/BSZ"; an
        // existing row is reused only if the resend ban allows it.
        const QString kulcs = mbizod.trimmed() + u'/' + mtipus;
        quint32 id = 0;
        if (const auto talalt = naplo.keres(kulcs)) {
            if (elutasitva(naplo.sor(*talalt).first()))
                return {};
            id = *talalt;
        } else {
            id = naplo.uj(kulcs);
        }
        kliens.aktualisSor(id);

        halad(u8("2/5 Számla tartalmi ellenőrzése( Validálás)..."));
        kliens.szamlaOsszerakasaXmlbeElesTxt();
        // The validation result is read back from the log row after the invoice data is built;
        // anything but "Valid" ends the run with "Hiba".
        if (naplo.szoveg(id, QStringLiteral("szamla_valid")) != u8("Valid")) {
            platform::ui::error(
                u8("Lezárás, beküldés megszakítva mert a számla formailag hibás."));
            return QStringLiteral("Hiba");
        }
        {
            // The log row and the header mark are committed together, so neither changes without
            // the other.
            platform::db::Transaction tx(m_db);
            naplo.ir(id, {{QStringLiteral("szamla_valid"), u8("Valid")},
                          {QStringLiteral("lezaras_idopontja"), NavOnlineKliens::datumIdo()}});
            // the advance invoice has no list window of its own to mark
            if (mtipus != u"ESZ")
                m_db.exec(QStringLiteral("UPDATE %1 SET szamla_valid = ? WHERE kod = ?")
                              .arg(platform::db::quoteIdentifier(tablak->fej)),
                          {u8("Helyes"), mbizod.trimmed()});
            tx.commit();
        }

        // The closure is recorded before the internet check, so an invoice sent without a
        // connection stays validated and closed for the scheduler.
        if (!internetnetCheck()) {
            platform::ui::warning(u8("A beküldés jelenleg nem lehetséges mert nincs internet "
                                     "elérés.\rA feladatot átvette az ütemező."));
            return {};
        }
        // A failed step ends the run; the client has said why and the scheduler takes over.
        halad(u8("3/5 Kapcsolatfelvétel a NAV szerverével..."));
        BekuldesTisztazas tisztazas(kliens);
        // An earlier submission already accepted returns the stored result_kod. One that cannot be
        // decided stops without sending, so the invoice is not sent twice.
        const BekuldesTisztazas::Eredmeny korabbi = tisztazas.tisztaz();
        if (korabbi == BekuldesTisztazas::Eredmeny::Atveve) {
            platform::ui::info(tisztazas.uzenet(korabbi));
            return naplo.szoveg(id, QStringLiteral("result_kod"));
        }
        if (korabbi == BekuldesTisztazas::Eredmeny::Ismeretlen) {
            platform::ui::warning(tisztazas.uzenet(korabbi));
            return {};
        }
        // Each step runs only if the one before it succeeded; the returned result_kod is whatever
        // the row holds after the last step that ran.
        if (kliens.tokenCsere()) {
            halad(u8("4/5 Számla elektronikus beküldése.."));
            if (kliens.szamlaBekuldes()) {
                halad(u8("5/5 Várakozás a NAV feldolgozás eredményére..."));
                varakozas();
                kliens.statuszLekerdezes();
            }
        }
        return naplo.szoveg(id, QStringLiteral("result_kod"));
    } catch (const platform::db::Error& e) {
        platform::ui::error(u8("A NAV beküldés adatbázis hiba miatt megszakadt:\r") + e.message());
        return {};
    }
}

} // namespace nav
