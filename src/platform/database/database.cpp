#include "platform/database/database.h"

#include "platform/database/statement.h"
#include "platform/system/filelock.h"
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

namespace {

// Long enough for a backup or indexing program to let go, short enough not to look like a hang.
constexpr int lockWaitMs = 250;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

/// The engine's way to the disk for a file under this hold: where the file system takes no locks, one that takes none.
const char *diskFor(const std::shared_ptr<const FileLock> &hold)
{
    return hold && !hold->isHeld() ? "unix-none" : nullptr;
}

Connection connect(const QString &path, int access = SQLITE_OPEN_READWRITE, const char *disk = nullptr)
{
    sqlite3 *handle = nullptr;
    const int code = sqlite3_open_v2(
        QFileInfo(path).absoluteFilePath().toUtf8().constData(), &handle, access | SQLITE_OPEN_NOMUTEX, disk);
    Connection connection(handle, sqlite3_close);
    if (code != SQLITE_OK)
        throwEngineError(code, sqlite3_errstr(code), sqlite3_system_errno(handle));
    sqlite3_busy_timeout(handle, lockWaitMs);
    return connection;
}

[[noreturn]] void refuse(int code)
{
    throwEngineError(code, sqlite3_errstr(code));
}

/// A failure of a connection of our own, with the engine's words and the system's cause.
[[noreturn]] void refuse(sqlite3 *connection, int code)
{
    throwEngineError(code, QString::fromUtf8(sqlite3_errmsg(connection)), sqlite3_system_errno(connection));
}

/// A file read through the engine's own layer: a descriptor of our own would drop the locks of this process's
/// connections to the file when it closed.
class EngineFile
{
public:
    explicit EngineFile(const QString &path, const char *diskName = nullptr)
        : m_disk(sqlite3_vfs_find(diskName))
        , m_storage(std::make_unique<char[]>(m_disk->szOsFile))
        , m_file(reinterpret_cast<sqlite3_file *>(m_storage.get()))
    {
        const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
        int opened = 0;
        if (const int code =
                m_disk->xOpen(m_disk, name.constData(), m_file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened);
            code != SQLITE_OK)
            throwEngineError(code, sqlite3_errstr(code), errno);
    }

    ~EngineFile()
    {
        m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE);
        m_file->pMethods->xClose(m_file);
    }

    Q_DISABLE_COPY_MOVE(EngineFile)

    /// The engine's shared lock, as every reader takes it: no other program can then commit to the file, nor play its
    /// journal back. One that is committing just now is given a while to finish.
    void share()
    {
        for (int waited = 0;; ++waited) {
            const int code = m_file->pMethods->xLock(m_file, SQLITE_LOCK_SHARED);
            if (code == SQLITE_OK)
                return;
            if (code != SQLITE_BUSY || waited == lockWaitMs)
                refuse(code);
            m_disk->xSleep(m_disk, 1000);
        }
    }

    /// Whether a program is in the middle of writing the file, so that its journal is no crash's.
    bool isBeingWritten()
    {
        int reserved = 0;
        m_file->pMethods->xCheckReservedLock(m_file, &reserved);
        return reserved != 0;
    }

    /// At most so many bytes from an offset; fewer at the end of the file.
    QByteArray read(qint64 offset, qint64 count)
    {
        QByteArray bytes(count, '\0');
        const int code = m_file->pMethods->xRead(m_file, bytes.data(), int(count), offset);
        if (code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ)
            refuse(code);
        return bytes;
    }

    QByteArray content()
    {
        sqlite3_int64 size = 0;
        if (const int code = m_file->pMethods->xFileSize(m_file, &size); code != SQLITE_OK)
            refuse(code);
        QByteArray bytes;
        constexpr qint64 chunk = 1 << 20;
        for (qint64 offset = 0; offset < size; offset += chunk)
            bytes += read(offset, std::min(chunk, size - offset));
        return bytes;
    }

private:
    sqlite3_vfs *m_disk;
    std::unique_ptr<char[]> m_storage;
    sqlite3_file *m_file;
};

QByteArray headerOf(const QString &path)
{
    return EngineFile(path).read(0, 100);
}

/// Whether a file's header is an SQLite database's; the engine would take an empty file for a new database.
bool isDatabase(const QByteArray &header)
{
    return header.startsWith(QByteArrayView("SQLite format 3\0", 16));
}

/// Whether a file's header says that it keeps a write-ahead log beside it.
bool isLogged(const QByteArray &header)
{
    return header.at(18) == 2 || header.at(19) == 2;
}

/// The first text of the first row.
QString answerOf(sqlite3 *connection, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> finalizer(statement, sqlite3_finalize);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    if (code != SQLITE_ROW)
        refuse(connection, code);
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
}

/// The names of the tables of a file that has proved sound.
QStringList tablesOf(const QString &path, int access, const char *disk = nullptr)
{
    const Connection connection = connect(path, access, disk);
    // Not quick_check, which overlooks a damaged index: rows would drop out of lists and totals without a word.
    if (answerOf(connection.get(), "PRAGMA integrity_check(1)") != "ok")
        refuse(SQLITE_CORRUPT);
    // The engine fills a last page that was cut short with zeros.
    if (QFileInfo(path).size() % answerOf(connection.get(), "PRAGMA page_size").toLongLong() != 0)
        refuse(SQLITE_CORRUPT);
    return answerOf(connection.get(), "SELECT group_concat(name, char(10)) FROM sqlite_schema WHERE type = 'table'")
        .split('\n');
}

/// A file's content, or nothing when there is no such file.
std::optional<QByteArray> contentIfThere(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return files::read(path);
}

/// A file and its write-ahead log as one. The engine's shared lock keeps no other program from committing to the log
/// or from checkpointing it into the file, so both are read until two readings agree.
std::pair<QByteArray, std::optional<QByteArray>> steadyWithLog(EngineFile &file, const QString &logPath)
{
    const auto reading = [&] { return std::pair(file.content(), contentIfThere(logPath)); };
    auto last = reading();
    constexpr int readings = 8;
    for (int again = 1; again < readings; ++again) {
        auto next = reading();
        if (next == last)
            return next;
        last = std::move(next);
    }
    refuse(SQLITE_BUSY);
}

/// Checks a file as it lies on the disk, and writes nothing, neither to it nor beside it. A journal that a crash left,
/// or a write-ahead log, is played back on a private copy: a connection that only reads would still replay it.
QStringList inspect(const QString &path, const char *disk)
{
    EngineFile file(path, disk);
    if (!isDatabase(file.read(0, 100)))
        refuse(SQLITE_NOTADB);
    // Under the engine's shared lock another program's commit can neither change the file nor take its journal away
    // while they are read, and a journal is a crash's only where nobody is writing.
    file.share();
    const bool logged = isLogged(file.read(0, 100));
    if (!logged && (file.isBeingWritten() || QFileInfo(path + "-journal").size() == 0))
        return tablesOf(path, SQLITE_OPEN_READONLY, disk);

    const files::ScratchFolder copies;
    const QString copy = copies.filePath("archivio");
    if (logged) {
        const auto [content, log] = steadyWithLog(file, path + "-wal");
        files::write(copy, content);
        if (log)
            files::write(copy + "-wal", *log);
    } else {
        files::write(copy, file.content());
        files::copy(path + "-journal", copy + "-journal");
    }
    return tablesOf(copy, SQLITE_OPEN_READWRITE);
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

Database::Database(const QString &path, Use use, const Acceptance &accept)
    : m_lock(use == Use::Own ? FileLock::take(path) : nullptr)
    , m_connection(nullptr, sqlite3_close)
{
    const QStringList tables = inspect(path, diskFor(m_lock));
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
    // there is a journal cut off before its first record, which means nothing and would lie beside the archive.
    if (QFileInfo::exists(path + "-journal"))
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
    const auto hold = FileLock::take(path);
    // Reading rolls back what a crash left half done, and keeps writers out until the connection closes.
    const Connection reader = connect(path, SQLITE_OPEN_READWRITE, diskFor(hold));
    if (sqlite3_exec(reader.get(), "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_BUSY)
        refuse(SQLITE_BUSY);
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
    const auto hold = FileLock::take(path);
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
