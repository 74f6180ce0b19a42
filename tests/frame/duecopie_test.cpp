#include "archiviotest.h"
#include "support/desktop.h"

#include <QDir>

#include <sys/stat.h>

namespace velmora::test {
namespace {

constexpr auto InUse = "L'archivio Formulario.Mdb è in uso in un'altra copia di Velmora: chiuderla e riprovare";
constexpr QPoint firstMenuEntry(30, 10);
constexpr QPoint newProjectButton(40, -22);

/// The locks of every process on a file, as the system lists them: their kind, access and range of bytes.
QStringList locksOn(const QString &path)
{
    struct stat status = {};
    stat(QFile::encodeName(path).constData(), &status);
    const QString inode = ':' + QString::number(status.st_ino);
    QStringList locks;
    for (const QString &line : QString::fromLatin1(files::read("/proc/locks")).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields[5].endsWith(inode))
            locks << QStringList{fields[1], fields[3], fields[6], fields[7]}.join(' ');
    }
    return locks;
}

/// This program, and beside it on a desktop of its own a second copy, a process of its own, on the same archive.
class TwoCopies : public ArchivioTest
{
protected:
    TwoCopies()
        : m_desktop(homeFolder())
    {
        addProject();
        QFile::copy(VELMORA_PROGRAM_DIR "/Velmora", programFolder() + "/Velmora");
    }

    /// The other copy, with its archive window open.
    ChildProcess &launchOther()
    {
        m_other.emplace(programFolder() + "/Velmora", QStringList(), m_desktop.environment());
        m_desktop.turnTo("Velmora v.2.0");
        m_desktop.click(firstMenuEntry);
        return *m_other;
    }

    Desktop m_desktop;
    std::optional<ChildProcess> m_other;
};

TEST_F(TwoCopies, AnArchiveThatTheOtherHoldsIsNeitherOpenedNorCopiedCompactedOrDeleted)
{
    const QByteArray archive = files::read(archivePath());
    launchOther();
    m_desktop.turnTo("Archiviazione Formulario");

    expectMessage(InUse);
    inArchiveWindow([&] {
        EXPECT_THAT(items("List1"), IsEmpty());
        expectInput("Nuovo nome archivio", "Copia");
        expectMessage(InUse + QString(".  Verificare lo spazio su disco e rilanciare Velmora."));
        click("Command5");
        expectMessage(InUse);
        click("Command6");
        expectMessage("Confermi eliminazione Database Formulario Formulario.Mdb", QMessageBox::Ok);
        expectMessage(InUse);
        click("Command7");
    });
    EXPECT_EQ(files::read(archivePath()), archive);
    EXPECT_THAT(QDir(archiveFolder()).entryList(QDir::Files), ElementsAre("Formulario.Mdb"));

    // A copy that was killed locks nobody out.
    m_other->kill();
    m_other->waitForFinished();
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
}

TEST_F(TwoCopies, TheOtherIsToldThatThisOneHoldsTheArchive)
{
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    // The hold is one byte far beyond the file's end, which no share turns into a lock on the file's own bytes, and
    // which no descriptor of this process lets go of when it closes.
    EXPECT_THAT(locksOn(archivePath()), ElementsAre("OFDLCK WRITE 281474976710656 281474976710656"));
    files::read(archivePath());
    ChildProcess reader("sqlite3", {archivePath(), "SELECT count(*) FROM Principale"}, m_desktop.environment());
    EXPECT_EQ(reader.nextLine(), "1");
    launchOther();
    // Its archive window says why it opens no archive, and then has none to add a project to.
    for (const QPoint place : {QPoint(), newProjectButton}) {
        if (!place.isNull()) {
            m_desktop.turnTo("Archiviazione Formulario");
            m_desktop.click(place);
        }
        m_desktop.turnTo("Velmora");
        m_desktop.press("Return");
    }
    EXPECT_EQ(row("SELECT count(*) FROM Principale"), "1");

    openProject(1);
    enter("Text1(0)", "Mio");
    forward();
    EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Mio");
}

} // namespace
} // namespace velmora::test
