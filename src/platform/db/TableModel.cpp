/*
 * Shows a Result in a Qt view as a read-only table, with the columns and titles the caller gives.
 * setColumns and setResult each reset the model and call resolve, which maps every shown column to
 * its field's index in the result. data uses that map in every call, so the map has to be rebuilt
 * whenever either side changes. That is why both setters call resolve inside the reset bracket.
 */
#include "platform/db/TableModel.h"

#include "platform/text/Numbers.h"

namespace platform::db {

void TableModel::setColumns(QList<Column> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // The map is rebuilt before endResetModel, so views that re-read after the reset never see a
    // stale index.
    resolve();
    endResetModel();
}

void TableModel::setResult(Result result)
{
    beginResetModel();
    m_result = std::move(result);
    resolve();
    endResetModel();
}

void TableModel::resolve()
{
    // m_fieldIndex holds one entry per shown column, in the same order. A negative entry means a
    // field the result lacks; data turns it into an empty cell.
    m_fieldIndex.clear();
    for (const Column& c : m_columns)
        m_fieldIndex << m_result.columnIndex(c.field);
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_result.size();
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_result.size() || index.column() >= m_columns.size())
        return {};
    const Column& column = m_columns[index.column()];
    const int field = m_fieldIndex[index.column()];
    switch (role) {
    case Qt::DisplayRole: {
        if (field < 0)
            return {};
        const QVariant& v = m_result.at(index.row(), field);
        if (column.format)
            return column.format(v);
        // Doubles without a formatter go through formatNumber; other types use QVariant's own
        // text.
        if (v.typeId() == QMetaType::Double && !v.isNull())
            return platform::formatNumber(v.toDouble(), -1);
        return v.toString();
    }
    // The edit role gives the raw stored value, for sorting or for callers that want it
    // unformatted.
    case Qt::EditRole:
        return field < 0 ? QVariant() : m_result.at(index.row(), field);
    case Qt::TextAlignmentRole:
        return int(column.alignment);
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_columns.size() ? m_columns[section].title : QString();
}

QVariant TableModel::value(int row, const QString& field) const
{
    if (row < 0 || row >= m_result.size())
        return {};
    // Looks the field up by name in the row itself, so fields that are not shown can be read as
    // well.
    return m_result.row(row).value(field);
}

} // namespace platform::db
