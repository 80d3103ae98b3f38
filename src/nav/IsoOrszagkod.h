#pragma once

#include <QString>

namespace nav {

/// The ISO 3166 code of a country code as the program stores it: the stored "UK", "NR" and
/// "BH" go to the tax authority as "GB", "NO" and "BA"; any other code as it stands.
QString isoOrszagkod(const QString& kod);

} // namespace nav
