#pragma once

class QPushButton;
class QWidget;

namespace kozos {

/// Enter in a field must never press a button nobody chose: a dialog makes its first push
/// button the default otherwise. Makes no push button of `ablak` a default or auto-default
/// one, except `alap`, the button Enter presses where the window gives Enter that meaning.
/// Call once the window's buttons are made.
void alapgombBeallitasa(QWidget* ablak, QPushButton* alap = nullptr);

} // namespace kozos
