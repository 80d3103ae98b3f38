#pragma once

#include "masterdata/AblakLeiro.h"
#include "masterdata/Leiro.h"
#include "masterdata/Torzs.h"

#include <span>

namespace masterdata {

/// One register: its window's name, which is also the main menu's key for it, the breadcrumb
/// piece the main menu shows while it is open (none: nullptr), and the descriptions of its
/// table and of its window. A new register is one row of the table.
struct TorzsSor {
    Torzs torzs;
    const char* osztaly;
    const char* menuMuveletsor;
    Leiro (*leiro)();
    AblakLeiro (*ablak)();
};

/// Every register in the order of `Torzs`, which is also the order the program creates them.
std::span<const TorzsSor> torzsTabla();
const TorzsSor& torzsSor(Torzs torzs);

/// The descriptor of a register's table: orders, type-ahead, filter, grid and write rules.
Leiro torzsLeiro(Torzs torzs);
/// Captions, commands and edit panel of a register's window, its name included.
AblakLeiro ablakLeiro(Torzs torzs);

/// The VAT keys the program ships with; the invoices' data supply refers to them.
const QStringList& beepitettAfakulcsok();

} // namespace masterdata
