#pragma once

#include <QString>

namespace masterdata {

/// The layout checks and the validity of Hungarian tax numbers ("12345676-2-13": eight
/// digits whose eighth is the check digit, a dash, the type digit, a dash, the county code).
namespace adoszam {

/// The faults of a tax number's layout, each line ending in "\r"; empty when there is none.
/// `csoportos` is the group tax number the partner also has (it requires type digit 4).
QString adoszamell(const QString& adoszam, const QString& csoportos);
/// The faults of a group tax number's layout (type digit 5, the tax number required too).
QString adoszamellCsoportos(const QString& adoszam, const QString& csoportos);

/// The first eight characters are all digits (a shorter text fails).
bool nyolcJegy(const QString& szoveg);
/// The first eight characters are digits ('0' to '9' only) and the eighth is the check digit
/// of the seven before it (weights 9, 7, 3, 1, 9, 7, 3).
bool ervenyes(const QString& szoveg);

} // namespace adoszam

} // namespace masterdata
