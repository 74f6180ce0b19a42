/*
 * Opens SQLite connections that close themselves, and turns the engine's result codes into
 * exceptions.
 */
#include "platform/database/engine.h"

#include "platform/database/statement.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace velmora::engine {

Connection connect(const QString &path, int access, const char *disk)
{
    sqlite3 *handle = nullptr;
    const int code = sqlite3_open_v2(
        QFileInfo(path).absoluteFilePath().toUtf8().constData(), &handle, access | SQLITE_OPEN_NOMUTEX, disk);
    // Owned before the check, since SQLite usually gives a handle even when opening fails, and
    // that too must be closed.
    Connection connection(handle, sqlite3_close);
    if (code != SQLITE_OK)
        throwEngineError(code, sqlite3_errstr(code), sqlite3_system_errno(handle));
    sqlite3_busy_timeout(handle, lockWaitMs);
    return connection;
}

void refuse(int code)
{
    throwEngineError(code, sqlite3_errstr(code));
}

void refuse(sqlite3 *connection, int code)
{
    // The message belongs to the connection's latest call, so nothing else may run on it first.
    throwEngineError(code, QString::fromUtf8(sqlite3_errmsg(connection)), sqlite3_system_errno(connection));
}

} // namespace velmora::engine
