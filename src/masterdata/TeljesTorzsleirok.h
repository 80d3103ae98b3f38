#pragma once

#include "masterdata/AblakLeiro.h"
#include "masterdata/Leiro.h"

namespace masterdata {

/// The descriptors of the customer, supplier and vehicle registers.
Leiro ugyfelekLeiro();
Leiro eladokLeiro();
Leiro autokLeiro();

/// Captions and commands of their windows.
AblakLeiro ugyfelekAblak();
AblakLeiro eladokAblak();
AblakLeiro autokAblak();

} // namespace masterdata
