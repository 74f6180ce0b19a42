#pragma once

#include "platform/database/record.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

/// Throws the DatabaseError for a result code, with the engine's description and what it means for the user: with the
/// cause that the system gave, where the engine failed to read or write.
[[noreturn]] void throwEngineError(int code, const QString &engineText, int systemError = 0);

/// One prepared SQL statement. For Database's own use.
class Statement
{
public:
    using RowReader = std::function<void(const Statement &)>;

    Statement(sqlite3 *connection, const QString &sql);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    /// Runs to the end and leaves no lock behind, also when it throws.
    void run(const std::vector<Value> &parameters, const RowReader &readRow);

    int columnCount() const;
    /// A column of the current row, as stored.
    Value value(int column) const;
    /// The same, as a yes/no or a date where the declared type says so.
    Value value(int column, ColumnType type) const;

private:
    void bind(int index, const Value &value);
    void check(int code) const;

    sqlite3 *m_connection;
    sqlite3_stmt *m_handle = nullptr;
};

} // namespace velmora
