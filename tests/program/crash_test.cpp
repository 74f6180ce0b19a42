#include "platform/database/databaseerror.h"
#include "platform/system/files.h"
#include "sections/section4/archiviocosti.h"
#include "support/velmoratest.h"

#include <QDir>
#include <QProcess>
#include <QScopedValueRollback>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace velmora::test {
namespace {

int stepsLeft = 0;

void step()
{
    if (stepsLeft-- == 0)
        raise(SIGKILL);
}

/// Death may also come halfway through a write.
ssize_t mortalWrite(int file, const void *bytes, size_t count, off64_t offset)
{
    step();
    pwrite64(file, bytes, count / 2, offset);
    step();
    return pwrite64(file, bytes, count, offset);
}

/// The deletion of the journal is the moment of the commit.
int mortalUnlink(const char *path)
{
    step();
    const int result = unlink(path);
    step();
    return result;
}

/// Does the work in a child process that is killed after so many of the engine's steps on the disk. False when the
/// work came to its end first.
bool killedAfter(int steps, const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        stepsLeft = steps;
        sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
        disk->xSetSystemCall(disk, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(mortalWrite));
        disk->xSetSystemCall(disk, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(mortalUnlink));
        // An exception must end the child, not carry it on into the other tests.
        [&]() noexcept { work(); }();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "status " << status;
    return killed;
}

class Crash : public testing::Test, public Sandbox
{
protected:
    Crash() { addSampleProject(); }

    /// Kills the work at each of its steps in turn, always on the same archive, and has the program open what is left.
    void expectOldOrNewAtEveryStep(const std::function<void()> &work) const
    {
        const QByteArray original = files::read(archivePath());
        const QStringList before = content();
        work();
        const QStringList after = content();

        int steps = 0;
        for (bool killed = true; killed; ++steps) {
            SCOPED_TRACE(testing::Message() << "killed after " << steps << " steps");
            QDir(archiveFolder()).removeRecursively();
            QDir().mkpath(archiveFolder());
            files::write(archivePath(), original);
            killed = killedAfter(steps, work);

            ASSERT_NO_THROW(Database(archivePath(), Database::Use::Own));
            const QStringList found = content();
            ASSERT_TRUE(found == after || (killed && found == before));
            // Nothing is left behind for ever: the opening has played back and removed the journal, and taken over the
            // lock file of the killed process.
            ASSERT_THAT(QDir(archiveFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                ElementsAre("Formulario.Mdb"));
        }
        EXPECT_GT(steps, 20) << "the engine's writes were not intercepted";
    }
};

TEST_F(Crash, DuringTheSaveOfACostSheetLeavesTheOldSheetOrTheNew)
{
    expectOldOrNewAtEveryStep([this] {
        Database archive(archivePath());
        SchedaCosti sheet = LeggiScheda(archive, 1);
        sheet.caselle.at("INAIL") = "777";
        sheet[Griglia::RisorseUmane].removeFirst();
        sheet[Griglia::ViaggiStage] << QStringList{"10", "2", "3", "60"};
        RegistraScheda(archive, 1, 1, "Formazione", sheet);
    });
}

TEST_F(Crash, DuringCompactionLosesNothing)
{
    sql("INSERT INTO ATS (Id, Denominazione) VALUES (9, zeroblob(100000)); DELETE FROM ATS WHERE Id = 9");
    expectOldOrNewAtEveryStep([this] { Database::compact(archivePath()); });
}

/// Another program commits at every moment of the work on its disk: each of its commits either succeeds and stays, or
/// is refused and reported to it.
class Intruder
{
public:
    explicit Intruder(const QString &archive)
        : m_archive(archive)
    {
        instance = this;
        sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
        realClose = reinterpret_cast<int (*)(int)>(disk->xGetSystemCall(disk, "close"));
        disk->xSetSystemCall(disk, "close", reinterpret_cast<sqlite3_syscall_ptr>(closeAndCommit));
    }
    ~Intruder()
    {
        sqlite3_vfs *disk = sqlite3_vfs_find(nullptr);
        disk->xSetSystemCall(disk, "close", nullptr);
        instance = nullptr;
    }
    Q_DISABLE_COPY_MOVE(Intruder)

    /// The values of the commits that the other program was told had succeeded.
    QStringList committed() const { return m_committed; }
    int attempts() const { return m_attempts; }

private:
    static int closeAndCommit(int file)
    {
        const int result = realClose(file);
        if (instance && !instance->m_busy)
            instance->commit();
        return result;
    }

    void commit()
    {
        const QScopedValueRollback busy(m_busy, true);
        const QString value = QString("altro %1").arg(++m_attempts);
        QProcess shell;
        shell.start("sqlite3", {m_archive, "INSERT INTO ATS (Id, Denominazione) VALUES (9, '" + value + "')"});
        if (shell.waitForFinished() && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0)
            m_committed << value;
    }

    static inline Intruder *instance = nullptr;
    static inline int (*realClose)(int) = nullptr;
    QString m_archive;
    QStringList m_committed;
    int m_attempts = 0;
    bool m_busy = false;
};

TEST_F(Crash, CompactionKeepsEveryCommitThatAnotherProgramWasToldOf)
{
    sql("INSERT INTO ATS (Id, Denominazione) VALUES (8, zeroblob(100000)); DELETE FROM ATS WHERE Id = 8");
    QStringList committed;
    {
        const Intruder other(archivePath());
        try {
            Database::compact(archivePath());
        } catch (const DatabaseError &refused) {
            EXPECT_EQ(refused.number(), SQLITE_BUSY) << refused.what();
        }
        committed = other.committed();
        EXPECT_GT(other.attempts(), 2);
    }
    EXPECT_THAT(rows("SELECT Denominazione FROM ATS WHERE Id = 9"), testing::ContainerEq(committed));
}

} // namespace
} // namespace velmora::test
