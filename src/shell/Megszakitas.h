#pragma once

#include <QObject>

#include <stdexcept>

namespace shell {

/// Thrown by a work that stopped because the user asked it to; what it made is undone.
class Megszakitva : public std::runtime_error {
public:
    Megszakitva() : std::runtime_error("megszakítva") {}
};

/// The user's request to stop a long work (the restore window's "Megszakítás"). The work
/// looks at it between its steps; a wait for a child process hears it at once.
class Megszakitas : public QObject {
    Q_OBJECT
public:
    void keres();
    bool kerve() const { return m_kerve; }
    /// Throws Megszakitva once the stop was asked.
    void ellenorzes() const;

signals:
    void kertek();

private:
    bool m_kerve = false;
};

} // namespace shell
