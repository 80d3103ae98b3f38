#pragma once

#include "masterdata/KurzorLapok.h"
#include "platform/db/Result.h"
#include "masterdata/Leiro.h"

#include <QAbstractTableModel>
#include <QList>

namespace masterdata {

class Kurzor;

/// A grid model over a register cursor: the rows of the cursor's view, read page by page
/// as the grid shows them, never the whole table.
class RegisterModell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kLap = masterdata::KurzorLapok::kLap;

    RegisterModell(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QList<RacsOszlop>& oszlopok() const { return m_oszlopok; }
    /// How the column titles stand in their sections, as alignment and text flags (none
    /// given: the header's default).
    void cimIgazitas(int igazitas) { m_cimIgazitas = igazitas; }

private:
    const platform::db::Result& lap(int sor) const;
    void ujraolvas();
    void adatokValtoztak();

    Kurzor& m_kurzor;
    QList<RacsOszlop> m_oszlopok;
    int m_darab = 0;
    int m_cimIgazitas = 0;
    mutable masterdata::KurzorLapok m_lapok;
};

} // namespace masterdata
