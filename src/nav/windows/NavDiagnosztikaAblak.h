#pragma once

#include "platform/db/Connection.h"
#include "kozos/Datumtartomany.h"
#include "nav/NavDiagnosztika.h"

#include <QDialog>

#include <functional>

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
class DatumtartomanyAblak;
}

namespace nav {

/// The Online Invoice client's diagnostics window: the NAV log, each operation run by hand on
/// the chosen row, and the two repairs of the log.
class NavDiagnosztikaAblak : public QDialog {
    Q_OBJECT
public:
    /// Asks for a date range; the query goes on with the dates shown however it closes.
    using DatumKerdes = std::function<kozos::Datumtartomany()>;

    /// `datumKerdes` empty: the window's own date-range dialog, kept while it is open.
    NavDiagnosztikaAblak(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                         KliensBeallitasok kb = {}, DatumKerdes datumKerdes = {},
                         QWidget* parent = nullptr);

    /// The transaction list's dates from the shared date-range dialog `datumtolig`: it has no
    /// cancel and keeps its choices between uses.
    static DatumKerdes kozosDatumKerdes(kozos::DatumtartomanyAblak& datumtolig);

    /// Opens the window modally on the last log row and frees it afterwards; the transaction
    /// list asks its dates in the shared date-range dialog `datumtolig`.
    static void mutat(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                      kozos::DatumtartomanyAblak& datumtolig, QWidget* parent = nullptr);

    /// The log row the operations work on (0: none).
    quint32 aktualisSor() const;
    void sorValasztas(quint32 id);
    /// Moves to the last log row (none when the log is empty).
    void utolsoSorra();

protected:
    /// Every activation reads the log again, on the row that was current.
    bool event(QEvent* e) override;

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
