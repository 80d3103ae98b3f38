#pragma once

class QApplication;

namespace app {

/// Sets up the application object as the program runs with it: its name, Enter on a focused
/// button, Qt's own texts in Hungarian and the message boxes. No display name: the window
/// system would add it to every window's caption.
void alkalmazasBeallitasa(QApplication& alkalmazas);

} // namespace app
