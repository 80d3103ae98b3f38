#pragma once

class QWidget;

namespace kozos {

/// Moves a top-level window to the middle of the primary screen's free area.
void kepernyoKozepere(QWidget* ablak);

} // namespace kozos
