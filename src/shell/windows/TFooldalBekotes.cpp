/*
 * Binds the main window's menu keys to their handlers: the long-lived child windows, the
 * master-data register windows, the maintenance jobs, backup and restore, and the NAV tools.
 * Handlers that should be followed by the activation checks go through bekot; those that end the
 * program or need no check are bound with m_menu->bekot. The maintenance jobs each build a fresh
 * Karbantartas per trigger, sharing the database, settings, breadcrumb and the varakozas progress
 * callback. Long-running work reports through varakozas or the NAV progress callback, both of
 * which process events without user input.
 */
#include "shell/windows/TFooldal.h"

#include "nav/NavBekuldes.h"
#include "nav/windows/Tfnavonline_indy_user_test.h"
#include "nav/windows/Tnavonline_utemezo.h"
#include "nav/windows/Tshowmessage_naverror.h"
#include "shell/Karbantartas.h"
#include "shell/MentesNevek.h"
#include "shell/NapiMentes.h"
#include "shell/windows/FooldalMenu.h"
#include "shell/windows/TAboutBox.h"
#include "shell/windows/TFbetoltes_zip_sql.h"
#include "shell/windows/TFdatabase_desktop.h"
#include "shell/windows/TFregistracio.h"
#include "shell/windows/Tdatumtolig.h"
#include "shell/windows/Tdolgozom.h"
#include "shell/windows/Tfmentes_zip_sql.h"
#include "shell/windows/Tfnaptar.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace shell {

void TFooldal::hosszu_eletu_ablakok()
{
    m_naptar = new Tfnaptar(m_db, m_b, this);
    m_datumtolig = new Tdatumtolig(this);
    m_dolgozom = new Tdolgozom(this);
    torzsablakok_letrehozasa();
    mentes_bekotese();
    // Must run after mentes_bekotese and torzsablakok_letrehozasa only by convention; it reads
    // nothing they create beyond m_db, m_b and the breadcrumb.
    karbantartas_bekotese();
    bekot(QStringLiteral("Tfnavonline_indy_user_test"), [this]() {
        // The test window runs inside utemezo_szunettel, so the UtemezoSzunet object is held for
        // as long as the window is open.
        utemezo_szunettel(
            [this]() { nav::Tfnavonline_indy_user_test::megnyitas(this, m_db, m_b); });
    });
    bekot(QStringLiteral("Tnavonline_utemezo"),
          [this]() { nav::Tnavonline_utemezo::mutat(m_db, m_b, this); });
    // The settings dialog ends the program: no activation checks after it.
    m_menu->bekot(QStringLiteral("TFregistracio"), [this]() { beallitasok_ablak(); });
    bekot(QStringLiteral("Tfnaptar"), [this]() {
        // The calendar keeps the last piece in the breadcrumb after it closes.
        m_muveletsor_szoveg.hozzafuz(m_b.aktmuvelet);
        m_naptar->megnyitas();
    });
}

void TFooldal::torzsablakok_letrehozasa()
{
    m_torzsek = std::make_unique<masterdata::Torzsek>(m_db);
    m_torzsablakok = std::make_unique<masterdata::windows::Torzsablakok>(
        *m_torzsek, m_b, m_muveletsor_szoveg, [this](const QString& h) { m_hangok.hang(h); },
        this);
    for (const masterdata::windows::MenuRegister& r : masterdata::windows::menuRegiszterek()) {
        masterdata::windows::RegisterAblak* ablak = &m_torzsablakok->ablak(r.torzs);
        const QString darab = r.darab ? QString::fromUtf8(r.darab) : QString();
        bekot(QString::fromLatin1(r.kulcs), [this, ablak, darab]() {
            if (darab.isEmpty())
                ablak->megnyitas();
            else
                breadcrumbbal(darab, [ablak]() { ablak->megnyitas(); });
        });
    }
}

void TFooldal::sajat_muveletek_bekotese()
{
    m_menu->bekot(QStringLiteral("vege"), [this]() { vege(); });
    // The same reset is also bound under the key "design_alapba" in karbantartas_bekotese, so both
    // keys do the same thing.
    m_menu->bekot(QStringLiteral("design_alapba_gomb"), []() { Karbantartas::design_alapba(); });
    connect(m_autmentes, &QPushButton::clicked, this, [this]() {
        m_b.automatikus_mentes = !m_b.automatikus_mentes;
        m_autmentes->setText(m_b.automatikus_mentes
                                 ? QStringLiteral("Automatikus mentés &bekapcsolva")
                                 : QStringLiteral("Automatikus mentés &kikapcsolva"));
    });
}

void TFooldal::karbantartas_bekotese()
{
    const Varakozas v = [this](const QString& s) { varakozas(s); };
    using K = Karbantartas;
    // Binds a key to a Karbantartas member with no arguments. Each trigger builds a new
    // Karbantartas, calls the member through the pointer and ignores its bool result.
    const auto kot = [this, v](const char* kulcs, bool (K::*muvelet)()) {
        bekot(QString::fromLatin1(kulcs), [this, v, muvelet]() {
            K k(m_db, m_b, m_muveletsor_szoveg, v);
            (k.*muvelet)();
        });
    };
    kot("evzaras", &K::evzaras);
    kot("keszlet_ellenorzes", &K::keszlet_ellenorzes);
    kot("torzsadatok_torlese", &K::torzsadatok_torlese);
    kot("keszlet_nullazas", &K::keszlet_nullazas);
    kot("cim_feltoltes", &K::cim_feltoltes);
    kot("rendszamok_bevezetese", &K::rendszamok_bevezetese);
    kot("dolgozokodok_bevezetese", &K::dolgozokodok_bevezetese);
    kot("szerkezet_modositasok", &K::szerkezet_modositasok);
    kot("indexeles", &K::indexeles);
    // Bound separately because nyito_keszlet does not fit the bool() signature that kot takes.
    bekot(QStringLiteral("nyito_keszlet"),
          [this, v]() { K(m_db, m_b, m_muveletsor_szoveg, v).nyito_keszlet(); });
    // Deleting the documents ends the program (the day's backup runs at close).
    m_menu->bekot(QStringLiteral("bizonylatok_torlese"), [this, v]() {
        // Closes only when the deletion reports success; otherwise the program carries on with no
        // activation check.
        if (K(m_db, m_b, m_muveletsor_szoveg, v).bizonylatok_torlese())
            close();
    });
    bekot(QStringLiteral("TFdatabase_desktop"), [this]() { TFdatabase_desktop::mutat(this, m_db); });
    bekot(QStringLiteral("design_alapba"), []() { Karbantartas::design_alapba(); });
}

void TFooldal::mentes_bekotese()
{
    MentesNevek::mappak_letrehozasa(m_b.munkakonyvtar);
    NapiMentes::elozo_hibak_jelzese(m_b.munkakonyvtar);
    const Varakozas v = [this](const QString& s) { varakozas(s); };
    bekot(QStringLiteral("Tfmentes_zip_sql"),
          [this, v]() { Tfmentes_zip_sql::megnyitas(this, m_db, m_b, v); });
    bekot(QStringLiteral("gyors_mentes"), [this, v]() { NapiMentes(m_db, m_b, v).gyors_mentes(); });
    // After a restore the program ends at once, without the daily backup.
    m_menu->bekot(QStringLiteral("TFbetoltes_zip_sql"), [this, v]() {
        TFbetoltes_zip_sql::megnyitas(this, m_db, m_b, v);
        close();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

void TFooldal::beallitasok_ablak()
{
    {
        TFregistracio ablak(m_db, m_b, m_hangok, m_inditas.telepites().kezdeti_jelszo, this);
        ablak.set_afakulcs_valaszto(m_torzsablakok->afakulcsValaszto());
        ablak.exec();
    }
    platform::ui::info(
        QStringLiteral("Programot a változtatások érvényesitéséhez ujra kell inditani."));
    close();
}

void TFooldal::vege()
{
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("vége"));
    TAboutBox(m_b, this).exec();
    if (m_b.automatikus_mentes)
        NapiMentes(m_db, m_b, [this](const QString& s) { varakozas(s); }).gyors_mentes();
    close();
}

// An empty text hides the working window; any other text shows it and repaints at once.
void TFooldal::varakozas(const QString& szoveg)
{
    if (szoveg.isEmpty()) {
        m_dolgozom->hide();
        return;
    }
    m_dolgozom->show();
    m_dolgozom->allapot(szoveg);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TFooldal::nav_online_bekuldes(const QString& kod, const QString& fajta)
{
    nav::BekuldesBeallitas beallitas;
    beallitas.validalasiAblak = [this](const QStringList& hibak) {
        nav::Tshowmessage_naverror::mutat(hibak, this);
    };
    // The working window stays up for the whole send, and the scope guard hides it on any return
    // or exception.
    m_dolgozom->show();
    const auto elrejtes = qScopeGuard([this]() { m_dolgozom->hide(); });
    return nav::NavBekuldes(m_db, m_b, [this](const QString& s) {
               m_dolgozom->allapot(s);
               QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
           }, beallitas).nav_online_bekuldes(kod, fajta);
}

} // namespace shell
