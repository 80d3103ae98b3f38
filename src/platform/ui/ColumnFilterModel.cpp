/*
 * Keeps one filter text per source column in a hash. Changing the filters makes the proxy re-check
 * its rows, and filterAcceptsRow tests a source row against every stored filter.
 */
#include "platform/ui/ColumnFilterModel.h"

namespace platform::ui {

void ColumnFilterModel::setColumnFilter(int column, const QString& text)
{
    // value() of a missing column is an empty string, so clearing an absent filter, or setting an
    // unchanged one, refilters nothing.
    if (m_filters.value(column) == text)
        return;
    if (text.isEmpty())
        m_filters.remove(column);
    else
        m_filters.insert(column, text);
    invalidateRowsFilter();
}

void ColumnFilterModel::clearColumnFilters()
{
    if (m_filters.isEmpty())
        return;
    m_filters.clear();
    invalidateRowsFilter();
}

bool ColumnFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* m = sourceModel();
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it) {
        // Compares against the display text of the source cell; a row is rejected at the first
        // filter it fails.
        const QString shown = m->index(sourceRow, it.key(), sourceParent).data().toString();
        if (!shown.contains(it.value(), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

} // namespace platform::ui
