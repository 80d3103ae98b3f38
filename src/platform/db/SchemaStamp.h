#pragma once

#include <QtGlobal>

namespace platform::db {

class Connection;

/// Changes whenever what the connection sees of the schema may have changed: it was opened,
/// chose another database, or ran a statement that creates, alters, renames or drops. Never
/// the same for two connections, so a cache of table layouts can be keyed by it.
quint64 schemaStamp(const Connection& db);

} // namespace platform::db
