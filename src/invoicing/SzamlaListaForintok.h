#pragma once

#include "platform/db/Connection.h"
#include "kozos/SzamlaOsszegzes.h"

#include <QVector>

namespace invoicing {

/// The forint net and VAT of a page of invoice headers as the print, the storno dialog and
/// the invoice data give them: each invoice's lines summed per VAT rate at the header's rate
/// (a header without a rate is in forints). The lines of the whole page are read at once.
class SzamlaListaForintok {
public:
    /// One amount per row of `fejek` (rows with `KOD` and `ARFOLYAM`), in their order;
    /// `tetelTabla`: the family's item table.
    static QVector<kozos::SzamlaOsszegzes::Osszeg>
    lap(platform::db::Connection& db, const QString& tetelTabla, const platform::db::Result& fejek);
};

} // namespace invoicing
