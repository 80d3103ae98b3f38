/*
 * Row reads its values from its Result by position or by name; an out-of-range position, or an
 * unknown name through -1, gives an invalid QVariant.
 */
#include "platform/db/Result.h"

namespace platform::db {

QVariant Row::value(int column) const
{
    if (column < 0 || column >= m_result->columnCount())
        return {};
    return m_result->at(m_index, column);
}

QVariant Row::value(const QString& column) const
{
    return value(m_result->columnIndex(column));
}

int Result::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace platform::db
