#pragma once

#include <QString>

#include <cerrno>

namespace velmora::test {

/// For as long as it lives, the disk refuses to write into the files of a folder, with the system's error, such as
/// ENOSPC for a full disk. It stands in for the write function of the C library, for the whole process.
class FailingDisk
{
public:
    FailingDisk(const QString &folder, int systemError);
    ~FailingDisk();
    Q_DISABLE_COPY_MOVE(FailingDisk)
};

/// For as long as it lives, the files of a folder take no locks: every lock on them fails with the system's error, by
/// default ENOLCK, as on a network share whose server keeps none. It stands in for the lock calls of the C library, for
/// the whole process.
class LocklessDisk
{
public:
    explicit LocklessDisk(const QString &folder, int systemError = ENOLCK);
    ~LocklessDisk();
    Q_DISABLE_COPY_MOVE(LocklessDisk)
};

} // namespace velmora::test
