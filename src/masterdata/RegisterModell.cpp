/*
 * Serves a register cursor's rows to a Qt grid, fetching them in pages of kLap rows through
 * KurzorLapok and caching the row count. A view change from the cursor resets the whole model and
 * the count. A data change only drops the cached pages and repaints every cell, keeping the row
 * count.
 */
#include "masterdata/RegisterModell.h"

#include "masterdata/Kurzor.h"
#include "platform/text/Numbers.h"

namespace masterdata {

RegisterModell::RegisterModell(Kurzor& kurzor, QList<RacsOszlop> oszlopok, QObject* parent)
    : QAbstractTableModel(parent), m_kurzor(kurzor), m_oszlopok(std::move(oszlopok)),
      m_darab(kurzor.darab())
{
    connect(&m_kurzor, &Kurzor::nezetValtozott, this, &RegisterModell::ujraolvas);
    connect(&m_kurzor, &Kurzor::adatValtozott, this, &RegisterModell::adatokValtoztak);
}

void RegisterModell::ujraolvas()
{
    beginResetModel();
    // Pages are dropped inside the reset, so no view reads old rows with the new count.
    m_lapok.torles();
    m_darab = m_kurzor.darab();
    endResetModel();
}

void RegisterModell::adatokValtoztak()
{
    m_lapok.torles();
    // With no rows there is no valid range to report.
    if (m_darab > 0)
        emit dataChanged(index(0, 0), index(m_darab - 1, columnCount() - 1));
}

int RegisterModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_darab;
}

int RegisterModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_oszlopok.size());
}

const platform::db::Result& RegisterModell::lap(int sor) const
{
    return m_lapok.lap(m_kurzor, sor);
}

QVariant RegisterModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_darab || index.column() >= m_oszlopok.size())
        return {};
    const RacsOszlop& oszlop = m_oszlopok[index.column()];
    if (role == Qt::TextAlignmentRole)
        return int(oszlop.igazitas);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const platform::db::Result& r = lap(index.row());
    // Row index within its page: row kLap + 3 is row 3 of the second page.
    const int sor = index.row() % kLap;
    // A page shorter than its slot yields an empty cell rather than a read past its end.
    if (sor >= r.size())
        return {};
    const QVariant v = r.row(sor).value(oszlop.mezo);
    if (role == Qt::EditRole)
        return v;
    // An empty number reads as 0 through QVariant; the grid shows it as stored, empty.
    if (v.isNull())
        return QString();
    if (oszlop.formazo)
        return oszlop.formazo(v);
    // A fractional column without a formatter of its own still shows the decimal comma.
    if (v.typeId() == QMetaType::Double && !v.isNull())
        return platform::formatNumber(v.toDouble(), -1);
    return v.toString();
}

QVariant RegisterModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && m_cimIgazitas)
        return m_cimIgazitas;
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_oszlopok.size() ? m_oszlopok[section].cim : QString();
}

} // namespace masterdata
