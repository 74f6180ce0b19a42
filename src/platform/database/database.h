#pragma once

#include "platform/database/record.h"

#include <QStringList>

#include <functional>
#include <unordered_map>

struct sqlite3;

namespace velmora {

class Hold;
struct Holder;
class Statement;

/// A column with a value: a condition that it equal the value, or an assignment.
struct Field
{
    QString column;
    Value value;
};
using Fields = std::vector<Field>;

/// An open SQLite file. Table and column names are looked up in it and values are bound, so neither can change what a
/// statement does. Every failure throws.
class Database
{
public:
    enum class Use {
        /// As any SQLite program: it neither sees nor takes this program's hold on a file.
        Visit,
        /// The file is this program's while it is open: another copy of the program, at this desk or another, can
        /// neither open it nor copy, compact or delete it meanwhile (see Hold).
        Own,
    };
    /// What a file must hold to be opened: it throws to refuse one, before anything could have been written to it.
    using Acceptance = std::function<void(const QStringList &tableNames)>;

    /// Opens an existing file for reading and writing, once it has been checked without being changed in any way.
    /// One that is unsound, locked, read-only or not accepted is refused, and stays as it was, with its journal. Owned,
    /// the lock of another machine that the user was shown and said was a crash's is taken over (see Hold::take).
    explicit Database(
        const QString &path, Use use = Use::Visit, const Acceptance &accept = {}, const Holder *leftBehind = nullptr);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    QStringList tableNames();
    const Table &table(const QString &name) { return *design(name); }

    /// The matching rows in the order of their insertion, or sorted by a text column without regard to case.
    Recordset select(const QString &table, const Fields &where = {}, const QString &sortColumn = {});
    /// The first matching row.
    std::optional<Record> find(const QString &table, const Fields &where);

    /// A row for save() to append; the columns left unassigned take the table's defaults.
    Record newRecord(const QString &table) { return Record(design(table)); }
    /// Appends or updates the row, and returns its counter where the table has one.
    qint64 save(Record &record);
    qint64 insert(const QString &table, const Fields &values);
    /// Appends a copy of a row that select() read, every value as it was read, whatever its column's type.
    qint64 insertCopy(const Record &record);
    void remove(const QString &table, const Fields &where);

    /// SQL written in the program, with a "?" for each parameter.
    void execute(const QString &sql, const std::vector<Value> &parameters = {});
    std::vector<std::vector<Value>> query(const QString &sql, const std::vector<Value> &parameters = {});

    /// The maintenance of files that are not open. Each is refused while another copy of the program holds the file
    /// (with a HeldError), or another program is in the middle of writing it.

    /// Copies a file, even a read-only one, or one that is unsound beyond what the engine reads to begin.
    static void copy(const QString &path, const QString &target);
    /// Rewrites a file without its free space. Nobody else can write meanwhile, and an interruption leaves the old
    /// content or the new one.
    static void compact(const QString &path);
    /// Deletes a file, with the journal that the engine may have left beside it.
    static void remove(const QString &path);

private:
    friend class Transaction;

    void checkWritable(const QString &path);
    Statement &prepared(const QString &sql);
    std::shared_ptr<const Table> design(const QString &table);

    // Let go of after the connection: see FileLock.
    std::shared_ptr<const Hold> m_lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> m_connection;
    std::unordered_map<QString, std::unique_ptr<Statement>> m_statements;
    QHash<QString, std::shared_ptr<const Table>> m_tables;
    bool m_inTransaction = false;
};

/// What is written during its life is undone unless commit() is reached. One inside another joins the outer one.
class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database &m_database;
    bool m_owner;
};

} // namespace velmora
