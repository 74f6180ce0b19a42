#pragma once

#include "platform/system/error.h"
#include "platform/system/lockfile.h"

#include <memory>

namespace velmora {

class FileLock;

/// Refused because another copy of the program holds the file.
class HeldError : public Error
{
public:
    /// `atWork` where the other copy is known to hold the file still: its byte lock was seen.
    HeldError(const QString &path, const std::optional<Holder> &holder, bool atWork = false);

    /// Nothing when the other copy left no word of itself.
    const std::optional<Holder> &holder() const { return m_holder; }
    /// True where the holder is another machine's, or cannot be told, and nothing showed that it is still at work:
    /// only the user can tell, and take the file over.
    bool mayBeTakenOver() const { return m_holder && !m_holder->onThisMachine && !m_holder->isBeingMade && !m_atWork; }

private:
    std::optional<Holder> m_holder;
    bool m_atWork;
};

/// A file that is this program's while it works on it, from any desk: a lock file beside it says who holds it, and
/// where the system's locks reach the other processes, a byte lock on it does too (see FileLock). The lock file that a
/// process of this machine left, once that process has gone, is taken over. One that another machine left is taken
/// over only where the user was shown it and said that it was a crash's, and only while it is still that one: any
/// other is refused. So is a lock file that a copy is making just now, which tells nobody yet.
class Hold
{
public:
    /// Shares the hold that this process has on the file, or takes it, taking over a lock file that was left behind
    /// (`leftBehind` is the one that the user was shown, and said was a crash's); throws HeldError when another copy of
    /// the program holds it. Gives nothing when there is no such file.
    static std::shared_ptr<const Hold> take(const QString &path, const Holder *leftBehind = nullptr);

    /// Whether the system's locks on the file reach every other process, the engine's own among them. Where they do
    /// not, only the lock file keeps other copies of the program out, and nothing keeps other programs out.
    bool locksWork() const;

    ~Hold();
    Q_DISABLE_COPY_MOVE(Hold)

private:
    Hold(std::unique_ptr<const FileLock> byteLock, std::shared_ptr<LockFile> lockFile, std::pair<quint64, quint64> id);

    std::unique_ptr<const FileLock> m_byteLock;
    std::shared_ptr<LockFile> m_lockFile;
    std::pair<quint64, quint64> m_identity;
};

} // namespace velmora
