#pragma once

#include "platform/db/Result.h"

#include <QString>

class QAbstractItemModel;

namespace kozos {

/// Spreadsheet (XLSX) files of the lists: a grid's rows as shown, or a whole table.
class TablazatExport {
public:
    /// Every row of the model with its column titles; numbers (by their edit value) are
    /// written as numbers. False with a message for the user in `hiba` on failure.
    static bool modell(const QAbstractItemModel& modell, const QString& utvonal, QString* hiba);
    /// Every row and column of a result, the column names as titles.
    static bool eredmeny(const platform::db::Result& eredmeny, const QString& utvonal,
                         QString* hiba);
};

} // namespace kozos
