#include "support/failingdisk.h"

#include <QByteArray>

#include <sqlite3.h>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace velmora::test {

namespace {

QByteArray failingFolder;
int failure = 0;

bool isInFailingFolder(int descriptor)
{
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    return length > 0 && QByteArray(target, int(length)).startsWith(failingFolder + '/');
}

/// The engine's own way to the disk.
ssize_t failingPwrite(int descriptor, const void *bytes, size_t count, off64_t offset)
{
    if (failure != 0 && isInFailingFolder(descriptor)) {
        errno = failure;
        return -1;
    }
    return pwrite64(descriptor, bytes, count, offset);
}

} // namespace

FailingDisk::FailingDisk(const QString &folder, int systemError)
{
    failingFolder = folder.toLocal8Bit();
    failure = systemError;
    sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
    disk->xSetSystemCall(disk, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(failingPwrite));
}

FailingDisk::~FailingDisk()
{
    failure = 0;
    sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
    disk->xSetSystemCall(disk, "pwrite64", nullptr);
}

} // namespace velmora::test

extern "C" ssize_t write(int descriptor, const void *bytes, size_t count)
{
    using namespace velmora::test;
    static const auto real = reinterpret_cast<ssize_t (*)(int, const void *, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (failure != 0 && isInFailingFolder(descriptor)) {
        errno = failure;
        return -1;
    }
    return real(descriptor, bytes, count);
}
