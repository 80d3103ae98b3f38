#pragma once

#include "platform/db/Result.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"

namespace platform::report {

/// Fills the layout's bands from the rows, in their order, and breaks them into pages:
/// the page header, the column header and the page footer repeat on every page, a band that
/// does not fit on the rest of a page starts the next one, and a band taller than a whole
/// page is placed alone and cut at the page footer.
Document prepare(const Layout& layout, const db::Result& rows,
                 const QDateTime& printedAt = QDateTime::currentDateTime());

} // namespace platform::report
