// Loaded into a program by LD_PRELOAD, it makes the program another desk of the office: one with a host name of its
// own (VELMORA_DESK_HOST) and a user of its own (VELMORA_DESK_USER), to which the file locks of a shared folder
// (VELMORA_DESK_FOLDER) reach as they do over a share that keeps locks on each client: every lock is granted, and
// nobody else sees it.

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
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

} // namespace

extern "C" int fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    return lockless("fcntl", descriptor, command, argument);
}

extern "C" int fcntl64(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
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
