#pragma once

#include "platform/db/Connection.h"
#include "masterdata/Torzsek.h"
#include "masterdata/windows/Torzsablakok.h"
#include "kozos/Beallitasok.h"
#include "app/Inditas.h"
#include "kozos/Hangjelzes.h"
#include "kozos/InternetAllapot.h"
#include "kozos/Muveletsor.h"
#include "kozos/Szolgaltatasok.h"
#include "kozos/Varakozas.h"
#include "platform/sound/Player.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace kozos {
class DatumtartomanyAblak;
class VarakozasAblak;
} // namespace kozos
namespace shell {
class NaptarAblak;
} // namespace shell

namespace app {

class FooldalMenu;

/// The main window: owns the one database connection and the shared settings, shows the
/// company line, the status lines and the panels, and opens every other window.
class Fooldal : public QMainWindow {
    Q_OBJECT
public:
    explicit Fooldal(const QString& munkakonyvtar, QWidget* parent = nullptr);
    /// The same with the player of the sound cues given (one that records them, in tests).
    Fooldal(const QString& munkakonyvtar, std::unique_ptr<platform::sound::Player> lejatszo,
            QWidget* parent = nullptr);
    ~Fooldal() override;

    platform::db::Connection& kapcsolat() { return m_db; }
    kozos::Beallitasok& beallitasok() { return m_b; }
    Inditas& inditas() { return m_inditas; }
    kozos::Muveletsor& muveletsor() { return m_muveletsor_szoveg; }
    FooldalMenu& menu() { return *m_menu; }
    kozos::Szolgaltatasok& szolgaltatasok() { return m_szolgaltatasok; }
    kozos::Hangjelzes& hangok() { return m_hangok; }
    /// The long-lived register cursors and windows (after a successful start).
    masterdata::Torzsek& torzsek() { return *m_torzsek; }
    masterdata::windows::Torzsablakok& torzsablakok() { return *m_torzsablakok; }
    kozos::DatumtartomanyAblak* datumtolig() { return m_datumtolig; }
    kozos::VarakozasAblak* dolgozom() { return m_dolgozom; }

    /// The checks made when the main window becomes active again after a window opened
    /// from it; ends the program when the start-up failed.
    void aktivalasiEllenorzes();

    /// Binds an operation to a menu entry or button; after it the activation checks run.
    void bekot(const QString& kulcs, std::function<void()> muvelet);
    /// Runs `megnyitas` with `darab` appended to the breadcrumb, restoring it afterwards.
    void breadcrumbbal(const QString& darab, const std::function<void()>& megnyitas);
    /// Runs `megnyitas` with the sending scheduler paused (document and NAV windows).
    void utemezoSzunettel(const std::function<void()>& megnyitas);

    QString hatterkepFajl() const;

    /// Reports one invoice to the tax authority with the please-wait window; returns the
    /// result word ("" when the internet is not reachable and the scheduler takes it over).
    QString navOnlineBekuldes(const QString& kod, const QString& fajta);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void indulas(const QString& munkakonyvtar);
    void feluletetEpit();
    QWidget* panelgombok();
    QWidget* allapotoszlop();
    QWidget* beallitassav();
    void sajatMuveletekBekotese();
    void feliratokBeallitasa();
    void kepekBetoltese();
    void stilusInditaskor();
    void kovetkezoHatterkep();
    void grafikaValtas();
    void nyomtatoValasztas();
    void vege();
    void hosszuEletuAblakok();
    void torzsablakokLetrehozasa();
    void internetMutatasa(const kozos::InternetAllapot& a);
    void beallitasokAblak();
    void mentesBekotese();
    void karbantartasBekotese();
    void varakozas(const QString& szoveg);

    platform::db::Connection m_db;
    kozos::Beallitasok m_b;
    Inditas m_inditas{m_db, m_b};
    kozos::Muveletsor m_muveletsor_szoveg;
    kozos::Szolgaltatasok m_szolgaltatasok{m_db, m_b};
    std::unique_ptr<platform::sound::Player> m_lejatszo;
    kozos::Hangjelzes m_hangok{m_db, *m_lejatszo};
    FooldalMenu* m_menu = nullptr;
    bool m_elso_megjelenes = true;
    bool m_dupla_kattintas = false; ///< the picture's double click awaits its release

    QLabel* m_muveletsor = nullptr;
    QLabel* m_tulajdonos = nullptr;
    QLabel* m_hatterkep = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_kornyezet = nullptr;
    QLabel* m_internet = nullptr;
    QLabel* m_internet_ikon = nullptr;
    QLabel* m_nyomtato = nullptr;
    QLabel* m_stilus = nullptr;
    QComboBox* m_stilusdoboz = nullptr;
    QPushButton* m_grafika = nullptr;
    QPushButton* m_autmentes = nullptr;
    QPushButton* m_internet_gomb = nullptr;
    QList<QLabel*> m_allapotsorok;

    // long-lived windows, created once after a successful start
    shell::NaptarAblak* m_naptar = nullptr;
    kozos::DatumtartomanyAblak* m_datumtolig = nullptr;
    kozos::VarakozasAblak* m_dolgozom = nullptr;
    std::unique_ptr<masterdata::Torzsek> m_torzsek;
    std::unique_ptr<masterdata::windows::Torzsablakok> m_torzsablakok;
};

} // namespace app
