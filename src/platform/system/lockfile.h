#pragma once

#include <QDateTime>

#include <optional>

namespace velmora {

/// Who holds a file, as the lock file beside it tells.
struct Holder
{
    /// The machine's name; empty when the lock file cannot be read, or was cut short before it.
    QString host;
    bool onThisMachine = false;
    /// Empty when it cannot be told.
    QString user;
    QDateTime since;
    /// The lock file as it was read, which tells one holder from the next.
    QByteArray content;
    /// Of a lock file that tells no machine: it is so young that a copy is making it now, rather than one that was cut
    /// short by a crash.
    bool isBeingMade = false;
    /// False where the lock file is there but could not be read.
    bool isReadable = true;

    /// Where and since when, as the program says it: "sul computer ufficio-2 dal 03/01/2027 alle 09:15 (utente
    /// mario)".
    QString where() const;
    /// Whether it is the very lock file that was read before, and no other made since.
    bool isSameAs(const Holder &other) const { return content == other.content && since == other.since; }
};

/// A small file beside another that says which process of which machine holds that file, since when and by whom.
/// Every share that can make files carries it, whatever it does with locks; it goes when it is let go of, and a
/// process that was killed leaves it behind.
///
/// It exists only whole: it is written under a name of this process's own and then linked to its name, which fails
/// when another has it. One that is left behind is moved aside before it is removed, so that of two copies that take
/// it over at once only one removes it, and a lock file that another copy made meanwhile is put back. A copy that
/// lets go moves aside only its own.
class LockFile
{
public:
    /// Hidden beside the file, so that no list of the folder shows it as a file of its own.
    static QString pathFor(const QString &path);

    explicit LockFile(const QString &path);
    /// Removes the lock file if this one made it, and only if it is still the one that it made.
    ~LockFile();
    Q_DISABLE_COPY_MOVE(LockFile)

    /// Who holds the file now, if anybody does.
    std::optional<Holder> holder() const;
    /// Whether a lock file is a process's of this machine that is no longer running.
    static bool isLeftBehind(const Holder &holder);

    /// Makes the lock file; false when there is one already. In a folder that cannot be written to it makes none and
    /// holds nothing, as nothing can be written there; where the folder can be written to but the lock file cannot be
    /// made, it throws with the system's reason.
    bool take();
    /// Removes the lock file that was read as `leftBehind`, if it is still that one. Another that has been made
    /// meanwhile is left in its place. Throws when the system refuses to remove it.
    void takeOver(const Holder &leftBehind);

private:
    /// Puts back under its name the lock file that was moved to `aside`, never over another.
    void putBack(const QString &aside, const QByteArray &content) const;

    QString m_path;
    /// What this process wrote, while it holds the lock file.
    QByteArray m_content;
};

} // namespace velmora
