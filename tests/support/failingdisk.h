#pragma once

#include <QString>

#include <sqlite3.h>

#include <cerrno>

namespace velmora::test {

/// The file that a descriptor of this process is open on.
QByteArray fileOf(int descriptor);

/// For as long as it lives, the engine makes one of its system calls, such as "pwrite64", through a stand-in.
class EngineCall
{
public:
    EngineCall(const char *name, sqlite3_syscall_ptr standIn);
    ~EngineCall();
    Q_DISABLE_COPY_MOVE(EngineCall)

    /// The call that it stands in for; nothing where the engine makes no such call.
    sqlite3_syscall_ptr real() const { return m_real; }

private:
    const char *m_name;
    sqlite3_syscall_ptr m_real;
};

/// For as long as it lives, the disk refuses to write into the files of a folder, with the system's error, such as
/// ENOSPC for a full disk. It stands in for the write function of the C library, for the whole process.
class FailingDisk
{
public:
    FailingDisk(const QString &folder, int systemError);
    ~FailingDisk();
    Q_DISABLE_COPY_MOVE(FailingDisk)

private:
    EngineCall m_write;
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

/// For as long as it lives, the locks that this process takes on the files of a folder through open file descriptions
/// of their own are granted and recorded nowhere, so that no other description sees them: a share that answers lock
/// calls without doing anything. The engine's own locks are taken as ever.
class UnseenLocks
{
public:
    explicit UnseenLocks(const QString &folder);
    ~UnseenLocks();
    Q_DISABLE_COPY_MOVE(UnseenLocks)
};

/// For as long as it lives, a file or folder cannot be changed, by this process either: where the superuser runs the
/// tests it is made immutable, which holds against that user too; otherwise it loses its write permissions.
class Unchangeable
{
public:
    explicit Unchangeable(const QString &path);
    ~Unchangeable();
    Q_DISABLE_COPY_MOVE(Unchangeable)

private:
    QString m_path;
    bool m_immutable;
    int m_mode;
};

} // namespace velmora::test
