/*
 * Presents the lines of a TetelForras as a flat table whose columns come from a fixed TetelOszlop
 * list. Each cell is read through tetelMezo by row and the column's field name. Typed values go
 * back through tetelMezoBeallitas, which may refuse them. The row count is cached and changes only
 * in frissites, so the owner calls it after altering lines outside the grid. An accepted edit
 * emits tetelValtozott, which the grid uses to learn that a typed value was taken.
 */
#include "kozos/windows/TetelModell.h"

#include "platform/text/Numbers.h"

#include <QBrush>

namespace kozos::windows {

TetelModell::TetelModell(TetelForras& forras, QList<TetelOszlop> oszlopok, QObject* parent)
    : QAbstractTableModel(parent), m_forras(forras), m_oszlopok(std::move(oszlopok)),
      m_sorok(forras.tetelSorok())
{
}

int TetelModell::oszlop(const QString& mezo) const
{
    for (int i = 0; i < m_oszlopok.size(); ++i) {
        // The first match wins and case is ignored, so "nev" finds a column declared as "NEV".
        if (m_oszlopok[i].mezo.compare(mezo, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TetelModell::frissites()
{
    // Lines changed in place keep the grid's current cell; a new count resets the grid.
    if (m_sorok == m_forras.tetelSorok()) {
        // With no rows, index(-1, ...) would be invalid, so nothing is signalled.
        if (m_sorok > 0)
            emit dataChanged(index(0, 0), index(m_sorok - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_sorok = m_forras.tetelSorok();
    endResetModel();
}

int TetelModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sorok;
}

int TetelModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_oszlopok.size());
}

QVariant TetelModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_oszlopok.size())
        return {};
    const TetelOszlop& o = m_oszlopok[index.column()];
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(o.igazitas);
    case Qt::ForegroundRole:
        return o.jelolo ? QVariant(QBrush(Qt::red)) : QVariant();
    // Read by the number-cell delegate: 1 gets a whole-number validator, 2 a fractional one, and
    // any other type (an invalid result) none.
    case kSzamSzerep: {
        switch (m_forras.tetelMezo(index.row(), o.mezo).typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return 1;
        case QMetaType::Double:
            return 2;
        default:
            return {};
        }
    }
    case Qt::EditRole: {
        // The cell editor starts from the number as it is shown, with a decimal comma.
        const QVariant v = m_forras.tetelMezo(index.row(), o.mezo);
        return v.typeId() == QMetaType::Double ? platform::formatNumber(v.toDouble(), -1)
                                               : v.toString();
    }
    case Qt::DisplayRole: {
        const QVariant v = m_forras.tetelMezo(index.row(), o.mezo);
        return o.formazo ? o.formazo(v) : v.toString();
    }
    default:
        return {};
    }
}

bool TetelModell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only typed edits on columns marked szerkesztheto reach the source; anything else is refused
    // without asking it.
    if (role != Qt::EditRole || !index.isValid() || !m_oszlopok[index.column()].szerkesztheto)
        return false;
    if (!m_forras.tetelMezoBeallitas(index.row(), m_oszlopok[index.column()].mezo,
                                     value.toString()))
        return false;
    // Every cell of the row is marked changed, not only the edited one, before the signal reports
    // the taken value.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit tetelValtozott(index.row());
    return true;
}

Qt::ItemFlags TetelModell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_oszlopok[index.column()].szerkesztheto)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TetelModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows have no header text; only the column captions are given.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_oszlopok.size())
        return {};
    return m_oszlopok[section].cim;
}

} // namespace kozos::windows
