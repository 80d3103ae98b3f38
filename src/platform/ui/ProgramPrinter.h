#pragma once

class QPrinter;

namespace platform::ui {

/// The printer chosen in the program (the system's default printer until the user picks
/// another in the printer set-up); every report prints on it.
QPrinter& programPrinter();

} // namespace platform::ui
