#include "platform/system/filelock.h"

#include "platform/system/error.h"

#include <QFile>
#include <QFileInfo>

#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

using Identity = std::pair<quint64, quint64>;

/// Two holds on one file by one process would shut each other out, so the process keeps one for each file.
std::map<Identity, std::weak_ptr<const FileLock>> &holds()
{
    static std::map<Identity, std::weak_ptr<const FileLock>> known;
    return known;
}

} // namespace

std::shared_ptr<const FileLock> FileLock::take([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return nullptr;
    const Identity identity(status.st_dev, status.st_ino);
    if (std::shared_ptr<const FileLock> held = holds()[identity].lock())
        return held;

    // A write lock needs a descriptor open for writing, on network shares above all.
    int descriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct flock byte = {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = heldByte;
    byte.l_len = 1;
    if (::fcntl(descriptor, F_OFD_SETLK, &byte) != 0) {
        const int cause = errno;
        ::close(descriptor);
        if (cause == EAGAIN || cause == EACCES) {
            throw Error(QString("L'archivio %1 è in uso in un'altra copia di Velmora: chiuderla e riprovare")
                            .arg(QFileInfo(path).fileName()));
        }
        if (cause != ENOLCK && cause != EOPNOTSUPP && cause != ENOSYS)
            return nullptr;
        descriptor = -1;
    }
    std::shared_ptr<const FileLock> held(new FileLock(descriptor, status.st_dev, status.st_ino));
    holds()[identity] = held;
    return held;
#else
    return nullptr;
#endif
}

FileLock::FileLock(int descriptor, quint64 device, quint64 inode)
    : m_descriptor(descriptor)
    , m_device(device)
    , m_inode(inode)
{}

// Closing any descriptor of a file drops every POSIX lock that the process holds on it, SQLite's among them: so the
// owners let go of this only after the connections that it guards have closed.
FileLock::~FileLock()
{
#ifdef Q_OS_UNIX
    holds().erase({m_device, m_inode});
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
}

} // namespace velmora
