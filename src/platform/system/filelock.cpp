#include "platform/system/filelock.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

#ifdef Q_OS_UNIX
namespace {

struct flock heldRange(short type)
{
    struct flock byte = {};
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = FileLock::heldByte;
    byte.l_len = 1;
    return byte;
}

/// Whether another open file description of the file meets the hold, as another process would.
bool isSeenFrom(int watcher)
{
    struct flock byte = heldRange(F_RDLCK);
    return watcher >= 0 && ::fcntl(watcher, F_OFD_GETLK, &byte) == 0 && byte.l_type != F_UNLCK;
}

} // namespace
#endif

std::unique_ptr<const FileLock> FileLock::take([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // A write lock needs a descriptor open for writing, on network shares above all.
    int descriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct flock byte = heldRange(F_WRLCK);
    if (::fcntl(descriptor, F_OFD_SETLK, &byte) != 0) {
        const int cause = errno;
        ::close(descriptor);
        if (cause == EAGAIN || cause == EACCES)
            throw Taken();
        if (cause != ENOLCK && cause != EOPNOTSUPP && cause != ENOSYS)
            return nullptr;
        descriptor = -1;
    }
    return std::unique_ptr<const FileLock>(
        new FileLock(descriptor, descriptor < 0 ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC)));
#else
    return nullptr;
#endif
}

FileLock::FileLock(int descriptor, int watcher)
    : m_descriptor(descriptor)
    , m_watcher(watcher)
    , m_seen(false)
{
#ifdef Q_OS_UNIX
    m_seen = isSeenFrom(watcher);
#endif
}

// Closing any descriptor of a file drops every POSIX lock that the process holds on it, SQLite's among them: so the
// owners let go of this only after the connections that it guards have closed, and the watcher stays open as long.
FileLock::~FileLock()
{
#ifdef Q_OS_UNIX
    for (const int descriptor : {m_watcher, m_descriptor}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
#endif
}

} // namespace velmora
