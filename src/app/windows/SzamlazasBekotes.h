#pragma once

#include "invoicing/windows/SzamlaValasztok.h"

namespace app {

class Fooldal;

/// The registers the invoice windows pick from: the registers as pickers, the catalogue
/// answering also a cancelled pick with the page it was left on.
invoicing::windows::SzamlaValasztok szamlaValasztok(Fooldal& fooldal);

/// Binds the invoice list windows to the main window's menu and panel, with the registers
/// as their pickers and the main window's submission service.
void szamlazasBekotese(Fooldal& fooldal);

} // namespace app
