#pragma once

#include "platform/db/Result.h"

#include <QString>

namespace nav {

/// Whether the invoice of a NAV log row may be submitted (again): an accepted report, or one
/// the service is still processing, must never be sent twice. The submission service and the
/// diagnostics window both ask here.
class UjrakuldesTilalom {
public:
    /// The refusal shown to the user; empty when the row may be submitted.
    static QString ok(const platform::db::Row& naploSor);
};

} // namespace nav
