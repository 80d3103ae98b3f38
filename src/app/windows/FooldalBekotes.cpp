/*
 * Connects the main window to every other window once start-up has succeeded. hosszuEletuAblakok
 * creates the calendar, date-range and wait dialogs and the register windows. It then binds the
 * backup, maintenance, invoicing, document, settlement, list and NAV actions by key. Most bindings
 * go through bekot, so the activation check follows them; settings, restore and document deletion
 * use the menu directly because they close the program. varakozas and navOnlineBekuldes show
 * progress in the wait window while letting non-input events run.
 */
#include "app/windows/Fooldal.h"

#include "nav/AdozoLekerdezes.h"
#include "nav/NavBekuldes.h"
#include "nav/windows/EllenorzesiExportAblak.h"
#include "nav/windows/NavDiagnosztikaAblak.h"
#include "nav/windows/PtgszlahExportAblak.h"
#include "nav/windows/TechnikaiFelhasznaloAblak.h"
#include "nav/windows/UtemezoAblak.h"
#include "nav/windows/SemaHibaAblak.h"
#include "shell/Karbantartas.h"
#include "shell/MentesNevek.h"
#include "app/NapiMentes.h"
#include "app/windows/FooldalMenu.h"
#include "app/windows/Nevjegy.h"
#include "app/windows/DokumentumBekotes.h"
#include "app/windows/ElszamolasBekotes.h"
#include "app/windows/ListaBekotes.h"
#include "app/windows/SzamlazasBekotes.h"
#include "shell/windows/VisszatoltesAblak.h"
#include "shell/windows/TablaBongeszoAblak.h"
#include "shell/windows/BeallitasAblak.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "kozos/windows/VarakozasAblak.h"
#include "shell/windows/MentesAblak.h"
#include "shell/windows/NaptarAblak.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace app {

void Fooldal::hosszuEletuAblakok()
{
    // Created with this as parent, so Qt deletes them with the main window; the raw pointers are
    // never freed here.
    m_naptar = new shell::NaptarAblak(m_db, m_b, this);
    m_naptar->hangBeallitasa([this](const QString& h) { m_hangok.hang(h); });
    m_datumtolig = new kozos::DatumtartomanyAblak(this);
    m_dolgozom = new kozos::VarakozasAblak(this);
    torzsablakokLetrehozasa();
    mentesBekotese();
    karbantartasBekotese();
    szamlazasBekotese(*this);
    dokumentumokBekotese(*this);
    elszamolasokBekotese(*this);
    listakBekotese(*this);
    bekot(QStringLiteral("TechnikaiFelhasznaloAblak"), [this]() {
        // NAV windows that send keep the sending scheduler paused while they are open.
        utemezoSzunettel(
            [this]() { nav::TechnikaiFelhasznaloAblak::megnyitas(this, m_db, m_b); });
    });
    bekot(QStringLiteral("UtemezoAblak"),
          [this]() { nav::UtemezoAblak::mutat(m_db, m_b, this); });
    bekot(QStringLiteral("TFnavonline_indy"), [this]() {
        utemezoSzunettel(
            [this]() { nav::NavDiagnosztikaAblak::mutat(m_db, m_b, *m_datumtolig, this); });
    });
    bekot(QStringLiteral("Tfnav_export_krento"),
          [this]() { nav::EllenorzesiExportAblak::mutat(m_db, m_b, this); });
    bekot(QStringLiteral("Tfnav_ptgszlah_export"), [this]() {
        nav::PtgszlahExportAblak::mutat(
            m_db, m_b, [this](const QString& s) { varakozas(s); }, this);
    });
    // The settings dialog ends the program: no activation checks after it.
    m_menu->bekot(QStringLiteral("BeallitasAblak"), [this]() { beallitasokAblak(); });
    bekot(QStringLiteral("NaptarAblak"), [this]() {
        // The calendar keeps the last piece in the breadcrumb after it closes.
        m_muveletsor_szoveg.hozzafuz(m_b.aktmuvelet);
        m_naptar->megnyitas();
    });
}

void Fooldal::torzsablakokLetrehozasa()
{
    // The cursors come first because the register windows are built on a reference to them.
    m_torzsek = std::make_unique<masterdata::Torzsek>(m_db);
    m_torzsablakok = std::make_unique<masterdata::windows::Torzsablakok>(
        *m_torzsek, m_b, m_muveletsor_szoveg, [this](const QString& h) { m_hangok.hang(h); },
        this);
    // Each tax-number lookup from a register window runs a fresh query object over the shared
    // connection and settings.
    m_torzsablakok->adozoLekerdezo([this](const QString& adoszam) {
        return nav::AdozoLekerdezes(m_db, m_b).lekerdez(adoszam);
    });
    for (const masterdata::windows::MenuRegister& r : masterdata::windows::menuRegiszterek()) {
        masterdata::windows::RegisterAblak* ablak = &m_torzsablakok->ablak(r.torzs);
        // A register without a darab opens without touching the breadcrumb.
        const QString darab = r.darab ? QString::fromUtf8(r.darab) : QString();
        // ablak points into the object owned by m_torzsablakok and stays valid while that object
        // lives.
        bekot(QString::fromLatin1(r.kulcs), [this, ablak, darab]() {
            if (darab.isEmpty())
                ablak->megnyitas();
            else
                breadcrumbbal(darab, [ablak]() { ablak->megnyitas(); });
        });
    }
}

void Fooldal::sajatMuveletekBekotese()
{
    m_menu->bekot(QStringLiteral("vege"), [this]() { vege(); });
    m_menu->bekot(QStringLiteral("design_alapba_gomb"), []() { shell::Karbantartas::designAlapba(); });
    connect(m_autmentes, &QPushButton::clicked, this, [this]() {
        // Only the in-memory flag flips; vege reads it to decide whether to run the quick backup.
        m_b.automatikus_mentes = !m_b.automatikus_mentes;
        m_autmentes->setText(m_b.automatikus_mentes
                                 ? QStringLiteral("Automatikus mentés &bekapcsolva")
                                 : QStringLiteral("Automatikus mentés &kikapcsolva"));
    });
}

void Fooldal::karbantartasBekotese()
{
    const kozos::Varakozas v = [this](const QString& s) { varakozas(s); };
    using K = shell::Karbantartas;
    // Each click builds a fresh Karbantartas, so it sees the current settings. The member pointer
    // selects the job, and its bool result is dropped.
    const auto kot = [this, v](const char* kulcs, bool (K::*muvelet)()) {
        bekot(QString::fromLatin1(kulcs), [this, v, muvelet]() {
            K k(m_db, m_b, m_muveletsor_szoveg, v);
            (k.*muvelet)();
        });
    };
    kot("evzaras", &K::evzaras);
    kot("keszlet_ellenorzes", &K::keszletEllenorzes);
    kot("torzsadatok_torlese", &K::torzsadatokTorlese);
    kot("keszlet_nullazas", &K::keszletNullazas);
    kot("cim_feltoltes", &K::cimFeltoltes);
    kot("rendszamok_bevezetese", &K::rendszamokBevezetese);
    kot("dolgozokodok_bevezetese", &K::dolgozokodokBevezetese);
    kot("szerkezet_modositasok", &K::szerkezetModositasok);
    kot("indexeles", &K::indexeles);
    bekot(QStringLiteral("nyito_keszlet"),
          [this, v]() { K(m_db, m_b, m_muveletsor_szoveg, v).nyitoKeszlet(); });
    // Deleting the documents ends the program (the day's backup runs at close).
    m_menu->bekot(QStringLiteral("bizonylatok_torlese"), [this, v]() {
        // A false result leaves the program running, and no activation check follows.
        if (K(m_db, m_b, m_muveletsor_szoveg, v).bizonylatokTorlese())
            close();
    });
    bekot(QStringLiteral("TablaBongeszoAblak"), [this]() { shell::TablaBongeszoAblak::mutat(this, m_db); });
    bekot(QStringLiteral("design_alapba"), []() { shell::Karbantartas::designAlapba(); });
}

void Fooldal::mentesBekotese()
{
    // Folders are created and earlier failures reported before any backup action can be triggered.
    shell::MentesNevek::mappakLetrehozasa(m_b.munkakonyvtar);
    NapiMentes::elozoHibakJelzese(m_b.munkakonyvtar);
    const kozos::Varakozas v = [this](const QString& s) { varakozas(s); };
    bekot(QStringLiteral("MentesAblak"),
          [this, v]() { shell::MentesAblak::megnyitas(this, m_db, m_b, v); });
    bekot(QStringLiteral("gyors_mentes"), [this, v]() { NapiMentes(m_db, m_b, v).gyorsMentes(); });
    // After a restore the program ends at once, without the daily backup.
    m_menu->bekot(QStringLiteral("VisszatoltesAblak"), [this, v]() {
        shell::VisszatoltesAblak::megnyitas(this, m_db, m_b, v);
        close();
        // quit is queued after close so the event loop ends once the close completes.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

void Fooldal::beallitasokAblak()
{
    // The dialog lives in its own block, so it is destroyed before the restart notice appears.
    bool mentve = false;
    {
        shell::BeallitasAblak ablak(m_db, m_b, m_hangok, m_inditas.telepites().kezdeti_jelszo, this);
        ablak.setAfakulcsValaszto(m_torzsablakok->afakulcsValaszto());
        mentve = ablak.exec() == QDialog::Accepted;
    }
    // Only a saved dialog refreshes the labels; either way the restart notice shows and the window
    // closes.
    if (mentve)
        feliratokBeallitasa(); // the company line as just saved, while the restart is asked
    platform::ui::info(
        QStringLiteral("Programot a változtatások érvényesitéséhez ujra kell inditani."));
    close();
}

void Fooldal::vege()
{
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("vége"));
    // The about box is modal, so the backup and the close wait until it is dismissed.
    Nevjegy(m_b, this).exec();
    if (m_b.automatikus_mentes)
        NapiMentes(m_db, m_b, [this](const QString& s) { varakozas(s); }).gyorsMentes();
    close();
}

void Fooldal::varakozas(const QString& szoveg)
{
    // An empty text is the signal to hide the wait window.
    if (szoveg.isEmpty()) {
        m_dolgozom->hide();
        return;
    }
    m_dolgozom->show();
    m_dolgozom->allapot(szoveg);
    // User input is excluded so no other operation can start meanwhile, while repaints and timers
    // still run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString Fooldal::navOnlineBekuldes(const QString& kod, const QString& fajta)
{
    nav::BekuldesBeallitas beallitas;
    // Validation errors are shown through SemaHibaAblak, with the main window as parent.
    beallitas.validalasiAblak = [this](const QStringList& hibak) {
        nav::SemaHibaAblak::mutat(hibak, this);
    };
    m_dolgozom->show();
    // The guard hides the wait window on every return, including when the submission throws.
    const auto elrejtes = qScopeGuard([this]() { m_dolgozom->hide(); });
    return nav::NavBekuldes(m_db, m_b, [this](const QString& s) {
               m_dolgozom->allapot(s);
               QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
           }, beallitas).navOnlineBekuldes(kod, fajta);
}

} // namespace app
