#pragma once

#include "masterdata/Leiro.h"

namespace masterdata {

/// The descriptors of the customer, supplier and vehicle registers.
Leiro ugyfelekLeiro();
Leiro eladokLeiro();
Leiro autokLeiro();

} // namespace masterdata
