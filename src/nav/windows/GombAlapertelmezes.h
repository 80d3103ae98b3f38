#pragma once

#include <QPushButton>
#include <QWidget>

namespace nav {

/// Enter in a field of these windows presses no button: a dialog would make its first push
/// button the default one (an "Új" that empties the row, a request sent to the authority).
inline void enterNemNyomGombot(QWidget* ablak)
{
    for (QPushButton* g : ablak->findChildren<QPushButton*>()) {
        if (g->window() != ablak) // a dialog of its own keeps its keys
            continue;
        g->setAutoDefault(false);
        g->setDefault(false);
    }
}

} // namespace nav
