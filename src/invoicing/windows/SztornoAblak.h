#pragma once

#include "invoicing/SzamlaStorno.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;

namespace kozos::windows {
class DatumMezo;
}

namespace invoicing::windows {

/// "Számla sztornózása": the invoice to cancel (or the storno document to change) with its
/// customer, dates, totals and lines, shown only; the storno date is the one input.
class SztornoAblak : public QDialog {
    Q_OBJECT
public:
    static constexpr auto kNincsDatum = "Meg kell adni a sztornó számla keltét.";

    explicit SztornoAblak(const SzamlaStorno::Sztornozas& sztornozas, QWidget* parent = nullptr);

    /// The storno date confirmed, or nothing when cancelled.
    static std::optional<QDate> ask(const SzamlaStorno::Sztornozas& sztornozas, QWidget* parent);

    kozos::windows::DatumMezo* datumMezo() const { return m_datum; }
    QPushButton* okGomb() const { return m_ok; }
    QPushButton* megszakitasGomb() const { return m_megszakitas; }
    QTableWidget* tetelRacs() const { return m_tetelek; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void tetelekMutatasa(const QList<SzamlaTetel>& tetelek);
    void elfogadas();

    kozos::windows::DatumMezo* m_datum = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_megszakitas = nullptr;
    QTableWidget* m_tetelek = nullptr;
};

} // namespace invoicing::windows
