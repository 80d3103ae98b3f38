#pragma once

class QApplication;

namespace platform::ui {

/// Enter on a push or tool button that has the focus presses it, in every window of `app`,
/// as Space does and as in every desktop program (Qt lets Enter through a button that is no
/// default one). An Enter the button takes itself (a default button, an event filter on the
/// button) is left to it, and the windows around the button no longer see it, so nothing
/// is pressed twice. Enter in a field reaches no button. Call once, where the application
/// object is made.
void pressFocusedButtonsOnEnter(QApplication& app);

} // namespace platform::ui
