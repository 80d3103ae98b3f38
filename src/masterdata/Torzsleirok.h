#pragma once

#include "masterdata/Leiro.h"
#include "masterdata/Torzs.h"

namespace masterdata {

/// The descriptor of a register's table: orders, type-ahead, filter, grid and write rules.
Leiro torzsLeiro(Torzs torzs);

/// The VAT keys the program ships with; the invoices' data supply refers to them.
const QStringList& beepitettAfakulcsok();

} // namespace masterdata
