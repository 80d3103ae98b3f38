#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace masterdata {

/// Whether a partner's country is a member state of the European Union: the EU mark ("X")
/// of its row in `orszagok`, or, for a code the table does not hold, whether it is one of the
/// member states. An empty code is Hungary. Throws platform::db::Error.
bool unioTagallam(platform::db::Connection& db, const QString& orszagkod);

} // namespace masterdata
