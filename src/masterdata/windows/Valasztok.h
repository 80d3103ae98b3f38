#pragma once

#include "masterdata/Valasz.h"

#include <functional>
#include <optional>

namespace masterdata::windows {

class BeviteliAblak;
class RegisterAblak;

/// How a picker positions its register, on the text the dialog gives it, before it opens.
enum class Nyitas {
    KodEleje,      ///< on the first row whose code begins with the text (none when empty)
    Keresovel,     ///< the same, the text (when there is one) also left in the search box
    UresKeresovel, ///< the same, the search box emptied
    PontosKod,     ///< on the row whose code is the text (none when empty)
};

/// A register opened as a picker from an entry dialog: the chosen row, or nothing when the
/// user cancelled. A dialog gets the pickers it opens, never the register windows.
using Valaszto = std::function<std::optional<Valasz>(const QString& szoveg, Nyitas nyitas)>;

/// Opens a register window as a picker.
std::optional<Valasz> valasztas(RegisterAblak& ablak, const QString& szoveg, Nyitas nyitas);

/// The town picker beside the postcode of an entry dialog: the towns window opens on the
/// postcode typed (when there is one); a chosen town fills the postcode and the town, and
/// the focus returns to the postcode.
void varosValasztas(BeviteliAblak& dialogus, const Valaszto& varosok);

} // namespace masterdata::windows
