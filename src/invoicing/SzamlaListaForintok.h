#pragma once

#include "platform/db/Connection.h"
#include "invoicing/SzamlaCsalad.h"
#include "kozos/SzamlaOsszegzes.h"

#include <QVector>

namespace invoicing {

/// The forint net and VAT of invoice headers as the print, the storno dialog and the invoice
/// data give them: each invoice's lines summed per VAT rate at the header's rate (a header
/// without a rate is in forints).
class SzamlaListaForintok {
public:
    /// One amount per row of `fejek` (a page of the list: rows with `KOD` and `ARFOLYAM`), in
    /// their order; the lines of the whole page are read at once.
    static QVector<kozos::SzamlaOsszegzes::Osszeg>
    lap(platform::db::Connection& db, const QString& tetelTabla, const platform::db::Result& fejek);

    /// The column filters of the forint columns read every invoice's amounts from a table of
    /// the connection's own, filled when such a filter is set; the SQL of one invoice's net
    /// (`netto` true) or VAT there, over the header row `t`.
    static QString szuroErtekSql(const SzamlaCsalad& c, bool netto);
    /// That table, empty, unless the connection has it.
    static void szuroTabla(platform::db::Connection& db, const SzamlaCsalad& c);
    /// That table filled with the amounts of every invoice of the family.
    static void szuroToltes(platform::db::Connection& db, const SzamlaCsalad& c);
};

} // namespace invoicing
