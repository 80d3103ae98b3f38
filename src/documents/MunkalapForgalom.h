#pragma once
// The work-sheet reports' rows: one employee's work sheets, one material's lines, the
// materials one employee took out and one employee's hours, each over a period whose two
// ends belong to it. Their prints are the *ForgalomNyomtatvany and DolgozoMunkaoraNyomtatvany.

#include "kozos/Datumtartomany.h"
#include "platform/db/Connection.h"
#include "platform/db/Result.h"

#include <QString>

namespace documents {

class MunkalapForgalom {
public:
    explicit MunkalapForgalom(platform::db::Connection& db) : m_db(db) {}

    /// The work sheets (`KOD`, `DATUM`, `RENDSZAM`, `AVKOD`, `AVNEV`) with at least one item
    /// dated in the range whose `DOLGOZO1` is exactly `dolgozoKod`, each once, by number.
    platform::db::Result dolgozoMunkalapjai(const QString& dolgozoKod,
                                            const kozos::Datumtartomany& idoszak) const;

    /// The items dated in the range whose name occurs, letter case kept, in `anyagNev`, in
    /// stored order, with the work sheet's customer and plate.
    platform::db::Result anyagForgalma(const QString& anyagNev,
                                       const kozos::Datumtartomany& idoszak) const;

    /// The items whose working day `MUNKADAT` lies in the range, whose `DOLGOZO1` is exactly
    /// `dolgozoKod` and whose unit is not counted in hours, in stored order.
    platform::db::Result dolgozoAnyagai(const QString& dolgozoKod,
                                        const kozos::Datumtartomany& idoszak) const;

    /// The hour items ("óra", "Óra", "ora": "ra" as the unit's second and third letters) of
    /// the employee (`DOLGOZO1` compared without surrounding blanks) by working day `MUNKADAT`.
    platform::db::Result dolgozoMunkaorai(const QString& dolgozoKod,
                                          const kozos::Datumtartomany& idoszak) const;

private:
    platform::db::Connection& m_db;
};

} // namespace documents
