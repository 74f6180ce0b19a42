#include "platform/system/lockfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace velmora {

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
    holder.user = file.owner();
    QFile content(file.filePath());
    // A share may refuse to read a file that another machine keeps open: who that is stays unknown.
    if (!content.open(QIODevice::ReadOnly))
        return holder;
    // The process, the program, the machine's name and its lasting identity, one on each line.
    const QList<QByteArray> lines = content.read(4096).split('\n');
    holder.host = QString::fromUtf8(lines.value(2));
    const QByteArray machine = lines.value(3);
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
    return m_file.tryLock(0) || m_file.error() != QLockFile::LockFailedError;
}

void LockFile::removeLeftBehind()
{
    QFile::remove(m_file.fileName());
}

} // namespace velmora
