#include "platform/database/hold.h"

#include "platform/system/filelock.h"

#include <QFile>
#include <QFileInfo>

#include <map>

#include <sys/stat.h>

namespace velmora {

namespace {

using Identity = std::pair<quint64, quint64>;

/// Two holds on one file by one process would shut each other out, so the process keeps one for each file.
std::map<Identity, std::weak_ptr<const Hold>> &holds()
{
    static std::map<Identity, std::weak_ptr<const Hold>> known;
    return known;
}

/// The same for lock files, by their names.
std::map<QString, std::weak_ptr<LockFile>> &lockFiles()
{
    static std::map<QString, std::weak_ptr<LockFile>> known;
    return known;
}

QString refusalOf(const QString &path, const std::optional<Holder> &holder, bool mayBeTakenOver)
{
    const QString archive = QFileInfo(path).fileName();
    if (holder && holder->isBeingMade)
        return "L'archivio " + archive
            + " è in apertura in un'altra copia di Velmora in questo momento: riprovare tra qualche istante";
    QString text = "L'archivio " + archive + " è in uso in un'altra copia di Velmora";
    if (holder)
        text += ' ' + holder->where();
    // What another machine left may be a crash's, which only the opening's question can clear.
    if (!mayBeTakenOver)
        return text + ": chiuderla e riprovare";
    QString when;
    if (holder->host.isEmpty())
        when = "se Velmora non è aperto su nessun altro computer";
    else
        when = "se Velmora è chiuso su quel computer";
    return text + ": " + when + ", aprire l'archivio e rispondere Sì alla domanda, poi riprovare";
}

/// Makes the lock file, or takes over one that was left behind (see Hold); throws HeldError with whoever holds the file
/// instead.
void takeLockFile(const QString &path, LockFile &lockFile, const Holder *leftBehind)
{
    // Each round is lost only to another copy that made or took over the lock file meanwhile.
    constexpr int rounds = 8;
    std::optional<Holder> found;
    for (int round = 0; round < rounds; ++round) {
        found = lockFile.holder();
        if (!found) {
            if (lockFile.take())
                return;
            continue;
        }
        const bool shown = leftBehind && !found->onThisMachine && found->isSameAs(*leftBehind);
        if (found->isBeingMade || !(shown || LockFile::isLeftBehind(*found)))
            break;
        lockFile.takeOver(*found);
        // What the user said holds for that lock file only, which has gone now, or was another.
        leftBehind = nullptr;
    }
    throw HeldError(path, found);
}

} // namespace

HeldError::HeldError(const QString &path, const std::optional<Holder> &holder, bool atWork)
    : Error(refusalOf(path, holder, holder && !holder->onThisMachine && !holder->isBeingMade && !atWork))
    , m_holder(holder)
    , m_atWork(atWork)
{}

std::shared_ptr<const Hold> Hold::take(const QString &path, const Holder *leftBehind)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return nullptr;
    const Identity identity(status.st_dev, status.st_ino);
    if (std::shared_ptr<const Hold> held = holds()[identity].lock())
        return held;

    // The lock file goes by the name: this process still has it for a file that was replaced under that name.
    std::weak_ptr<LockFile> &known = lockFiles()[LockFile::pathFor(path)];
    std::shared_ptr<LockFile> lockFile = known.lock();
    const bool ours = lockFile != nullptr;
    if (!ours)
        lockFile = std::make_shared<LockFile>(path);
    std::unique_ptr<const FileLock> byteLock;
    try {
        byteLock = FileLock::take(path);
    } catch (const FileLock::Taken &) {
        // Where the share carries locks, the other copy is still at work, whatever machine it is on, and the lock file
        // names it as it is now. Without one, or with one that is nobody's at work (it names no machine, a dead process
        // of this machine left it, or the user said that it was a crash's), that copy is making its own, or taking that
        // one over, just now.
        std::optional<Holder> holder = lockFile->holder();
        if (!holder || holder->host.isEmpty() || LockFile::isLeftBehind(*holder)
            || (leftBehind && holder->isSameAs(*leftBehind)))
            holder = Holder{.isBeingMade = true};
        throw HeldError(path, holder, true);
    }
    if (!ours) {
        // On this machine the lock file itself tells whether its process still runs. A byte lock that is free does
        // not: the same folder may be reached by another way, such as a share mounted from this machine, with locks of
        // its own.
        takeLockFile(path, *lockFile, leftBehind);
        known = lockFile;
    }

    std::shared_ptr<const Hold> held(new Hold(std::move(byteLock), std::move(lockFile), identity));
    holds()[identity] = held;
    return held;
}

Hold::Hold(std::unique_ptr<const FileLock> byteLock, std::shared_ptr<LockFile> lockFile, Identity identity)
    : m_byteLock(std::move(byteLock))
    , m_lockFile(std::move(lockFile))
    , m_identity(identity)
{}

Hold::~Hold()
{
    holds().erase(m_identity);
}

bool Hold::locksWork() const
{
    return !m_byteLock || m_byteLock->isHeld();
}

} // namespace velmora
