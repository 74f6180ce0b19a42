#pragma once

#include "platform/database/value.h"

#include <QHash>

#include <memory>
#include <vector>

namespace velmora {

enum class ColumnType { Text, Integer, Real, Date, YesNo };

struct Column
{
    QString name;
    ColumnType type;
};

/// The design of a table. Names are matched without regard to case.
class Table
{
public:
    Table(QString name, std::vector<Column> columns);

    const QString &name() const { return m_name; }
    int columnCount() const { return int(m_columns.size()); }
    /// Both throw when the table has no such column.
    const Column &column(int position) const;
    int positionOf(const QString &column) const;

private:
    QString m_name;
    std::vector<Column> m_columns;
    QHash<QString, int> m_positions;
};

/// A copy of one row. Database::save() writes the columns that were assigned since it was read, and no others.
class Record
{
public:
    /// No row at all: reading it throws.
    Record() = default;

    const Table &table() const;

    const Value &operator[](const QString &column) const { return at(table().positionOf(column)); }
    const Value &at(int position) const;

    /// Converts the value to the column's type, or throws ConversionError.
    void set(const QString &column, const Value &value) { setAt(table().positionOf(column), value); }
    void setAt(int position, const Value &value);

private:
    friend class Database;
    explicit Record(std::shared_ptr<const Table> table);

    std::shared_ptr<const Table> m_table;
    std::optional<qint64> m_rowId;
    std::vector<Value> m_values;
    std::vector<bool> m_assigned;
};

using Recordset = std::vector<Record>;

} // namespace velmora
