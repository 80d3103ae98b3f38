#pragma once

namespace app {

class Fooldal;

/// Binds the receipt, delivery-note, quote and work-sheet lists, the stock lists and the
/// expiry lists to the main window's menu: each asks what it needs (date range, customer,
/// order) and shows its preview.
void listakBekotese(Fooldal& fooldal);

} // namespace app
