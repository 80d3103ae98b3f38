#pragma once

#include "platform/db/Result.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace platform::db {

/// A read-only grid model over a Result. Columns are chosen and titled by the caller;
/// an optional formatter turns a stored value into the text shown.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;  ///< column of the result
        QString title;  ///< header text
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        std::function<QString(const QVariant&)> format; ///< empty: the value's text
    };

    explicit TableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setColumns(QList<Column> columns);
    void setResult(Result result);
    const Result& result() const { return m_result; }
    const QList<Column>& columnsShown() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    /// The stored value of a field in a row (any field of the result, shown or not).
    QVariant value(int row, const QString& field) const;

private:
    QList<Column> m_columns;
    QVector<int> m_fieldIndex;
    Result m_result;
    void resolve();
};

} // namespace platform::db
