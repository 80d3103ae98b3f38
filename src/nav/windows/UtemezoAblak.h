#pragma once

#include "platform/db/Connection.h"
#include "nav/Utemezo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSlider;
class QTableView;
class QTimer;

namespace platform::db {
class TableModel;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The sending scheduler's window: while it is open its timer visits the unfinished rows of
/// the NAV log one per tick.
class UtemezoAblak : public QDialog {
    Q_OBJECT
public:
    UtemezoAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                       UtemezoBeallitas beallitas = {}, QWidget* parent = nullptr);

    /// Opens the window modally; returns when the user closed it.
    static void mutat(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                      QWidget* parent = nullptr);

    /// One tick of the timer.
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void feluletetEpit();
    void TrackBar1Change(int pozicio);
    void betoltes();
    void sorValtas();
    void frissit();

    Utemezo m_utemezo;
    QTimer* m_timer;
    QTimer* m_ora_idozito;
    platform::db::TableModel* m_model;
    QTableView* m_grid = nullptr;
    QLineEdit* m_result_kod = nullptr;
    QLineEdit* m_result_message = nullptr;
    QLabel* m_szemafor = nullptr;
    QLabel* m_processing = nullptr;
    QLabel* m_ciklus = nullptr;
    QLabel* m_ora = nullptr;
    QSlider* m_trackbar = nullptr;
};

} // namespace nav
