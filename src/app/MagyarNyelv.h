#pragma once

namespace app {

/// Qt's own texts (standard buttons, print and file dialogs) in Hungarian, and Hungarian number
/// and date formats in Qt's widgets; false when Qt's Hungarian translation is not installed.
bool magyarNyelvBeallitasa();

} // namespace app
