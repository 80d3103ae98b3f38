#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QAction;
class QMenuBar;

namespace app {

/// The menu bar of the main window, built from one table of entries. Each entry has a key;
/// the owner binds an operation to a key, and an entry without an operation stays disabled,
/// so no entry ever opens an empty window. Panel and tool-bar buttons share these actions.
class FooldalMenu : public QObject {
    Q_OBJECT
public:
    explicit FooldalMenu(QMenuBar* bar);

    /// Binds an operation to an entry (and to every button that uses the same key).
    void bekot(const QString& kulcs, std::function<void()> muvelet);
    /// The action of a key, creating a free-standing one for buttons outside the menu.
    QAction* action(const QString& kulcs, const QString& felirat = {});
    bool van(const QString& kulcs) const { return m_actions.contains(kulcs); }

private:
    QHash<QString, QAction*> m_actions;
    QObject* m_szulo;
};

} // namespace app
