#pragma once

#include <QIcon>

namespace platform::ui {

/// A funnel, as grids draw their filter buttons, `size` pixels square.
QIcon funnelIcon(int size);

} // namespace platform::ui
