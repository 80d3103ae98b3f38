#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace kozos {

/// The please-wait window `dolgozom`: shown (not modal) while long work runs, with the
/// current step in its status line `mitcsinalok` and a running clock. Each showing puts it
/// on top of the window that started the work (the active modal dialog, else the active
/// window), whichever window created it.
class VarakozasAblak : public QWidget {
    Q_OBJECT
public:
    explicit VarakozasAblak(QWidget* parent = nullptr);

    QLabel* mitcsinalok() const { return m_mitcsinalok; }
    /// Sets the status line and lets the window repaint.
    void allapot(const QString& szoveg);
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void oraFrissitese();

    QLabel* m_mitcsinalok = nullptr;
    QLabel* m_ora = nullptr;
    QTimer* m_idozito = nullptr;
};

} // namespace kozos
