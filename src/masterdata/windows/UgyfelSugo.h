#pragma once

#include <QString>

namespace masterdata::windows {

/// The help page of the customer window (rich text).
QString ugyfelSugo();

} // namespace masterdata::windows
