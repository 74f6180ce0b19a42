#include "platform/system/filelock.h"

#include "platform/system/error.h"

#include <QFile>
#include <QFileInfo>

#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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

    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(descriptor);
        if (taken) {
            throw Error(QString("L'archivio %1 è in uso in un'altra copia di Velmora: chiuderla e riprovare")
                            .arg(QFileInfo(path).fileName()));
        }
        return nullptr;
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
    ::close(m_descriptor);
#endif
}

} // namespace velmora
