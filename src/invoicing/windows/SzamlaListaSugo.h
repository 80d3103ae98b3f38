#pragma once

#include <QString>

namespace invoicing::windows {

/// The help page of the invoice list window (rich text).
QString szamlaListaSugo();

} // namespace invoicing::windows
