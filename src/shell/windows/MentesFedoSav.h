#pragma once

#include <QWidget>

class QFrame;
class QProgressBar;
class QVariantAnimation;

namespace shell {

/// The progress gauge of the backup and restore windows under its cover panel. Raising the
/// cover shrinks it to a thin strip and reveals the gauge; lowering it covers the gauge again.
/// A click on the cover raises and lowers it. The gauge starts empty and follows the work.
class MentesFedoSav : public QWidget {
    Q_OBJECT
public:
    explicit MentesFedoSav(QWidget* parent = nullptr);

    QProgressBar* mero() const { return m_mero; }
    bool emelve() const { return m_emelve; }
    void emeles();
    void leengedes();
    /// Shows how far the work has got; uncovers the gauge at once, as the work keeps the
    /// event loop (and so the cover's animation) waiting.
    void allas(int szazalek);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mozgatas(int cel);

    QProgressBar* m_mero = nullptr;
    QFrame* m_fedo = nullptr;
    QVariantAnimation* m_animacio = nullptr;
    bool m_emelve = false;
};

} // namespace shell
