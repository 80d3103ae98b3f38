#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

namespace platform::ui {

/// The rows of a grid's model that pass every column filter: a row passes a filter when the
/// text its column shows contains the filter text, letter case ignored. Fed by a
/// ColumnFilterBar over the grid; an empty text drops its column's filter.
class ColumnFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ColumnFilterModel(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

    void setColumnFilter(int column, const QString& text);
    /// Drops every filter.
    void clearColumnFilters();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QHash<int, QString> m_filters;
};

} // namespace platform::ui
