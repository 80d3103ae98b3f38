#pragma once

#include <QVariant>

namespace platform {

/// Rounds to `decimals` places, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value, int decimals = 0);

/// A stored switch: a non-zero number, or a text "1", "T", "True", "I" or "Igen".
bool asFlag(const QVariant& value);

/// A stored number; null, empty or non-numeric text gives 0.
double asNumber(const QVariant& value);

} // namespace platform
