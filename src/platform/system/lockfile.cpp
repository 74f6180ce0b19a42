#include "platform/system/lockfile.h"

#include "platform/system/error.h"
#include "platform/system/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// The lock file's own lines: the process, the program's file, the machine's name, its lasting identity and its boot.
// Its reader ignores what follows, where this program adds the user.
constexpr int hostLine = 2;
constexpr int machineLine = 3;
constexpr int userLine = 5;

/// The user's name as the system knows it: the owner of a file on a share is often the share's, not the user's.
QString userName()
{
#ifdef Q_OS_UNIX
    if (const struct passwd *account = ::getpwuid(::getuid()); account != nullptr)
        return QString::fromLocal8Bit(account->pw_name);
#endif
    return qEnvironmentVariable("USER");
}

} // namespace

QString Holder::where() const
{
    QString text = onThisMachine ? QString("su questo computer")
        : host.isEmpty()         ? QString("su un altro computer")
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
    : m_file(pathFor(path))
{
    // A hold lasts for as long as the work: only the death of its process on this machine makes it stale.
    m_file.setStaleLockTime(0);
}

LockFile::~LockFile() = default;

std::optional<Holder> LockFile::holder() const
{
    const QFileInfo file(m_file.fileName());
    if (!file.exists())
        return std::nullopt;
    Holder holder;
    holder.since = file.lastModified();
    QFile content(file.filePath());
    // A share may refuse to read a file that another machine keeps open: who that is stays unknown.
    if (!content.open(QIODevice::ReadOnly))
        return holder;
    holder.content = content.read(4096);
    const QList<QByteArray> lines = holder.content.split('\n');
    holder.host = QString::fromUtf8(lines.value(hostLine));
    holder.user = QString::fromUtf8(lines.value(userLine));
    const QByteArray machine = lines.value(machineLine);
    holder.onThisMachine =
        holder.host == QSysInfo::machineHostName() && (machine.isEmpty() || machine == QSysInfo::machineUniqueId());
    return holder;
}

bool LockFile::take()
{
    // The lock file's own staleness test knows a machine only by its identity, which cloned machines share: one from
    // another machine is never left to it.
    if (const std::optional<Holder> found = holder(); found && !found->onThisMachine)
        return false;
    errno = 0;
    if (m_file.tryLock(0)) {
        QFile content(m_file.fileName());
        if (content.open(QIODevice::Append))
            content.write((userName() + '\n').toUtf8());
        return true;
    }
    const int cause = errno;
    if (m_file.error() == QLockFile::LockFailedError)
        return false;
    // Nothing can be written there, the archive neither, and whoever tries to write says why.
    if (const QFileInfo folder(QFileInfo(m_file.fileName()).absolutePath()); !folder.isWritable())
        return true;
    throw Error("Impossibile creare il file " + QFileInfo(m_file.fileName()).fileName()
        + " che segnala l'archivio in uso: " + files::reasonFor(cause != 0 ? cause : EIO));
}

void LockFile::removeLeftBehind()
{
    QFile::remove(m_file.fileName());
}

} // namespace velmora
