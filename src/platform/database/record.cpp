/*
 * Ties a row's values to the design of its table. Table turns column names into positions, and
 * reading and assigning both pass its range check. An assigned value is converted to the column's
 * type and then marked, so that saving can tell it from values that were merely read.
 */
#include "platform/database/record.h"

#include "platform/database/databaseerror.h"

namespace velmora {

namespace {

// Gives nothing when the value does not fit the type. Null stays null, except in a yes/no column,
// where it becomes 0.
std::optional<Value> converted(const Value &value, ColumnType type)
{
    if (value.isNull())
        return type == ColumnType::YesNo ? Value(false) : value;
    if (type == ColumnType::Text)
        return value.text();
    if (type == ColumnType::Date)
        return value.asDate();

    const std::optional<double> number = value.asNumber();
    if (!number)
        return std::nullopt;
    if (type == ColumnType::Real)
        return *number;
    if (type == ColumnType::YesNo)
        return *number != 0;
    // Halves go to the even neighbour: 2.5 is stored as 2, 3.5 as 4. For a real or a text from
    // 2^63 on, integer() would answer 0, so the value is refused instead.
    return std::abs(*number) < 0x1p63 ? std::optional<Value>(value.integer()) : std::nullopt;
}

} // namespace

Table::Table(QString name, std::vector<Column> columns)
    : m_name(std::move(name))
    , m_columns(std::move(columns))
{
    // Of two names that differ in case alone, the later column takes the entry.
    for (int position = 0; position < columnCount(); ++position)
        m_positions.insert(m_columns[position].name.toLower(), position);
}

const Column &Table::column(int position) const
{
    if (position < 0 || position >= columnCount())
        throw Error(QString("La tabella %1 non ha una colonna alla posizione %2.").arg(m_name).arg(position));
    return m_columns[position];
}

int Table::positionOf(const QString &column) const
{
    const int position = m_positions.value(column.toLower(), -1);
    if (position < 0)
        throw Error(QString("La tabella %1 non ha la colonna %2.").arg(m_name, column));
    return position;
}

Record::Record(std::shared_ptr<const Table> table)
    : m_table(std::move(table))
    , m_values(m_table->columnCount())
    , m_assigned(m_table->columnCount())
{}

const Table &Record::table() const
{
    if (!m_table)
        throw Error("Nessun record corrente.");
    return *m_table;
}

const Value &Record::at(int position) const
{
    table().column(position); // throws beyond the last one
    return m_values[position];
}

void Record::setAt(int position, const Value &value)
{
    const Column &column = table().column(position);
    std::optional<Value> stored = converted(value, column.type);
    if (!stored) {
        throw ConversionError(QString("Il valore \"%1\" non è valido per la colonna %2 della tabella %3.")
                                  .arg(value.text(), column.name, m_table->name()));
    }
    // Reached after a successful conversion, so a refused value leaves the record as it was.
    m_values[position] = std::move(*stored);
    m_assigned[position] = true;
}

} // namespace velmora
