#pragma once

#include "db/Connection.h"
#include "shell/Beallitasok.h"
#include "shell/Inditas.h"
#include "shell/Muveletsor.h"

#include <QMainWindow>

class QLabel;

namespace shell {

/// The main window: owns the one database connection and the shared settings, shows the
/// company line and the status lines, and runs the checks of each activation.
class TFooldal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFooldal(const QString& munkakonyvtar, QWidget* parent = nullptr);
    ~TFooldal() override;

    platform::db::Connection& Database1() { return m_db; }
    Beallitasok& beallitasok() { return m_b; }
    Inditas& inditas() { return m_inditas; }

    /// The checks made when the main window becomes active again after a window opened
    /// from it; ends the program when the start-up failed.
    void FormActivate();

    Muveletsor& muveletsor() { return m_muveletsor_szoveg; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const QString& munkakonyvtar);
    void feluletet_epit();
    void feliratok_beallitasa();
    void kepek_betoltese();

    platform::db::Connection m_db;
    Beallitasok m_b;
    Inditas m_inditas{m_db, m_b};
    Muveletsor m_muveletsor_szoveg;
    bool m_elso_megjelenes = true;

    QLabel* m_muveletsor = nullptr;
    QLabel* m_tulajdonos = nullptr;
    QLabel* m_hatterkep = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_kornyezet = nullptr;
    QLabel* m_internet = nullptr;
    QLabel* m_nyomtato = nullptr;
    QLabel* m_stilus = nullptr;
    QList<QLabel*> m_allapotsorok;
};

} // namespace shell
