/*
 * Runs the maintenance actions of the menu, each through futtat. futtat refuses to start while
 * another action runs, shows KarbantartasHiba as a warning and database errors as an error, and
 * hides the wait display afterwards. evzaras, the stock actions and the two deletions first call
 * kerdesEsMentes, which asks and then makes a safety backup. They stop when either is refused or
 * fails. m_varakozas wraps the caller's callback to record whether a wait text is showing.
 */
#include "shell/Karbantartas.h"

#include "platform/db/Error.h"
#include "shell/Atvezetesek.h"
#include "shell/Evzaras.h"
#include "shell/KarbantartasHiba.h"
#include "shell/KeszletSzamitas.h"
#include "shell/MentesFuttatas.h"
#include "shell/TablaJavitas.h"
#include "platform/ui/LayoutStore.h"
#include "platform/ui/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>

namespace shell {

using platform::ui::askDestructive;
using platform::ui::info;

namespace {

// File-wide, so it is shared by every Karbantartas object; it is set for the whole time futtat
// runs an action.
bool s_fut = false;

// Every document table and the logs that refer to documents, in this order.
constexpr std::initializer_list<const char*> kBizonylatok = {
    "mszkifej_valuta", "mktet_valuta", "mszkifej",    "mktet",       "mszkifej_fafa",
    "mktet_fafa",      "ajanfej",      "ajtet",       "szallkifej",  "szktet",
    "kulbefej",        "kbtet",        "munkalapfej", "munkalaptet", "nav_online_szamlak",
    "pdf_naplo"};
// Cleared by torzsadatokTorlese; the document tables above are left alone.
constexpr std::initializer_list<const char*> kTorzsadatok = {"ugyfelek", "eladok", "cikktorzs",
                                                             "munkatorzs", "auto"};

// The invoices of a year the tax authority already holds: sent, or found there.
constexpr auto kBekuldottSzamlak =
    "SELECT COUNT(DISTINCT szamlaszam) FROM nav_online_szamlak WHERE LEFT(szamlaszam, 5) = ? "
    "AND (COALESCE(tranzakction_id, '') <> '' OR result_kod LIKE 'Rendben%')";
// The counters start again while the active year stays: its numbers would come again.
constexpr auto kBekuldottFigyelmeztetes =
    "Figyelem! A(z) %1. év számlái közül %2 darab már be van küldve a NAV-hoz. A törlés után "
    "a számlák sorszámozása ebben az évben elölről indul, így az új számlák a már beküldött "
    "számlák sorszámait kapják, és a NAV ezeket ismétlődő számlaszám miatt elutasítja.";

// %1 is filled with each table name from the fixed list in szerkezetModositasok.
constexpr auto kStorno = "ALTER TABLE %1 MODIFY COLUMN `storno` varchar(25) DEFAULT NULL";
constexpr auto kKesz = "Kész";

} // namespace

Karbantartas::Karbantartas(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Muveletsor& muveletsor,
                           kozos::Varakozas varakozas)
    : m_db(db), m_b(b), m_muveletsor(muveletsor)
{
    // The wrapper notes whether a non-empty text is showing before passing it on. An empty text
    // hides the display.
    if (varakozas)
        m_varakozas = [this, v = std::move(varakozas)](const QString& szoveg) {
            m_lathato = !szoveg.isEmpty();
            v(szoveg);
        };
}

bool Karbantartas::fut()
{
    return s_fut;
}

bool Karbantartas::futtat(const std::function<bool()>& muvelet)
{
    // While any action runs, another is refused with a warning and a false result.
    if (s_fut) {
        platform::ui::warning(QString::fromUtf8(kFoglalt));
        return false;
    }
    s_fut = true;
    // The guard clears the flag on every exit, including an exception that neither catch below
    // takes.
    const auto szabad = qScopeGuard([] { s_fut = false; });
    try {
        // The action's own result is passed through. Every caught error returns false after its
        // message is shown.
        const bool kesz = muvelet();
        elrejtes();
        return kesz;
    } catch (const KarbantartasHiba& e) {
        elrejtes();
        platform::ui::warning(e.uzenet());
    } catch (const platform::db::Error& e) {
        elrejtes();
        platform::ui::error(e.message());
    }
    return false;
}

bool Karbantartas::kerdesEsMentes(const QString& kerdes)
{
    // A refused question stops the action before any backup is made.
    if (!askDestructive(kerdes))
        return false;
    // Named like the restore's safety backup under a prefix of its own: restorable like it.
    const auto e = MentesFuttatas(m_db, m_b, m_varakozas)
                       .biztonsagiFuttatas(QDateTime::currentDateTime(), kMentesElotag);
    // A failed backup stops the action, so nothing is changed without a backup to return to.
    if (!e.sikeres) {
        platform::ui::error(QString::fromUtf8(kMentesSikertelen) + u'\r' + e.hiba);
        return false;
    }
    info(QString::fromUtf8(kMentesHelye) + QDir::toNativeSeparators(e.utvonal));
    return true;
}

void Karbantartas::elrejtes()
{
    // Calls the callback only when the wrapper last passed a non-empty text. m_lathato is set only
    // inside that wrapper.
    if (m_lathato)
        m_varakozas(QString());
}

void Karbantartas::torles(std::initializer_list<const char*> tablak)
{
    // Deletes rows, not tables, in list order; the caller owns the transaction.
    for (const char* t : tablak)
        m_db.exec(QStringLiteral("DELETE FROM ") +
                  platform::db::quoteIdentifier(QString::fromLatin1(t)));
}

bool Karbantartas::evzaras()
{
    return futtat([this]() {
        if (!kerdesEsMentes(QStringLiteral(" Valóban lezárja a tárgyévet ?")))
            return false;
        Evzaras(m_db, m_b).lezaras();
        info(QStringLiteral("A következő év megnyitása megtörtént."));
        return true;
    });
}

bool Karbantartas::keszletEllenorzes()
{
    return futtat([this]() {
        // It overwrites every article's stock, so it asks and backs up like the others.
        if (!kerdesEsMentes(QString::fromUtf8(kKeszletEllenorzesKerdes)))
            return false;
        KeszletSzamitas(m_db, m_b, m_varakozas).ujraszamolas();
        elrejtes();
        info(QStringLiteral("A pillanatnyi készlet kiszámítása befejeződött."));
        return true;
    });
}

bool Karbantartas::nyitoKeszlet(const QDate& ma)
{
    return futtat([this, ma]() {
        if (!kerdesEsMentes(
                QStringLiteral(" Valóban bevezeti a pillanatnyi készletet nyitóba ?")))
            return false;
        KeszletSzamitas(m_db, m_b, m_varakozas).nyitokeszlet(ma);
        return true;
    });
}

bool Karbantartas::bizonylatokTorlese()
{
    return futtat([this]() {
        QString kerdes = QStringLiteral(" Valóban törli a bizonylatokat ?");
        // Example: active year '2024' is matched as '2024-' against the first five characters of
        // szamlaszam. Any count above 0 puts the warning before the question.
        const qlonglong bekuldott =
            m_db.scalar(QString::fromLatin1(kBekuldottSzamlak), {m_b.aktiv_ev + u'-'})
                .toLongLong();
        if (bekuldott > 0)
            kerdes = QString::fromUtf8(kBekuldottFigyelmeztetes)
                         .arg(m_b.aktiv_ev)
                         .arg(bekuldott) +
                     u'\r' + kerdes;
        if (!kerdesEsMentes(kerdes))
            return false;
        platform::db::Transaction tx(m_db);
        torles(kBizonylatok);
        // The counters go to 00000, not the year close's 00001, because no placeholder headers are
        // written. This happens in the same transaction as the deletes.
        Evzaras::szamlalok(m_db, QStringLiteral("00000"));
        tx.commit();
        info(QStringLiteral("A bizonylatok törlése megtörtént. A programot újra kell inditani."));
        return true;
    });
}

bool Karbantartas::torzsadatokTorlese()
{
    return futtat([this]() {
        if (!kerdesEsMentes(QStringLiteral(" Valóban alaphelyzetbe hozza az adatbázist ?")))
            return false;
        platform::db::Transaction tx(m_db);
        torles(kTorzsadatok);
        tx.commit();
        info(QStringLiteral("A törzsadatok törlése megtörtént."));
        return true;
    });
}

bool Karbantartas::keszletNullazas()
{
    return futtat([this]() {
        if (!kerdesEsMentes(QStringLiteral(" Valóban törli a pillanatnyi készletet ?")))
            return false;
        // A value left on a zero quantity would price the next receipt wrongly; both stock
        // pairs go, the prices stay.
        m_db.exec(QStringLiteral(
            "update cikktorzs set keszlet = 0, okeszlet = 0, ertek = 0, oertek = 0"));
        return true;
    });
}

bool Karbantartas::cimFeltoltes()
{
    return futtat([this]() {
        // Asks, but makes no safety backup, unlike the actions above.
        if (!askDestructive(
                QStringLiteral(" Valóban valóban felülírja a A NAV export által megkövetelt\r"
                               " cimnév adatmezőt a teljes cím adatmező tartalmával  ?")))
            return false;
        Atvezetesek(m_db, m_muveletsor).cimek();
        info(QStringLiteral(" A címmezők feltöltése befejetződött."));
        m_muveletsor.beallit(QString());
        return true;
    });
}

bool Karbantartas::fejbol(const Atvezetesek::Fejbol& atvezetes)
{
    // atvezetes is captured by reference; futtat runs the lambda before it returns, so the
    // reference is still valid.
    return futtat([this, &atvezetes]() {
        Atvezetesek(m_db, m_muveletsor, m_varakozas).fejbol(atvezetes);
        elrejtes();
        info(QString::fromUtf8(kKesz));
        return true;
    });
}

bool Karbantartas::rendszamokBevezetese()
{
    return fejbol(Atvezetesek::kRendszamok);
}

bool Karbantartas::dolgozokodokBevezetese()
{
    return fejbol(Atvezetesek::kDolgozok);
}

bool Karbantartas::szerkezetModositasok()
{
    return futtat([this]() {
        // Runs with no question, backup or transaction.
        for (const char* t : {"mszkifej", "mszkifej_valuta"})
            m_db.exec(QString::fromLatin1(kStorno).arg(QString::fromLatin1(t)));
        info(QString::fromUtf8(kKesz));
        return true;
    });
}

bool Karbantartas::indexeles()
{
    return futtat([this]() {
        // TablaJavitas returns the failed steps; any failure makes the result false and lists them
        // in the warning.
        const QStringList hibak = TablaJavitas(m_db, m_varakozas).futtatas();
        elrejtes();
        const QString kesz =
            QStringLiteral("Adattáblák indexelése, javitása, optimalizálása befejeződött.");
        if (hibak.isEmpty()) {
            info(kesz);
            return true;
        }
        platform::ui::warning(kesz + QStringLiteral("\rSikertelen műveletek:\r") +
                              hibak.join(u'\r'));
        return false;
    });
}

void Karbantartas::designAlapba()
{
    // Runs outside futtat, so it is neither refused while another action runs nor covered by its
    // error handling.
    platform::ui::LayoutStore::clear();
    info(QStringLiteral("Vizuális beállítás alapértelmezések visszaállítva."));
}

} // namespace shell
