#pragma once

#include "masterdata/windows/AblakLeiro.h"

namespace masterdata::windows {

/// Captions and commands of the customer, supplier and vehicle windows.
AblakLeiro ugyfelekAblak();
AblakLeiro eladokAblak();
AblakLeiro autokAblak();

} // namespace masterdata::windows
