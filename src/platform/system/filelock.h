#pragma once

#include <QString>

#include <memory>

namespace velmora {

/// Tells one process from another on a file: held by this process for as long as any of its holders lives, seen by
/// every other process that asks, and gone with the process, so that a program that was killed locks nobody out.
/// It is advisory: a program that does not ask, such as an SQLite shell, can still read and write the file.
class FileLock
{
public:
    /// Shares the hold that this process has, or takes it. Throws when another process holds the file. Where the file
    /// system has no such locks, or the file cannot be opened, nothing is held and whoever opens the file next says
    /// why.
    static std::shared_ptr<const FileLock> take(const QString &path);

    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

private:
    FileLock(int descriptor, quint64 device, quint64 inode);

    int m_descriptor;
    quint64 m_device;
    quint64 m_inode;
};

} // namespace velmora
