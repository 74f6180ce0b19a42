#pragma once

#include <QDateTime>
#include <QLockFile>

#include <optional>

namespace velmora {

/// Who holds a file, as the lock file beside it tells.
struct Holder
{
    /// The machine's name; empty when the lock file cannot be read.
    QString host;
    bool onThisMachine = false;
    /// Empty when it cannot be told.
    QString user;
    QDateTime since;
    /// The lock file as it was read, which tells one holder from the next.
    QByteArray content;

    /// Where and since when, as the program says it: "sul computer ufficio-2 dal 03/01/2027 alle 09:15 (utente
    /// mario)".
    QString where() const;
    /// Whether it is the very lock file that was read before, and no other made since.
    bool isSameAs(const Holder &other) const { return content == other.content && since == other.since; }
};

/// A small file beside another, made at once and whole, that says which process of which machine holds that file,
/// since when and by whom. Every share that can make files carries it, whatever it does with locks; it goes when it is
/// let go of, and a process that was killed leaves it behind.
class LockFile
{
public:
    /// Hidden beside the file, so that no list of the folder shows it as a file of its own.
    static QString pathFor(const QString &path);

    explicit LockFile(const QString &path);
    ~LockFile();
    Q_DISABLE_COPY_MOVE(LockFile)

    /// Who holds the file now, if anybody does.
    std::optional<Holder> holder() const;

    /// Makes the lock file; false when there is one that is not a dead process's of this machine. In a folder that
    /// cannot be written to it makes none and holds nothing, as nothing can be written there; where the folder can be
    /// written to but the lock file cannot be made, it throws with the system's reason.
    bool take();
    /// Removes the lock file that another process left, whoever it was.
    void removeLeftBehind();

private:
    QLockFile m_file;
};

} // namespace velmora
