#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace platform::db {

class Result;

/// One row of a Result; cheap to copy while the Result lives.
class Row {
public:
    Row(const Result* result, int index) : m_result(result), m_index(index) {}
    int index() const { return m_index; }
    QVariant value(int column) const;
    /// Column by name, without regard to case; an unknown name gives an invalid QVariant.
    QVariant value(const QString& column) const;
    QVariant operator[](const QString& column) const { return value(column); }
    /// Text of a column ("" for NULL).
    QString text(const QString& column) const { return value(column).toString(); }
    bool isNull(const QString& column) const { return value(column).isNull(); }

private:
    const Result* m_result;
    int m_index;
};

/// A fully read result set: column names and values converted to QVariant
/// (integers as qlonglong, floating point as double, DECIMAL as exact text,
/// DATE as QDate, DATETIME as QDateTime, NULL as a null QVariant of the column's type).
class Result {
public:
    Result() = default;
    Result(QStringList columns, std::vector<QVector<QVariant>> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

    int size() const { return int(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    int columnCount() const { return int(m_columns.size()); }
    const QStringList& columns() const { return m_columns; }
    /// -1 when there is no such column; names are compared without regard to case.
    int columnIndex(const QString& name) const;
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    Row row(int i) const { return Row(this, i); }
    Row first() const { return Row(this, 0); }
    const QVariant& at(int row, int column) const { return m_rows[size_t(row)][column]; }
    const QVector<QVariant>& values(int row) const { return m_rows[size_t(row)]; }

    class const_iterator {
    public:
        const_iterator(const Result* r, int i) : m_r(r), m_i(i) {}
        Row operator*() const { return Row(m_r, m_i); }
        const_iterator& operator++() { ++m_i; return *this; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const Result* m_r;
        int m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QStringList m_columns;
    std::vector<QVector<QVariant>> m_rows;
};

} // namespace platform::db
