#pragma once
// The settlement of one employee: the labour lines ("óra") of the invoices, delivery notes or
// quotes of a period with the commission due on them. The print is DolgozoElszamolasNyomtatvany.

#include "kozos/Datumtartomany.h"
#include "platform/db/Connection.h"
#include "platform/db/Result.h"

#include <QString>

namespace documents {

/// The item table an employee is settled on.
enum class ElszamolasForras { Szamla, Szallitolevel, Ajanlat };

/// The employee as the register hands it over.
struct ElszamolasDolgozo {
    QString kod;
    QString nev;
    double jutalek = 0; ///< commission in per cent
};

class DolgozoElszamolas {
public:
    DolgozoElszamolas(platform::db::Connection& db, ElszamolasForras forras)
        : m_db(db), m_forras(forras)
    {
    }

    /// `mktet`, `szktet` or `ajtet`.
    static QString tabla(ElszamolasForras forras);
    /// The report's title and the head of its document-number column.
    static QString cim(ElszamolasForras forras);
    static QString kodFelirat(ElszamolasForras forras);

    /// The lines dated in the range (both ends) whose `DOLGOZO1` is exactly the employee's
    /// code and whose unit is exactly "óra", in stored order, with `szertek` (value of the
    /// work), `JUTALEK`, `fiz_ear` (commission per unit) and `fiz_ertek` (commission).
    platform::db::Result sorok(const ElszamolasDolgozo& dolgozo,
                               const kozos::Datumtartomany& idoszak) const;

private:
    platform::db::Connection& m_db;
    ElszamolasForras m_forras;
};

} // namespace documents
