#include "platform/system/lockfile.h"

#include "platform/system/error.h"
#include "platform/system/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// The lock file's lines: the process, the program's file, the machine's name, its lasting identity, its boot and the
// user.
constexpr int processLine = 0;
constexpr int programLine = 1;
constexpr int hostLine = 2;
constexpr int machineLine = 3;
constexpr int bootLine = 4;
constexpr int userLine = 5;

/// Longer than any copy takes to make its lock file whole, on the slowest share; a lock file that still tells no
/// machine after it was cut short by a crash.
constexpr std::chrono::seconds makingTime(10);

/// The user's name as the system knows it: the owner of a file on a share is often the share's, not the user's.
QString userName()
{
#ifdef Q_OS_UNIX
    if (const struct passwd *account = ::getpwuid(::getuid()); account != nullptr)
        return QString::fromLocal8Bit(account->pw_name);
#endif
    return qEnvironmentVariable("USER");
}

QByteArray contentOfThisProcess()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFile::encodeName(QCoreApplication::applicationFilePath()) + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n' + userName().toUtf8() + '\n';
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

/// A name beside the lock file that no other process uses, and that no list of the folder shows.
QString uniqueNameBeside(const QString &lockPath)
{
    return lockPath + '.' + QString::number(QCoreApplication::applicationPid()) + '-'
        + QString::number(QRandomGenerator::global()->generate(), 36);
}

/// Makes a new file with the content, on the disk before it returns; 0, or the system's error, and then no file.
int writeNew(const QString &path, const QByteArray &content)
{
    const int descriptor = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return errno;
    int cause = 0;
    for (qsizetype written = 0; cause == 0 && written < content.size();) {
        const ssize_t step = ::write(descriptor, content.constData() + written, size_t(content.size() - written));
        if (step < 0 && errno != EINTR)
            cause = errno;
        written += std::max<ssize_t>(step, 0);
    }
    if (cause == 0 && ::fsync(descriptor) != 0 && errno != EINVAL)
        cause = errno;
    if (::close(descriptor) != 0 && cause == 0)
        cause = errno;
    // A file that it made and could not write whole would be taken for another copy's.
    if (cause != 0)
        ::unlink(encoded(path).constData());
    return cause;
}

/// Gives a whole file another name, in one step that fails where that name is taken (with EEXIST, or on some shares
/// with another error), and never replaces what is there; 0, or the system's error. The file keeps its first name only
/// where the second is a hard link.
int placeUnder(const QString &source, const QString &target, const QByteArray &content)
{
    const QByteArray from = encoded(source);
    const QByteArray to = encoded(target);
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    int cause = errno;
    // A folder without hard links, such as one on a memory stick, may still rename without replacing.
    if (cause != EPERM && cause != EOPNOTSUPP && cause != ENOSYS)
        return cause;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    cause = errno;
    if (cause != EINVAL && cause != EOPNOTSUPP && cause != ENOSYS)
        return cause;
    // Only made at once and then written: its reader takes it for one being made meanwhile.
    return writeNew(target, content);
}

/// The share's clock, which may differ from this machine's: the time of a file made there now.
QDateTime nowBeside(const QString &lockPath)
{
    const QString probe = uniqueNameBeside(lockPath);
    if (writeNew(probe, {}) != 0)
        return QDateTime::currentDateTime();
    const QDateTime now = QFileInfo(probe).lastModified();
    ::unlink(encoded(probe).constData());
    return now;
}

/// Who the lock file at `path` tells, judged as the lock file beside the file: the folder is the same.
std::optional<Holder> holderIn(const QString &path, const QString &lockPath)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    Holder holder;
    holder.since = file.lastModified();
    QFile content(path);
    errno = 0;
    if (content.open(QIODevice::ReadOnly)) {
        holder.content = content.read(4096);
    } else if (errno == ENOENT) {
        // A share may still show for a while a lock file that another machine has removed: it has gone.
        return std::nullopt;
    } else {
        holder.isReadable = false;
    }
    // Whole only once its last line has its end: a file cut short anywhere, or one that cannot be read, tells nobody.
    const QList<QByteArray> lines = holder.content.split('\n');
    if (holder.content.count('\n') <= userLine) {
        holder.isBeingMade = holder.since.secsTo(nowBeside(lockPath)) < makingTime.count();
        return holder;
    }
    holder.host = QString::fromUtf8(lines.value(hostLine));
    holder.user = QString::fromUtf8(lines.value(userLine));
    // Cloned machines share their name, and may share their identity too: both must agree.
    holder.onThisMachine =
        holder.host == QSysInfo::machineHostName() && lines.value(machineLine) == QSysInfo::machineUniqueId();
    return holder;
}

[[noreturn]] void failOn(const char *operation, const QString &lockPath, int cause)
{
    throw Error(QString("Impossibile %1 il file %2 che segnala l'archivio in uso: %3")
                    .arg(operation, QFileInfo(lockPath).fileName(), files::reasonFor(cause != 0 ? cause : EIO)),
        cause);
}

} // namespace

QString Holder::where() const
{
    QString text = onThisMachine ? QString("su questo computer")
        : host.isEmpty()         ? QString("(non si sa su quale computer)")
                                 : "sul computer " + host;
    if (since.isValid())
        text += " dal " + since.toString("dd/MM/yyyy") + " alle " + since.toString("HH:mm");
    if (!user.isEmpty())
        text += " (utente " + user + ')';
    return text;
}

QString LockFile::pathFor(const QString &path)
{
    const QFileInfo file(path);
    return file.absolutePath() + "/." + file.fileName() + ".lock";
}

LockFile::LockFile(const QString &path)
    : m_path(pathFor(path))
{}

LockFile::~LockFile()
{
    if (m_content.isEmpty())
        return;
    // Another desk may have taken this one's over, in error, and put its own under the name: that one stays where it
    // is, and is never moved, so that the name is never free while that desk is at work.
    if (const std::optional<Holder> found = holder(); !found || found->content != m_content)
        return;
    const QString aside = uniqueNameBeside(m_path);
    if (::rename(encoded(m_path).constData(), encoded(aside).constData()) != 0)
        return;
    // Another's may have been put there between the reading and the moving.
    if (const std::optional<Holder> moved = holderIn(aside, m_path); moved && moved->content != m_content)
        putBack(aside, moved->content);
    else
        ::unlink(encoded(aside).constData());
}

void LockFile::putBack(const QString &aside, const QByteArray &content) const
{
    if (placeUnder(aside, m_path, content) == 0) {
        ::unlink(encoded(aside).constData());
        return;
    }
    // Where yet another lock file is under the name now, that newer one holds the file, and is the one that others are
    // told of; where the share refuses, the name stays free. Either way the moved one is left under the name that it
    // was moved to: it is not this copy's to remove, as its copy may still be at work.
}

std::optional<Holder> LockFile::holder() const
{
    return holderIn(m_path, m_path);
}

bool LockFile::isLeftBehind(const Holder &holder)
{
    if (!holder.onThisMachine)
        return false;
    const QList<QByteArray> lines = holder.content.split('\n');
    if (lines.value(bootLine) != QSysInfo::bootUniqueId())
        return true;
#ifdef Q_OS_UNIX
    const qint64 process = lines.value(processLine).toLongLong();
    if (process <= 0 || (::kill(pid_t(process), 0) != 0 && errno == ESRCH))
        return true;
    // The number of a process that ended may have been given to another program since.
    const QString running = QFileInfo(QString("/proc/%1/exe").arg(process)).symLinkTarget();
    return !running.isEmpty()
        && QFileInfo(running.chopped(running.endsWith(" (deleted)") ? 10 : 0)).fileName()
        != QFileInfo(QFile::decodeName(lines.value(programLine))).fileName();
#else
    return false;
#endif
}

bool LockFile::take()
{
    // Nothing can be written there, the archive neither, and whoever tries to write says why.
    if (!QFileInfo(QFileInfo(m_path).absolutePath()).isWritable())
        return true;
    const QByteArray content = contentOfThisProcess();
    const QString whole = uniqueNameBeside(m_path);
    if (const int cause = writeNew(whole, content); cause != 0)
        failOn("creare", m_path, cause);
    const int cause = placeUnder(whole, m_path, content);
    ::unlink(encoded(whole).constData());
    if (cause == 0) {
        m_content = content;
        return true;
    }
    // Some shares say that the name is taken in other words (sshfs says EPERM): whatever they say, a lock file that is
    // there now is another copy's, which came first.
    if (cause != EEXIST && !holder())
        failOn("creare", m_path, cause);
    return false;
}

void LockFile::takeOver(const Holder &leftBehind)
{
    // In one step, so that of two copies that take it over at once only one has it.
    const QString aside = uniqueNameBeside(m_path);
    if (::rename(encoded(m_path).constData(), encoded(aside).constData()) != 0) {
        if (errno == ENOENT)
            return;
        failOn("eliminare", m_path, errno);
    }
    const std::optional<Holder> moved = holderIn(aside, m_path);
    if (moved && moved->isSameAs(leftBehind)) {
        ::unlink(encoded(aside).constData());
        return;
    }
    // Another copy made it meanwhile, and holds the file: its lock file goes back, never over a newer one.
    putBack(aside, moved ? moved->content : QByteArray());
}

} // namespace velmora
