#pragma once

#include <QByteArray>
#include <QStringList>

/// Checking a file before the engine opens it, so that one that is refused stays as it lay on the disk.
namespace velmora::inspection {

/// The first bytes of a file, which say what it is.
QByteArray headerOf(const QString &path);
/// Whether a file's header is an SQLite database's; the engine would take an empty file for a new database.
bool isDatabase(const QByteArray &header);
/// Whether a file's header says that it keeps a write-ahead log beside it.
bool isLogged(const QByteArray &header);

/// The names of the tables of a sound database, found without writing anything, neither to it nor beside it. The
/// disk is the engine's way to the file, or its default one.
QStringList inspect(const QString &path, const char *disk = nullptr);

} // namespace velmora::inspection
