// Loaded into a program by LD_PRELOAD, it makes the program another desk of the office: one with a host name of its
// own (VELMORA_DESK_HOST) and a user of its own (VELMORA_DESK_USER), to which the file locks of a shared folder
// (VELMORA_DESK_FOLDER) reach as they do over a share that keeps locks on each client: every lock is granted, and
// nobody else sees it.
//
// It can also make the share slow where that matters to lock files: while the FIFO named by VELMORA_DESK_PAUSE exists,
// the program stops before each write to, and each link, rename or removal of, a file whose name ends in ".lock". It
// prints a line that says what it is about to do ("rename .Formulario.Mdb.lock") and goes on once a byte is written to
// the FIFO; removing the FIFO ends the pauses. With VELMORA_DESK_PAUSE_LOCKS set too, it also stops before each write
// lock that it takes through an open file description of its own, which is how the program holds an archive ("lock
// Formulario.Mdb").
//
// With VELMORA_DESK_CACHE set, the share keeps what it last saw of each lock file, as sshfs does for a while: once
// seen, a lock file that has gone since is still seen by the program's stat calls, as it was. Opening it fails.
//
// With VELMORA_DESK_SSHFS set, the share answers as sshfs does where a lock file's name is taken: a link to it, or a
// file made there only if new, fails with EPERM, not EEXIST; and a rename that must not replace fails with EINVAL.
//
// With VELMORA_DESK_MESSAGES naming a file, it adds to that file the text of each message box that the program shows,
// on a line of its own, where another process can read what this desk's user is told.

#include <QMessageBox>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool isShared(int descriptor)
{
    const char *folder = variable("VELMORA_DESK_FOLDER");
    if (folder == nullptr)
        return false;
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    const std::string prefix = std::string(folder) + '/';
    return length > 0 && std::string(target, size_t(length)).starts_with(prefix);
}

/// The answer of a lock call that reaches nobody, or nothing when the call is no lock on the shared folder.
bool unseen(int descriptor, int command, void *argument)
{
    switch (command) {
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
        return isShared(descriptor);
    case F_GETLK:
    case F_OFD_GETLK:
        if (!isShared(descriptor))
            return false;
        static_cast<struct flock *>(argument)->l_type = F_UNLCK;
        return true;
    default:
        return false;
    }
}

int lockless(const char *name, int descriptor, int command, void *argument)
{
    if (unseen(descriptor, command, argument))
        return 0;
    using Fcntl = int (*)(int, int, ...);
    return reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name))(descriptor, command, argument);
}

template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isLockFile(const char *path)
{
    const std::string name = path != nullptr ? path : "";
    return name.ends_with(".lock");
}

/// Stops before an operation on a lock file, for as long as the test wants, and says so on the standard output.
void pauseFor(const char *operation, const char *path)
{
    const char *gate = variable("VELMORA_DESK_PAUSE");
    struct stat status = {};
    if (gate == nullptr || ::stat(gate, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    const int saved = errno;
    const char *slash = std::strrchr(path, '/');
    const std::string line = std::string(operation) + ' ' + (slash != nullptr ? slash + 1 : path) + '\n';
    real<ssize_t (*)(int, const void *, size_t)>("write")(STDOUT_FILENO, line.data(), line.size());
    if (const int fifo = ::open(gate, O_RDONLY | O_CLOEXEC); fifo >= 0) {
        char go = 0;
        while (::read(fifo, &go, 1) < 0 && errno == EINTR) {
        }
        ::close(fifo);
    }
    errno = saved;
}

/// The file that a descriptor is open on.
std::string fileOf(int descriptor)
{
    char target[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

/// Stops before a write lock through an open file description, where the test wants it.
void pauseBeforeLock(int descriptor, int command, void *argument)
{
    if ((command == F_OFD_SETLK || command == F_OFD_SETLKW) && variable("VELMORA_DESK_PAUSE_LOCKS") != nullptr
        && static_cast<struct flock *>(argument)->l_type == F_WRLCK)
        pauseFor("lock", fileOf(descriptor).c_str());
}

/// The lock file that a descriptor is open on, if it is one.
std::string lockFileOf(int descriptor)
{
    if (variable("VELMORA_DESK_PAUSE") == nullptr)
        return {};
    const std::string path = fileOf(descriptor);
    return isLockFile(path.c_str()) ? path : std::string();
}

/// Whether the share answers as sshfs does, and the lock file's name is taken.
bool refusesAsSshfs(const char *path)
{
    struct stat status = {};
    return variable("VELMORA_DESK_SSHFS") != nullptr && isLockFile(path)
        && real<int (*)(const char *, struct stat *)>("stat")(path, &status) == 0;
}

/// Makes a file as `call` does, unless the share refuses it as sshfs does.
template <typename Open>
int opened(const char *name, const char *path, int flags, va_list arguments)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, int)) : 0;
    if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL) && refusesAsSshfs(path)) {
        errno = EPERM;
        return -1;
    }
    return real<Open>(name)(path, flags, mode);
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = opened<int (*)(const char *, int, ...)>("open", path, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = opened<int (*)(const char *, int, ...)>("open64", path, flags, arguments);
    va_end(arguments);
    return result;
}

/// What the cache last saw of a lock file that has gone, if the cache is on; the call's own answer otherwise.
template <typename Status>
std::map<std::string, Status> &seen()
{
    static std::map<std::string, Status> statuses;
    return statuses;
}

template <typename Status, typename Call>
int cached(const char *path, Status *status, Call call)
{
    const int result = call();
    if (variable("VELMORA_DESK_CACHE") == nullptr || !isLockFile(path))
        return result;
    if (result == 0)
        seen<Status>()[path] = *status;
    else if (const auto last = seen<Status>().find(path); errno == ENOENT && last != seen<Status>().end()) {
        *status = last->second;
        return 0;
    }
    return result;
}

extern "C" int access(const char *path, int mode)
{
    const int result = real<int (*)(const char *, int)>("access")(path, mode);
    if (result != 0 && errno == ENOENT && variable("VELMORA_DESK_CACHE") != nullptr && isLockFile(path)
        && seen<struct statx>().contains(path))
        return 0;
    return result;
}

extern "C" int statx(int folder, const char *path, int flags, unsigned int mask, struct statx *status)
{
    return cached(path, status, [&] {
        return real<int (*)(int, const char *, int, unsigned int, struct statx *)>("statx")(
            folder, path, flags, mask, status);
    });
}

extern "C" int stat(const char *path, struct stat *status)
{
    return cached(path, status, [&] { return real<int (*)(const char *, struct stat *)>("stat")(path, status); });
}

extern "C" int stat64(const char *path, struct stat64 *status)
{
    return cached(path, status, [&] { return real<int (*)(const char *, struct stat64 *)>("stat64")(path, status); });
}

extern "C" int lstat64(const char *path, struct stat64 *status)
{
    return cached(path, status, [&] { return real<int (*)(const char *, struct stat64 *)>("lstat64")(path, status); });
}

extern "C" ssize_t write(int descriptor, const void *data, size_t count)
{
    if (const std::string lockFile = lockFileOf(descriptor); !lockFile.empty())
        pauseFor("write", lockFile.c_str());
    return real<ssize_t (*)(int, const void *, size_t)>("write")(descriptor, data, count);
}

extern "C" int unlink(const char *path)
{
    if (isLockFile(path))
        pauseFor("unlink", path);
    return real<int (*)(const char *)>("unlink")(path);
}

extern "C" int unlinkat(int folder, const char *path, int flags)
{
    if (isLockFile(path))
        pauseFor("unlink", path);
    return real<int (*)(int, const char *, int)>("unlinkat")(folder, path, flags);
}

extern "C" int remove(const char *path)
{
    if (isLockFile(path))
        pauseFor("unlink", path);
    return real<int (*)(const char *)>("remove")(path);
}

extern "C" int rename(const char *from, const char *to)
{
    if (isLockFile(from) || isLockFile(to))
        pauseFor("rename", isLockFile(from) ? from : to);
    return real<int (*)(const char *, const char *)>("rename")(from, to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (isLockFile(from) || isLockFile(to))
        pauseFor("rename", isLockFile(from) ? from : to);
    return real<int (*)(int, const char *, int, const char *)>("renameat")(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    if (isLockFile(from) || isLockFile(to))
        pauseFor("rename", isLockFile(from) ? from : to);
    if (flags != 0 && variable("VELMORA_DESK_SSHFS") != nullptr && isLockFile(to)) {
        errno = EINVAL;
        return -1;
    }
    return real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char *from, const char *to)
{
    if (isLockFile(from) || isLockFile(to))
        pauseFor("link", isLockFile(to) ? to : from);
    if (refusesAsSshfs(to)) {
        errno = EPERM;
        return -1;
    }
    return real<int (*)(const char *, const char *)>("link")(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    if (isLockFile(from) || isLockFile(to))
        pauseFor("link", isLockFile(to) ? to : from);
    if (refusesAsSshfs(to)) {
        errno = EPERM;
        return -1;
    }
    return real<int (*)(int, const char *, int, const char *, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

extern "C" int fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    pauseBeforeLock(descriptor, command, argument);
    return lockless("fcntl", descriptor, command, argument);
}

extern "C" int fcntl64(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    pauseBeforeLock(descriptor, command, argument);
    return lockless("fcntl64", descriptor, command, argument);
}

extern "C" int flock(int descriptor, int operation)
{
    if (isShared(descriptor))
        return 0;
    return reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"))(descriptor, operation);
}

extern "C" int uname(struct utsname *name)
{
    const int result = reinterpret_cast<int (*)(struct utsname *)>(dlsym(RTLD_NEXT, "uname"))(name);
    if (const char *host = variable("VELMORA_DESK_HOST"); result == 0 && host != nullptr)
        std::strncpy(name->nodename, host, sizeof name->nodename - 1);
    return result;
}

extern "C" int gethostname(char *name, size_t length)
{
    const char *host = variable("VELMORA_DESK_HOST");
    if (host == nullptr)
        return reinterpret_cast<int (*)(char *, size_t)>(dlsym(RTLD_NEXT, "gethostname"))(name, length);
    if (std::strlen(host) >= length) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::strcpy(name, host);
    return 0;
}

extern "C" struct passwd *getpwuid(uid_t user)
{
    struct passwd *account = reinterpret_cast<struct passwd *(*)(uid_t)>(dlsym(RTLD_NEXT, "getpwuid"))(user);
    static struct passwd other;
    if (const char *name = variable("VELMORA_DESK_USER"); account != nullptr && name != nullptr) {
        other = *account;
        other.pw_name = const_cast<char *>(name);
        return &other;
    }
    return account;
}

// Every message box of the program has its text set before its format, which this stands in for.
void QMessageBox::setTextFormat(Qt::TextFormat format)
{
    if (const char *messages = variable("VELMORA_DESK_MESSAGES")) {
        const QByteArray line = text().replace('\n', ' ').toUtf8() + '\n';
        if (const int file = ::open(messages, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); file >= 0) {
            real<ssize_t (*)(int, const void *, size_t)>("write")(file, line.constData(), size_t(line.size()));
            ::close(file);
        }
    }
    real<void (*)(QMessageBox *, Qt::TextFormat)>("_ZN11QMessageBox13setTextFormatEN2Qt10TextFormatE")(this, format);
}
