#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAbstractItemView;
class QMenu;
class QWidget;

namespace platform::ui {

/// One entry of a grid's pop-up menu.
struct GridMenuEntry {
    QString text;
    QList<QKeySequence> shortcuts;
    /// What the entry does; empty: it is shown and does nothing.
    std::function<void()> action;
    /// The keys are answered by the grid's own key handling; the menu only shows them.
    bool keysShownOnly = false;

    /// An entry whose keys are given in QKeySequence's portable text ("Alt+M"; several
    /// joined by "; ").
    static GridMenuEntry fromText(const QString& text, const QString& portableKeys,
                                  std::function<void()> action);
};

/// Builds the pop-up menu of `grids` (a right click opens it) with `owner` as its parent.
/// The shortcuts of the entries that act work while the focus is in one of `shortcutScope`
/// (the window itself for a window-wide menu, or single widgets such as the grid).
QMenu* buildGridMenu(QWidget* owner, const QList<GridMenuEntry>& entries,
                     const QList<QAbstractItemView*>& grids,
                     const QList<QWidget*>& shortcutScope);

/// Shows `menu` on a right click on `grid` too.
void attachGridMenu(QMenu* menu, QAbstractItemView* grid);

/// Shows `menu` on a right click anywhere in `window`, also over the fields that have a
/// menu of their own (line edits, a grid's open cell editor).
void attachWindowMenu(QMenu* menu, QWidget* window);

} // namespace platform::ui
