#pragma once

#include <QString>

#include <optional>

namespace masterdata {

/// The next code after `utolso` for registers that number their rows: the whole number in
/// its first `elsoKarakterek` characters plus one, padded with zeros to `szelesseg` (a longer
/// number is not cut). Empty when those characters are not a whole number.
std::optional<QString> kovetkezoSorszam(const QString& utolso, int elsoKarakterek, int szelesseg);

} // namespace masterdata
