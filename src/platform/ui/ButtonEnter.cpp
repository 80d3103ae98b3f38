#include "platform/ui/ButtonEnter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace platform::ui {

namespace {

bool enterKey(const QKeyEvent& k)
{
    const auto modifiers = k.modifiers() & ~Qt::KeypadModifier;
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// Watches an Enter delivered to a button: when the button lets it through to its parent
// (nothing on the button took it), the button is pressed there, before any window sees it.
class ButtonEnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            forget();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        if (event == m_event && m_button && watched == m_button->parentWidget()) {
            QPointer<QAbstractButton> button = m_button;
            forget();
            event->accept();
            if (button->isEnabled() && button->isVisible())
                button->click();
            return true;
        }
        forget();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))
            && enterKey(*static_cast<QKeyEvent*>(event))) {
            m_button = button;
            m_event = event;
        }
        return false;
    }

private:
    void forget()
    {
        m_button = nullptr;
        m_event = nullptr;
    }

    QPointer<QAbstractButton> m_button;
    const QEvent* m_event = nullptr; // compared only, never read
};

} // namespace

void pressFocusedButtonsOnEnter(QApplication& app)
{
    app.installEventFilter(new ButtonEnterFilter(&app));
}

} // namespace platform::ui
