#pragma once

#include <functional>

namespace masterdata::windows {

/// Runs a database write of a register window; a failure is shown to the user (the row
/// stays as it was) and false returned.
bool adatbazisMuvelet(const std::function<void()>& muvelet);

} // namespace masterdata::windows
