/*
 * Builds a pop-up menu from entry descriptions and attaches it to grids and windows. buildGridMenu
 * creates one action per entry, connects its callback, and adds the action to each widget of the
 * shortcut scope. It then passes the menu to attachGridMenu for each grid. attachWindowMenu
 * installs an application-wide filter that opens the menu for context-menu events within one
 * window. The menu is parented to owner, and the filter is parented to the menu.
 */
#include "platform/ui/GridMenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

namespace platform::ui {

GridMenuEntry GridMenuEntry::fromText(const QString& text, const QString& portableKeys,
                                      std::function<void()> action)
{
    GridMenuEntry e;
    e.text = text;
    e.shortcuts = QKeySequence::listFromString(portableKeys, QKeySequence::PortableText);
    e.action = std::move(action);
    return e;
}

QMenu* buildGridMenu(QWidget* owner, const QList<GridMenuEntry>& entries,
                     const QList<QAbstractItemView*>& grids,
                     const QList<QWidget*>& shortcutScope)
{
    auto* menu = new QMenu(owner);
    for (const GridMenuEntry& e : entries) {
        QAction* a = menu->addAction(e.text);
        // Shortcuts are set even on entries without an action, so the menu still shows their keys.
        a->setShortcuts(e.shortcuts);
        if (!e.action)
            continue;
        // owner is the connection's context, so the callback is disconnected once owner is
        // destroyed.
        QObject::connect(a, &QAction::triggered, owner, e.action);
        if (e.keysShownOnly || e.shortcuts.isEmpty())
            continue;
        for (QWidget* w : shortcutScope) {
            a->setShortcutContext(w == owner->window() ? Qt::WindowShortcut
                                                       : Qt::WidgetShortcut);
            w->addAction(a);
        }
    }
    for (QAbstractItemView* grid : grids)
        attachGridMenu(menu, grid);
    return menu;
}

void attachGridMenu(QMenu* menu, QAbstractItemView* grid)
{
    // CustomContextMenu makes the grid emit customContextMenuRequested with a viewport-relative
    // point instead of handling the request itself; the lambda maps that point to the screen.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [menu, grid](const QPoint& p) {
                         menu->popup(grid->viewport()->mapToGlobal(p));
                     });
}

namespace {

// Seen before any widget's own handling, so that no field shows its own menu instead; it
// lives as long as the menu.
class WindowMenuFilter : public QObject {
public:
    WindowMenuFilter(QMenu* menu, QWidget* window) : QObject(menu), m_menu(menu), m_window(window)
    {
        // An application-wide filter sees each event before the target widget does. Because the
        // menu is its parent, the filter is deleted with the menu.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // m_window becomes null once the window is destroyed, and from then on every event passes
        // through.
        if (event->type() != QEvent::ContextMenu || !m_window)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        // Events of widgets in other top-level windows are left alone.
        if (!w || w->window() != m_window)
            return false;
        m_menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true consumes the event, so the widget's own menu does not open.
        return true;
    }

private:
    QMenu* m_menu;
    QPointer<QWidget> m_window;
};

} // namespace

void attachWindowMenu(QMenu* menu, QWidget* window)
{
    // Nothing keeps the filter except its parent, the menu.
    new WindowMenuFilter(menu, window);
}

} // namespace platform::ui
