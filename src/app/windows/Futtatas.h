#pragma once

#include <QString>

namespace app {

/// The program's run from the greeting window to the end of the main window, as `main` does
/// it: the greeting, the style, the main window with the start-up, then the event loop; a
/// failed start-up shows why and ends the run without it. Returns the exit code.
int futtatas(const QString& munkakonyvtar);

} // namespace app
