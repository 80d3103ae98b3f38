#pragma once

#include <QColor>
#include <QFrame>

namespace platform::ui {

/// A rounded frame behind a group of controls, painted in `active` while one of its
/// controls has the focus and in `inactive` otherwise (white and silver by default).
class FocusFrame : public QFrame {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* parent = nullptr, QColor active = Qt::white,
                        QColor inactive = QColor(0xC0, 0xC0, 0xC0));

    bool isActive() const { return m_isActive; }

private:
    void follow(QWidget* focus);

    QColor m_active;
    QColor m_inactive;
    bool m_isActive = false;
};

} // namespace platform::ui
