#pragma once

#include <QString>

#include <memory>

namespace velmora {

/// Tells one process from another on a file: held by its owner for as long as it lives, seen by every other process
/// that asks, and gone with the process, so that a program that was killed locks nobody out. It is advisory: a
/// program that does not ask, such as an SQLite shell, can still read and write the file.
///
/// The hold is a write lock on the single byte at heldByte, taken through a descriptor of its own (an open file
/// description lock), so no close of another descriptor lets it go. It lies beyond the largest file that SQLite can
/// write and far from the engine's own locks at 1 GiB: a share that enforces byte-range locks still lets every
/// descriptor read and write each byte of the file, and a share that refuses a whole-file lock takes this one.
class FileLock
{
public:
    static constexpr qint64 heldByte = qint64(1) << 48;

    /// Thrown when another process holds the file.
    struct Taken
    {};

    /// Takes the hold, or throws Taken. Gives nothing when the file cannot be opened for writing, and whoever opens
    /// it next says why. A process takes one hold on a file: two would shut each other out.
    static std::unique_ptr<const FileLock> take(const QString &path);

    /// False where the hold holds nothing: where the file's system takes no locks, or grants them and shows them to
    /// nobody, as shares that keep locks on each client do.
    bool isHeld() const { return m_seen; }

    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

private:
    FileLock(int descriptor, int watcher);

    int m_descriptor;
    int m_watcher;
    bool m_seen;
};

} // namespace velmora
