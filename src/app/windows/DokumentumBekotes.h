#pragma once

namespace app {

class Fooldal;

/// Binds the list windows of goods receipts, delivery notes, quotes and work sheets to the
/// main window's menu and panel, with the registers as their pickers.
void dokumentumokBekotese(Fooldal& fooldal);

} // namespace app
