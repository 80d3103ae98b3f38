#pragma once

#include "platform/db/Connection.h"
#include "kozos/Datumtartomany.h"
#include "nav/NavDiagnosztika.h"

#include <QDialog>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace platform::db {
class TableModel;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The Online Invoice client's diagnostics window: the NAV log, each operation run by hand on
/// the chosen row, and the two repairs of the log.
class NavDiagnosztikaAblak : public QDialog {
    Q_OBJECT
public:
    /// Asks for a date range; nullopt when the user cancelled.
    using DatumKerdes = std::function<std::optional<kozos::Datumtartomany>()>;

    NavDiagnosztikaAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                         KliensBeallitasok kb = {}, DatumKerdes datumKerdes = {},
                         QWidget* parent = nullptr);

    /// Opens the window modally on the last log row and frees it afterwards.
    static void mutat(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                      QWidget* parent = nullptr);

    /// The log row the operations work on (0: none).
    quint32 aktualisSor() const;
    void sorValasztas(quint32 id);
    /// Moves to the last log row (none when the log is empty).
    void utolsoSorra();

private:
    void epit();
    QWidget* naploLap();
    void gombok(QHBoxLayout* sor);
    void futtat(const std::function<void(quint32)>& muvelet);
    void tranzakcioLista(quint32 id);
    void frissit();
    void sorValtas();
    void lapok(quint32 id);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    NavDiagnosztika m_diag;
    DatumKerdes m_datumKerdes;

    QTabWidget* m_lapok = nullptr;
    QPlainTextEdit* m_tokenexchange = nullptr;
    QPlainTextEdit* m_handshake = nullptr;
    QPlainTextEdit* m_manageInvoiceReply = nullptr;
    QPlainTextEdit* m_futasido = nullptr;
    QPlainTextEdit* m_transactionResult = nullptr;
    QPlainTextEdit* m_validalas = nullptr;
    QTableView* m_grid = nullptr;
    platform::db::TableModel* m_model = nullptr;
    QList<QPair<QString, QLineEdit*>> m_mezok; ///< column and its read-only edit
};

} // namespace nav
