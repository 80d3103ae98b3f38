#pragma once

#include <QString>

namespace kozos {

/// What the operating system says about the network, for the main window's status line.
struct InternetAllapot {
    bool kapcsolodva = false;
    QString szoveg; ///< "Az internet hozzáférés jelenlegi státusa: " + the kind of connection

    /// Asks the system; a blocked internet answers not connected but keeps the kind in the text.
    static InternetAllapot lekerdez(bool tiltva);
};

} // namespace kozos
