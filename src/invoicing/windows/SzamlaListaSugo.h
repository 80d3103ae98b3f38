#pragma once

#include "invoicing/SzamlaCsalad.h"

#include <QString>

namespace invoicing::windows {

/// The help page of a family's invoice list window (rich text): the letters of its own
/// columns, what its type-ahead searches, the invoicing steps and the window's hidden keys.
QString szamlaListaSugo(const SzamlaCsalad& c);

} // namespace invoicing::windows
