#pragma once

#include "masterdata/Valasz.h"

#include <optional>

namespace masterdata::windows {

class BeviteliAblak;
class RegisterAblak;

/// The town picker beside the postcode of an entry dialog: the towns window opens on the
/// postcode typed (when there is one); a chosen town fills the postcode and the town, and
/// the focus returns to the postcode.
void varosValasztas(BeviteliAblak& dialogus, RegisterAblak& varosok);

/// Opens a register as a picker positioned on the first row whose code begins with
/// `eleje` (none when empty); the chosen row, or nothing when the user cancelled.
std::optional<Valasz> valasztas(RegisterAblak& ablak, const QString& eleje);

} // namespace masterdata::windows
