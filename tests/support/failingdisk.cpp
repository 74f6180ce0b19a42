/*
 * Makes the disk misbehave for chosen folders of this process. The guard objects put a folder and
 * an error number into file-wide variables, and the replaced system calls read them on each call,
 * look up the path behind the descriptor, and either answer by themselves or go on to the real
 * function. The C library's calls are replaced by defining functions of the same name, the
 * engine's write through SQLite's table of system calls. As the variables are shared, two guards
 * of one kind must not overlap: the second overwrites the first, and whichever ends first switches
 * both off.
 */
#include "support/failingdisk.h"

#include <QByteArray>
#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {

namespace {

QByteArray failingFolder;
int failure = 0;
QByteArray locklessFolder;
int lockFailure = 0;
QByteArray unseenFolder;

bool isIn(const QByteArray &folder, int descriptor)
{
    // The slash keeps siblings out: "/tmp/a" matches "/tmp/a/x" but not "/tmp/ab/x". The kernel
    // reports resolved absolute paths, so the folder must be given in that form.
    return fileOf(descriptor).startsWith(folder + '/');
}

bool isInFailingFolder(int descriptor)
{
    return isIn(failingFolder, descriptor);
}

bool isLock(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK
        || command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

/// Both names of the call: this program's code binds to the one, the engine's to the other.
int locklessFcntl(const char *name, int descriptor, int command, void *argument)
{
    using Fcntl = int (*)(int, int, ...);
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back here
    // without end.
    const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name));
    // An empty folder means switched off, and has to be tested: its prefix would be "/", which
    // every absolute path starts with.
    if (!locklessFolder.isEmpty() && isLock(command) && isIn(locklessFolder, descriptor)) {
        errno = lockFailure;
        return -1;
    }
    if (!unseenFolder.isEmpty() && (command == F_OFD_SETLK || command == F_OFD_GETLK)
        && isIn(unseenFolder, descriptor)) {
        // F_UNLCK is how the system says that no lock stands in the way.
        if (command == F_OFD_GETLK)
            static_cast<struct flock *>(argument)->l_type = F_UNLCK;
        return 0;
    }
    return real(descriptor, command, argument);
}

/// The engine's own way to the disk.
ssize_t failingPwrite(int descriptor, const void *bytes, size_t count, off64_t offset)
{
    // Failure is tested first, so that no path is looked up while no guard lives.
    if (failure != 0 && isInFailingFolder(descriptor)) {
        errno = failure;
        return -1;
    }
    return pwrite64(descriptor, bytes, count, offset);
}

} // namespace

QByteArray fileOf(int descriptor)
{
    char target[4096];
    // readlink adds no terminating zero, hence the explicit length.
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    return length > 0 ? QByteArray(target, int(length)) : QByteArray();
}

EngineCall::EngineCall(const char *name, sqlite3_syscall_ptr standIn)
    : m_name(name)
{
    sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
    m_real = disk->xGetSystemCall(disk, name);
    if (m_real)
        disk->xSetSystemCall(disk, name, standIn);
}

EngineCall::~EngineCall()
{
    sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
    // A null pointer makes SQLite go back to its built-in call.
    if (m_real)
        disk->xSetSystemCall(disk, m_name, nullptr);
}

FailingDisk::FailingDisk(const QString &folder, int systemError)
    : m_write("pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(failingPwrite))
{
    failingFolder = folder.toLocal8Bit();
    failure = systemError;
}

FailingDisk::~FailingDisk()
{
    failure = 0;
}

LocklessDisk::LocklessDisk(const QString &folder, int systemError)
{
    locklessFolder = folder.toLocal8Bit();
    lockFailure = systemError;
}

LocklessDisk::~LocklessDisk()
{
    locklessFolder.clear();
}

namespace {

/// Sets or clears the immutable flag; false where the system refuses it.
bool setImmutable(const QString &path, bool immutable)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Skipped if the flags could not be read, since writing them would then wipe the file's
    // others.
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

} // namespace

Unchangeable::Unchangeable(const QString &path)
    : m_path(path)
    , m_immutable(::geteuid() == 0 && setImmutable(path, true))
    , m_mode(0)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // Keeps the permission bits without the file type, for the destructor to restore: 0644 becomes
    // 0444 meanwhile.
    m_mode = int(status.st_mode & 07777);
    if (!m_immutable)
        ::chmod(QFile::encodeName(path).constData(), mode_t(m_mode & ~0222));
}

Unchangeable::~Unchangeable()
{
    if (m_immutable)
        setImmutable(m_path, false);
    else
        ::chmod(QFile::encodeName(m_path).constData(), mode_t(m_mode));
}

UnseenLocks::UnseenLocks(const QString &folder)
{
    unseenFolder = folder.toLocal8Bit();
}

UnseenLocks::~UnseenLocks()
{
    unseenFolder.clear();
}

} // namespace velmora::test

extern "C" int fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    return velmora::test::locklessFcntl("fcntl", descriptor, command, argument);
}

extern "C" int fcntl64(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    return velmora::test::locklessFcntl("fcntl64", descriptor, command, argument);
}

extern "C" ssize_t write(int descriptor, const void *bytes, size_t count)
{
    using namespace velmora::test;
    // Looked up once, on the first write, and kept.
    static const auto real = reinterpret_cast<ssize_t (*)(int, const void *, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (failure != 0 && isInFailingFolder(descriptor)) {
        errno = failure;
        return -1;
    }
    return real(descriptor, bytes, count);
}
