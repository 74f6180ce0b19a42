#include "platform/system/files.h"
#include "sections/section4/archiviocosti.h"
#include "support/velmoratest.h"

#include <QDir>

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

            ASSERT_NO_THROW(Database{archivePath()});
            const QStringList found = content();
            ASSERT_TRUE(found == after || (killed && found == before));
            ASSERT_THAT(QDir(archiveFolder()).entryList({"*.mdb"}), ElementsAre("Formulario.Mdb"));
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

} // namespace
} // namespace velmora::test
