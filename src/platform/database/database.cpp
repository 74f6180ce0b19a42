#include "platform/database/database.h"

#include "platform/database/statement.h"
#include "platform/system/files.h"

#include <QCollator>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>

namespace velmora {

namespace {

// Long enough for a backup or indexing program to let go, short enough not to look like a hang.
constexpr int lockWaitMs = 250;

auto connect(const QString &path)
{
    sqlite3 *handle = nullptr;
    const int code = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &handle,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> connection(handle, sqlite3_close);
    if (code != SQLITE_OK)
        throwEngineError(code, sqlite3_errstr(code));
    sqlite3_busy_timeout(handle, lockWaitMs);
    return connection;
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

Database::Database(const QString &path)
    : m_connection(connect(path))
{
    checkUsable(path);
    execute("PRAGMA synchronous = FULL");
}

Database::~Database() = default;

void Database::checkUsable(const QString &path)
{
    const auto refuse = [](int code) { throwEngineError(code, sqlite3_errstr(code)); };

    // The engine would take an empty file for a new database, and fill a last page that was cut short with zeros.
    if (QFileInfo(path).size() == 0)
        refuse(SQLITE_NOTADB);
    // Not quick_check, which overlooks a damaged index: rows would drop out of lists and totals without a word.
    if (query("PRAGMA integrity_check(1)").at(0).at(0).text() != "ok")
        refuse(SQLITE_CORRUPT);
    if (QFileInfo(path).size() % query("PRAGMA page_size").at(0).at(0).integer() != 0)
        refuse(SQLITE_CORRUPT);
    if (sqlite3_db_readonly(m_connection.get(), "main") != 0)
        refuse(SQLITE_READONLY);

    const Transaction lockProbe(*this);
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
    // Reading rolls back what a crash left half done, and keeps writers out until the connection closes.
    const auto reader = connect(path);
    if (sqlite3_exec(reader.get(), "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_BUSY)
        throwEngineError(SQLITE_BUSY, sqlite3_errstr(SQLITE_BUSY));
    files::copy(path, target);
}

void Database::compact(const QString &path)
{
    const QFileInfo file(path);
    const QString target = file.isSymLink() ? file.symLinkTarget() : path;
    QTemporaryFile fresh(target + ".XXXXXX.tmp");
    if (!fresh.open())
        throwEngineError(SQLITE_CANTOPEN, fresh.errorString());
    const QString freshPath = fresh.fileName();
    fresh.close();

    Database(target).execute("VACUUM INTO ?", {freshPath});
    files::replace(freshPath, target);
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
