#pragma once

namespace app {

class Fooldal;

/// Binds the invoice list windows to the main window's menu and panel, with the registers
/// as their pickers and the main window's submission service.
void szamlazasBekotese(Fooldal& fooldal);

} // namespace app
