#pragma once

#include <QString>

#include <functional>

namespace kozos {

struct Beallitasok;

/// What the operating system says about the network, for the main window's status line.
struct InternetAllapot {
    bool kapcsolodva = false;
    QString szoveg; ///< "Az internet hozzáférés jelenlegi státusa: " + the kind of connection

    /// Asks the system; a blocked internet answers not connected but keeps the kind in the text.
    static InternetAllapot lekerdez(bool tiltva);

    /// The check every caller runs (the main window, the submission, the scheduler): asks the
    /// system (or `rendszer`, when given, in its place), records `internet_elerheto` and tells
    /// `internet_figyelo`, so the main window's status line and icon follow every check.
    static InternetAllapot ellenorzes(Beallitasok& b, const std::function<bool()>& rendszer = {});
};

} // namespace kozos
