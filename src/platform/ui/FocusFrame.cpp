/*
 * A frame that listens to the application's focus changes and sets its background colour by
 * whether the newly focused widget lies inside it.
 */
#include "platform/ui/FocusFrame.h"

#include <QApplication>

namespace platform::ui {

FocusFrame::FocusFrame(QWidget* parent, QColor active, QColor inactive)
    : QFrame(parent), m_active(active), m_inactive(inactive)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Starts with the inactive colour before any focus change arrives.
    follow(nullptr);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* focus)
{
    m_isActive = focus && isAncestorOf(focus);
    QPalette p = palette();
    p.setColor(QPalette::Window, m_isActive ? m_active : m_inactive);
    setPalette(p);
}

} // namespace platform::ui
