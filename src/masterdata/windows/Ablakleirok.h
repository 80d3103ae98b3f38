#pragma once

#include "masterdata/Torzs.h"
#include "masterdata/windows/AblakLeiro.h"

namespace masterdata::windows {

/// Captions, commands and edit panel of a register's window.
AblakLeiro ablakLeiro(Torzs torzs);

} // namespace masterdata::windows
