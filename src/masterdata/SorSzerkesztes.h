#pragma once

#include "masterdata/Kurzor.h"

#include <QVariantMap>

namespace masterdata {

/// One row of a register in its entry dialog. A new row lives only here until it is saved,
/// so cancelling the dialog (or a crash while it is open) leaves nothing in the table.
/// Column names are matched ignoring case.
class SorSzerkesztes {
public:
    /// A new row with its starting values (its code and defaults).
    SorSzerkesztes(Kurzor& kurzor, const QVariantMap& ujErtekek);
    /// The stored row with this key.
    SorSzerkesztes(Kurzor& kurzor, qlonglong kulcs);

    Kurzor& kurzor() const { return m_kurzor; }
    /// The row was new when the dialog opened.
    bool ujSor() const { return m_uj; }
    /// The row is in the table (an existing one, or a new one saved meanwhile).
    bool tarolt() const { return m_kulcs != 0; }
    qlonglong kulcs() const { return m_kulcs; }

    QVariant ertek(const QString& oszlop) const;
    QString szoveg(const QString& oszlop) const;
    void beallit(const QString& oszlop, const QVariant& ertek);

    /// What saving writes: the writable values of a new row, the changed writable values
    /// of a stored one.
    QVariantMap irando() const;
    /// Why the row may not be saved (a value too long for its field, an empty code);
    /// empty when it may.
    QString hiba() const;
    /// Adds the row the first time and writes the changes afterwards; throws
    /// platform::db::Error when the database refuses.
    void ment();
    /// Reads the stored row again, after a check has written into it.
    void ujraolvas();
    /// Cancelling: a new row saved meanwhile is removed again; throws like `ment`.
    void elvet();

private:
    static QVariantMap kisbetus(const QVariantMap& ertekek);

    Kurzor& m_kurzor;
    bool m_uj = false;
    qlonglong m_kulcs = 0;
    QVariantMap m_tarolt;  ///< the stored values (empty for a row not saved yet)
    QVariantMap m_ertekek; ///< the values being edited
};

} // namespace masterdata
