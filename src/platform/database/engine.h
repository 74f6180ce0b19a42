#pragma once

#include <QString>

#include <memory>

struct sqlite3;

/// What the files of this layer share about the engine: its connections and its ways of failing.
namespace velmora::engine {

/// Long enough for a backup or indexing program to let go, short enough not to look like a hang.
inline constexpr int lockWaitMs = 250;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

/// A connection to an existing file, through the engine's named way to the disk or its default one.
Connection connect(const QString &path, int access, const char *disk = nullptr);

[[noreturn]] void refuse(int code);
/// A failure of a connection of our own, with the engine's words and the system's cause.
[[noreturn]] void refuse(sqlite3 *connection, int code);

} // namespace velmora::engine
