#include "platform/database/database.h"

#include "platform/database/databaseerror.h"
#include "platform/database/engine.h"
#include "platform/database/hold.h"
#include "platform/database/inspection.h"
#include "platform/database/statement.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace velmora {

using engine::connect;
using engine::Connection;
using engine::refuse;
using inspection::headerOf;
using inspection::inspect;
using inspection::isDatabase;
using inspection::isLogged;

namespace {

/// The engine's way to the disk for a file under this hold. Where the system's locks reach nobody, the engine's would
/// not either, and only the hold's lock file keeps others out: there the engine takes none.
const char *diskFor(const std::shared_ptr<const Hold> &hold)
{
    return hold && !hold->locksWork() ? "unix-none" : nullptr;
}

QString quoted(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

ColumnType typeOf(const QString &declared)
{
    static const QHash<QString, ColumnType> types = {{"INTEGER", ColumnType::Integer}, {"REAL", ColumnType::Real},
        {"DATE", ColumnType::Date}, {"YESNO", ColumnType::YesNo}};
    return types.value(declared.toUpper(), ColumnType::Text);
}

/// " FROM table WHERE ..." and the values for its parameters.
struct Selection
{
    Selection(const Table &table, const Fields &where)
        : sql(" FROM " + quoted(table.name()))
    {
        for (const auto &[column, value] : where) {
            sql +=
                (values.empty() ? " WHERE " : " AND ") + quoted(table.column(table.positionOf(column)).name) + " = ?";
            values.push_back(value);
        }
    }

    QString sql;
    std::vector<Value> values;
};

void sortByText(Recordset &records, int position)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(
        records, collator, [position](const Record &record) { return record.at(position).text(); });
}

} // namespace

Database::Database(const QString &path, Use use, const Acceptance &accept, const Holder *leftBehind)
    : m_lock(use == Use::Own ? Hold::take(path, leftBehind) : nullptr)
    , m_connection(nullptr, sqlite3_close)
{
    QStringList tables;
    try {
        tables = inspect(path, diskFor(m_lock));
    } catch (const DatabaseError &failure) {
        // Where no lock reaches the other programs, one of them may be writing the file while it is read.
        if (failure.number() != SQLITE_CORRUPT || !m_lock || m_lock->locksWork())
            throw;
        throw DatabaseError(SQLITE_BUSY,
            "Impossibile verificare ora l'archivio " + QFileInfo(path).fileName()
                + ": in questa cartella i blocchi non raggiungono gli altri programmi, e l'archivio risulta danneggiato "
                  "forse solo perché un altro programma lo sta scrivendo. Chiudere gli altri programmi che lo usano e "
                  "riprovare ("
                + failure.description() + ')');
    }
    if (accept)
        accept(tables);
    m_connection = connect(path, SQLITE_OPEN_READWRITE, diskFor(m_lock));
    checkWritable(path);
    // At rest an archive is one file, that can be copied and posted.
    execute("PRAGMA journal_mode = DELETE");
    execute("PRAGMA synchronous = FULL");
}

Database::~Database() = default;

void Database::checkWritable(const QString &path)
{
    if (sqlite3_db_readonly(m_connection.get(), "main") != 0)
        refuse(SQLITE_READONLY);
    // Each write makes its journal beside the archive, and would fail only once the user had typed.
    if (const QFileInfo folder(QFileInfo(path).absolutePath()); !folder.isWritable())
        throwEngineError(
            SQLITE_READONLY, "cartella " + paths::shown(folder.filePath()) + ": " + files::reasonFor(EACCES));
    const Transaction lockProbe(*this);
    // Nobody else can be writing now, and the engine has played back a journal that a crash left whole. What is still
    // there is a journal cut off before its first record, which means nothing and would lie beside the archive. Where
    // locks reach nobody that is true only under the hold's lock file: without a hold the journal stays.
    if (m_lock && QFileInfo::exists(path + "-journal"))
        QFile::remove(path + "-journal");
}

QStringList Database::tableNames()
{
    QStringList names;
    for (const auto &row : query("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        names << row.front().text();
    return names;
}

Recordset Database::select(const QString &table, const Fields &where, const QString &sortColumn)
{
    const std::shared_ptr<const Table> layout = design(table);
    const Selection selection(*layout, where);
    Recordset records;
    prepared("SELECT rowid, *" + selection.sql + " ORDER BY rowid").run(selection.values, [&](const Statement &row) {
        Record &record = records.emplace_back(Record(layout));
        record.m_rowId = row.value(0).integer();
        for (int position = 0; position < layout->columnCount(); ++position)
            record.m_values[position] = row.value(position + 1, layout->column(position).type);
    });
    if (!sortColumn.isEmpty())
        sortByText(records, layout->positionOf(sortColumn));
    return records;
}

std::optional<Record> Database::find(const QString &table, const Fields &where)
{
    Recordset records = select(table, where);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

qint64 Database::save(Record &record)
{
    const Table &layout = record.table();
    QStringList columns;
    std::vector<Value> values;
    for (int position = 0; position < layout.columnCount(); ++position) {
        if (record.m_assigned[position]) {
            columns << quoted(layout.column(position).name);
            values.push_back(record.m_values[position]);
        }
    }

    if (!record.m_rowId) {
        const QString markers = QString(", ?").repeated(columns.size()).mid(2);
        execute(
            "INSERT INTO " + quoted(layout.name()) + " (" + columns.join(", ") + ") VALUES (" + markers + ')', values);
        record.m_rowId = sqlite3_last_insert_rowid(m_connection.get());
    } else if (!columns.isEmpty()) {
        values.emplace_back(*record.m_rowId);
        execute("UPDATE " + quoted(layout.name()) + " SET " + columns.join(" = ?, ") + " = ? WHERE rowid = ?", values);
        if (sqlite3_changes(m_connection.get()) == 0)
            throwEngineError(SQLITE_NOTFOUND, "no such row in " + layout.name());
    }
    record.m_assigned.assign(record.m_assigned.size(), false);
    return *record.m_rowId;
}

qint64 Database::insert(const QString &table, const Fields &values)
{
    Record record = newRecord(table);
    for (const auto &[column, value] : values)
        record.set(column, value);
    return save(record);
}

qint64 Database::insertCopy(const Record &record)
{
    Record copy = record;
    copy.m_rowId.reset();
    copy.m_assigned.assign(copy.m_assigned.size(), true);
    return save(copy);
}

void Database::remove(const QString &table, const Fields &where)
{
    const Selection selection(*design(table), where);
    execute("DELETE" + selection.sql, selection.values);
}

void Database::execute(const QString &sql, const std::vector<Value> &parameters)
{
    prepared(sql).run(parameters, {});
}

std::vector<std::vector<Value>> Database::query(const QString &sql, const std::vector<Value> &parameters)
{
    std::vector<std::vector<Value>> rows;
    prepared(sql).run(parameters, [&rows](const Statement &statement) {
        std::vector<Value> &row = rows.emplace_back();
        for (int column = 0; column < statement.columnCount(); ++column)
            row.push_back(statement.value(column));
    });
    return rows;
}

void Database::copy(const QString &path, const QString &target)
{
    const auto hold = Hold::take(path);
    // Reading rolls back what a crash left half done, and keeps writers out until the connection closes.
    const Connection reader = connect(path, SQLITE_OPEN_READWRITE, diskFor(hold));
    if (const int code = sqlite3_exec(reader.get(), "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        refuse(reader.get(), code);
    if (!isLogged(headerOf(path))) {
        files::copy(path, target);
        return;
    }

    // Another program keeps commits in its write-ahead log, which the file alone lacks: the engine hands them over.
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void *)> content(
        sqlite3_serialize(reader.get(), "main", &size, 0), sqlite3_free);
    if (!content)
        refuse(SQLITE_NOMEM);
    QByteArray copy(reinterpret_cast<const char *>(content.get()), qsizetype(size));
    // At rest, as every archive, with a journal of its own and no log.
    copy[18] = 1;
    copy[19] = 1;
    files::write(target, copy);
}

void Database::compact(const QString &path)
{
    Database archive(path, Use::Own);
    // In place and through the journal, so that no other program's commit can land in a file that is then replaced.
    archive.execute("VACUUM");
}

void Database::remove(const QString &path)
{
    const auto hold = Hold::take(path);
    Connection user(nullptr, sqlite3_close);
    if (isDatabase(headerOf(path))) {
        // A program that reads or writes it meanwhile would go on in a file that has gone.
        user = connect(path, SQLITE_OPEN_READWRITE, diskFor(hold));
        if (const int code = sqlite3_exec(user.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr); code != SQLITE_OK)
            refuse(user.get(), code);
    }
    files::remove(path);
    // A journal that outlived its archive would be played back into the next file of that name.
    for (const char *companion : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(path + companion))
            files::remove(path + companion);
    }
}

Statement &Database::prepared(const QString &sql)
{
    std::unique_ptr<Statement> &statement = m_statements[sql];
    if (!statement)
        statement = std::make_unique<Statement>(m_connection.get(), sql);
    return *statement;
}

std::shared_ptr<const Table> Database::design(const QString &table)
{
    std::shared_ptr<const Table> &known = m_tables[table.toLower()];
    if (!known) {
        std::vector<Column> columns;
        for (const auto &row : query("SELECT name, type FROM pragma_table_info(?)", {table}))
            columns.push_back({row[0].text(), typeOf(row[1].text())});
        if (columns.empty())
            throwEngineError(SQLITE_ERROR, "no such table: " + table);
        known = std::make_shared<const Table>(table, std::move(columns));
    }
    return known;
}

Transaction::Transaction(Database &database)
    : m_database(database)
    , m_owner(!database.m_inTransaction)
{
    if (m_owner) {
        database.execute("BEGIN IMMEDIATE");
        database.m_inTransaction = true;
    }
}

Transaction::~Transaction()
{
    if (m_owner) {
        // Fails, harmlessly, when the engine has already rolled back by itself.
        sqlite3_exec(m_database.m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_database.m_inTransaction = false;
    }
}

void Transaction::commit()
{
    if (m_owner) {
        m_database.execute("COMMIT");
        m_database.m_inTransaction = false;
        m_owner = false;
    }
}

} // namespace velmora
