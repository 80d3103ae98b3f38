/*
 * Runs the start-up work that is not about widgets: opening the database, upgrading its schema,
 * loading the settings and fixed values, and the checks made at each activation. `letrehozas`
 * opens the connection and then defers to `letrehozasNyitottKapcsolaton`. Only that function sets
 * `sikeres_indulas` to true, and `aktivalas` refuses to continue without it. Database errors are
 * put into Hungarian by `adatbazisHiba`, then either shown at once (upgrade, windows) or kept in
 * `m_hiba` for `hibaUzenet`.
 */
#include "app/Inditas.h"

#include "platform/db/EmbeddedServer.h"
#include "platform/db/Error.h"
#include "shell/Adatbazis.h"
#include "shell/AdatbazisBetoltes.h"
#include "kozos/BeallitasBetolto.h"
#include "kozos/InternetAllapot.h"
#include "shell/SemaFrissites.h"
#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace app {

bool Inditas::letrehozas(const QString& munkakonyvtar)
{
    // The flag is cleared first, so every early return leaves the start-up marked as failed.
    m_b.sikeres_indulas = false;
    m_b.munkakonyvtar = QDir::cleanPath(QDir(munkakonyvtar).absolutePath());
    platform::setDateFormat(QStringLiteral("yyyy.MM.dd."));
    // A failed connection leaves its reason in `m_hiba`, which `hibaUzenet` appends.
    if (!shell::Adatbazis::megnyitas(m_db, m_b.munkakonyvtar, &m_hiba))
        return false;
    return letrehozasNyitottKapcsolaton(munkakonyvtar);
}

bool Inditas::letrehozasNyitottKapcsolaton(const QString& munkakonyvtar)
{
    m_b.sikeres_indulas = false;
    m_b.munkakonyvtar = QDir::cleanPath(QDir(munkakonyvtar).absolutePath());
    platform::setDateFormat(QStringLiteral("yyyy.MM.dd."));
    // This makes the first `aktivalas` load the invoice information, once only.
    m_b.elso_aktivalas = true;
    // The data folder is this program's now, so no restore of another one is running here.
    shell::AdatbazisBetoltes::felbehagyottTorlese(m_b.munkakonyvtar);
    // The installation data is read before the settings, because `beallitasokEsAllandok` copies
    // the queried tax number, the software identifier and the initial password from it.
    m_telepites = kozos::Telepites::betolt(m_b.munkakonyvtar);
    // The upgrade runs before the settings are read, so a database that lacks new
    // settings columns starts at the first attempt.
    try {
        // The lookup tables are MyISAM: their files reach the disk only when written out.
        if (shell::SemaFrissites(m_db).frissites())
            platform::db::EmbeddedServer::syncDataDir();
    } catch (const platform::db::Error& e) {
        // The start goes on: the settings below tell whether the database is usable.
        platform::ui::error(adatbazisHiba(QStringLiteral("Az adatbázis frissítése nem sikerült"), e));
    }
    // Unlike a failed upgrade, a failed settings load ends the creation with its reason in
    // `m_hiba`.
    try {
        beallitasokEsAllandok();
    } catch (const platform::db::Error& e) {
        m_hiba = adatbazisHiba(QStringLiteral("A beállítások nem tölthetők be"), e);
        return false;
    }
    m_b.sikeres_indulas = true;
    return true;
}

void Inditas::beallitasokEsAllandok()
{
    // The loader calls and the fixed assignments alternate. A fixed value assigned after a loader
    // call overrides anything that loader set for the same field.
    kozos::BeallitasBetolto(m_db, m_b).systemBetoltese();
    m_b.program_nev = QStringLiteral("Műhely Ügyviteli Rendszer");
    m_b.program_valtozat = QStringLiteral("Netto 3.0");
    kozos::BeallitasBetolto(m_db, m_b).system1Betoltese();
    m_b.hatterkep_sorszam = 0;
    m_b.program_sor = QStringLiteral("Műhely Ügyviteli Rendszer 3.0 - számlázó program");
    m_b.automatikus_mentes = true;
    m_b.kell_kedvezmeny = false;
    m_b.mentes_verzio = QStringLiteral("300");
    m_b.mentes_utvonal.clear();
    m_b.ketsoros_rejtes = true;

    m_b.sajat_orszagkod = QStringLiteral("HU");
    m_b.sajat_orszagnev = QStringLiteral("Hungary");
    m_b.nav_ertekhatar = 100000;
    m_b.nav_kotelezettseg_kezdete = QDate(2020, 7, 1);
    m_b.lekerdezett_adoszam = m_telepites.lekerdezett_adoszam;
    m_b.nav_szoftver_nev = QStringLiteral("MUHELY");
    m_b.nav_szoftver_verzio = QStringLiteral("3.0.0");
    m_b.nav_szoftver_azonosito = m_telepites.nav_szoftver_azonosito;
    m_b.nav_csendes = false;
    // Cleared at each start before the check, so the internet block never carries over from an
    // earlier run.
    m_b.internet_tiltva = false;
    kozos::InternetAllapot::ellenorzes(m_b);
    m_b.mentes_termekkod = QStringLiteral("kolvrx");
    m_b.mentes_kiegeszites.clear();
    // Test mode unless the file "online.conf" exists in the working directory.
    m_b.nav_teszt = !QFileInfo::exists(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("online.conf")));
    m_b.elonezet_nagyitas = QStringLiteral("fit");

    m_b.raktar_kod = QStringLiteral("00001");
    m_b.pdf_megjelenito = QDir(m_b.munkakonyvtar).filePath(QStringLiteral("szamlak/SumatraPDF.exe"));
    m_b.megadott_jelszo = m_telepites.kezdeti_jelszo;
    kozos::BeallitasBetolto(m_db, m_b).systemPlusBetoltese();
}

QString Inditas::hibaUzenet() const
{
    // The reason follows the fixed connection message after a `\r`; with no reason, only the fixed
    // message remains.
    QString s = QString::fromUtf8(kKapcsolodasiHiba);
    if (!m_hiba.isEmpty())
        s += u'\r' + m_hiba;
    return s;
}

QString Inditas::adatbazisHiba(const QString& lepes, const platform::db::Error& hiba)
{
    // The server names the object between quotes: 'db.tabla' or 'oszlop'.
    static const QRegularExpression kNev(QStringLiteral("'(?:[^'.]*\\.)?([^'.]+)'"));
    // Errors of the program's own (code 0) are Hungarian already and name what is missing.
    if (hiba.code() == 0)
        return QStringLiteral("%1:\r%2").arg(lepes, hiba.message().section(u'\n', 0, 0));
    // A message with no quoted name gives an empty name.
    const QString nev = kNev.match(hiba.message()).captured(1);
    QString ok;
    switch (hiba.code()) {
    // 1146 and 1054 are the MySQL/MariaDB codes for a missing table and an unknown column; any
    // other code gets the general text.
    case 1146: ok = QStringLiteral("hiányzik a(z) %1 tábla").arg(nev); break;
    case 1054: ok = QStringLiteral("hiányzik a(z) %1 oszlop").arg(nev); break;
    default: ok = QStringLiteral("az adatbázis hibát jelzett"); break;
    }
    return QStringLiteral("%1: %2.\r(A kiszolgáló válasza: %3)")
        .arg(lepes, ok, hiba.message().section(u'\n', 0, 0));
}

void Inditas::ablakokHibaja(const platform::db::Error& hiba)
{
    // Clearing the flag makes the next `aktivalas` show `hibaUzenet` and return false.
    m_b.sikeres_indulas = false;
    platform::ui::error(adatbazisHiba(QStringLiteral("A program ablakai nem nyithatók meg"), hiba));
}

bool Inditas::aktivalas()
{
    if (!m_b.sikeres_indulas) {
        platform::ui::error(hibaUzenet());
        return false;
    }
    // The date check runs at every activation; the invoice information loads only on the first.
    datumformaEllenorzes();
    if (m_b.elso_aktivalas) {
        m_b.elso_aktivalas = false;
        szamlaInformacioBetoltese();
    }
    vanDolgaAzUtemezonek();
    return true;
}

void Inditas::datumformaEllenorzes()
{
    const QString ma = platform::dateText(QDate::currentDate());
    // With the "yyyy.MM.dd." format set at creation, a correct date text is 11 characters. Both
    // warnings can appear together.
    if (ma.size() != 11)
        platform::ui::warning(QStringLiteral(
            "Hibás az operációs rendszer dátum formátuma.\rÁllítsa be a magyar formátumot az "
            "operációs rendszerben. (EEEE.HH.NN) \rIndítsa újra a programot."));
    // The size test keeps the index in range: a text shorter than 5 characters counts as a wrong
    // separator.
    if (ma.size() < 5 || ma[4] != u'.')
        platform::ui::warning(QStringLiteral(
            "Hibás az operációs rendszer dátum formátumában az elválasztó jel (.)\rIndítsa újra a "
            "programot."));
}

void Inditas::szamlaInformacioBetoltese()
{
    kozos::BeallitasBetolto(m_db, m_b).szamlaInformacioBetoltese();
}

int Inditas::vanDolgaAzUtemezonek()
{
    const int db = kozos::BeallitasBetolto(m_db, m_b).befejezetlenBekuldesek();
    // The reminder appears only when at least one unfinished report exists; the count is returned
    // either way.
    if (db >= 1)
        platform::ui::info(
            QStringLiteral("A program talált olyan nagy értékű számlát (") + QString::number(db)
            + QStringLiteral(" Db.)\rmelynek beküldése kötelező az adóhatóság számára, és még nem "
                             "fejeződött be.\r\rIndítsa el a feladatütemező pontot és biztostison "
                             "időt hogy az automata\rmodul befejezhesse a beküldést."));
    return db;
}

} // namespace app
