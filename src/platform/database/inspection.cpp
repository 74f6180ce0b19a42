#include "platform/database/inspection.h"

#include "platform/database/engine.h"
#include "platform/database/statement.h"
#include "platform/system/files.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace velmora::inspection {

using engine::refuse;

namespace {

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
            if (code != SQLITE_BUSY || waited == engine::lockWaitMs)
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
    const engine::Connection connection = engine::connect(path, access, disk);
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

} // namespace

QByteArray headerOf(const QString &path)
{
    return EngineFile(path).read(0, 100);
}

bool isDatabase(const QByteArray &header)
{
    return header.startsWith(QByteArrayView("SQLite format 3\0", 16));
}

bool isLogged(const QByteArray &header)
{
    return header.at(18) == 2 || header.at(19) == 2;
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

} // namespace velmora::inspection
