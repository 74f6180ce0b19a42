#include "archiviotest.h"
#include "platform/system/lockfile.h"
#include "support/desktop.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace velmora::test {
namespace {

constexpr auto otherHost = "altra-scrivania";
constexpr auto otherUser = "mario";
constexpr auto lockOfAnotherMachine = "Archivio in uso su un altro computer";
constexpr QPoint firstMenuEntry(30, 10);
constexpr QPoint newProjectButton(40, -22);

/// Where the second copy runs: beside this one, on this machine but through a share whose file locks on the archive
/// folder reach nobody (as a share mounted from this machine's own folder), or at another desk of the office, through
/// such a share.
enum class Desk { ThisOne, ThisOneThroughAShare, Another };

/// How the program names the copy that holds the archive, as a pattern; the day is today's. The user is the one who
/// runs it, whoever the share says owns its files.
QString holderAt(Desk desk)
{
    const QString machine = desk == Desk::Another ? QString("sul computer ") + otherHost : "su questo computer";
    const QString user = desk == Desk::ThisOne ? QString::fromLocal8Bit(getpwuid(getuid())->pw_name) : otherUser;
    return machine + " dal " + QDate::currentDate().toString("dd/MM/yyyy") + R"( alle \d\d:\d\d \(utente )" + user
        + R"(\))";
}

/// How the other copy meets the folder (see otherdesk.cpp). Slowed, it stops before each step on a lock file, and
/// before it takes the archive too where `slowedBeforeTheArchive`, until it is let go on; through a share that
/// caches, it still sees a lock file that has gone.
struct Way
{
    bool slowed = false;
    bool slowedBeforeTheArchive = false;
    bool caching = false;
    /// Through sshfs, which says EPERM where a name is taken.
    bool sshfs = false;
};

/// This program, and beside it on a desktop of its own a second copy, a process of its own, on the same archive.
class TwoCopies : public ArchivioTest, public testing::WithParamInterface<Desk>
{
protected:
    TwoCopies()
        : m_desktop(homeFolder())
    {
        addProject();
        // Under a name of its own, as a package may install it.
        QFile::copy(VELMORA_PROGRAM_DIR "/Velmora", programFolder() + "/velmora");
    }

    /// The other copy, with its archive window about to open. What its user is told is written down in told().
    ChildProcess &launchOther(Way way = {})
    {
        QProcessEnvironment environment = m_desktop.environment();
        environment.insert("LD_PRELOAD", VELMORA_OTHER_DESK);
        environment.insert("VELMORA_DESK_MESSAGES", told());
        if (GetParam() != Desk::ThisOne) {
            environment.insert("VELMORA_DESK_FOLDER", QFileInfo(archiveFolder()).canonicalFilePath());
            if (GetParam() == Desk::Another)
                environment.insert("VELMORA_DESK_HOST", otherHost);
            environment.insert("VELMORA_DESK_USER", otherUser);
        }
        if (way.slowed) {
            EXPECT_EQ(::mkfifo(QFile::encodeName(pauses()).constData(), 0600), 0);
            environment.insert("VELMORA_DESK_PAUSE", pauses());
        }
        if (way.slowedBeforeTheArchive)
            environment.insert("VELMORA_DESK_PAUSE_LOCKS", "1");
        if (way.caching)
            environment.insert("VELMORA_DESK_CACHE", "1");
        if (way.sshfs)
            environment.insert("VELMORA_DESK_SSHFS", "1");
        // The sanitizers' runtime would want to be loaded before the preloaded library.
        QStringList sanitizer = environment.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
        environment.insert("ASAN_OPTIONS", (sanitizer << "verify_asan_link_order=0").join(':'));
        m_other.emplace(programFolder() + "/velmora", QStringList(), environment);
        m_desktop.turnTo("Velmora v.2.0");
        m_desktop.click(firstMenuEntry);
        return *m_other;
    }

    /// A refusal that names the copy that holds the archive, and nothing else.
    void expectRefusal(Desk holder)
    {
        // Another machine's copy cannot be seen at work from here, and may have crashed.
        const QString way = holder == Desk::Another
            ? "se Velmora è chiuso su quel computer, aprire l'archivio e rispondere Sì alla domanda, poi riprovare"
            : "chiuderla e riprovare";
        const QRegularExpression refusal(QRegularExpression::anchoredPattern(
            "L'archivio Formulario\\.Mdb è in uso in un'altra copia di Velmora " + holderAt(holder) + ": " + way));
        expectDialog("QMessageBox", [refusal](QDialog &dialog) {
            auto &box = static_cast<QMessageBox &>(dialog);
            EXPECT_TRUE(refusal.match(box.text()).hasMatch()) << qPrintable(box.text());
            box.button(QMessageBox::Ok)->click();
        });
    }

    /// A message box on the other desktop, by its title, answered with Enter.
    void expectOtherToBeTold(const QString &title)
    {
        m_desktop.turnTo(title);
        m_desktop.press("Return");
    }

    QString pauses() const { return homeFolder() + "/pauses"; }
    /// The text of each message box that the other copy has shown, a line each.
    QString told() const { return homeFolder() + "/told"; }

    /// What the slowed copy is about to do to a lock file, once it has stopped there.
    QString otherStep() { return m_other->nextLine(); }
    /// Lets the slowed copy go on to its next stop, or on with no more stops.
    void letOtherGoOn(bool toTheNextStop = false)
    {
        // Open, the pipe outlives its name until the other has read from it.
        const int fifo = ::open(QFile::encodeName(pauses()).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fifo, 0);
        if (!toTheNextStop)
            QFile::remove(pauses());
        EXPECT_EQ(::write(fifo, "", 1), 1);
        ::close(fifo);
    }

    /// The other copy's refusal, or its question about this one's lock file, which names another computer: a
    /// question about the lock file of this machine, or about one that names no machine, has other titles. Either
    /// names this copy, and no other.
    void expectOtherToBeToldOfThisOne()
    {
        const QString user = QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
        const QString since =
            " dal " + QDate::currentDate().toString("dd/MM/yyyy") + R"( alle \d\d:\d\d \(utente )" + user + R"(\))";
        const QRegularExpression text(m_holder == Desk::Another
                ? "^L'archivio Formulario\\.Mdb risulta aperto in Velmora sul computer "
                    + QRegularExpression::escape(QSysInfo::machineHostName()) + since + "\\. "
                : "^L'archivio Formulario\\.Mdb è in uso in un'altra copia di Velmora su questo computer" + since
                    + ": chiuderla e riprovare$");
        expectOtherToBeTold(m_holder == Desk::Another ? lockOfAnotherMachine : "Velmora");
        const QString last = QString::fromUtf8(files::read(told())).trimmed().section('\n', -1);
        EXPECT_TRUE(text.match(last).hasMatch()) << qPrintable(last);
    }

    /// Until the other copy has made its lock file, which it does last.
    void waitForOthersLockFile()
    {
        const QByteArray other = QByteArray::number(m_other->processId()) + '\n';
        waitUntil("the other's lock file", [&] {
            QFile lockFile(LockFile::pathFor(archivePath()));
            return lockFile.open(QIODevice::ReadOnly) && lockFile.readAll().startsWith(other);
        });
    }

    /// False too where there is none.
    bool isThisOnesLockFile() const
    {
        QFile lockFile(LockFile::pathFor(archivePath()));
        return lockFile.open(QIODevice::ReadOnly)
            && lockFile.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }

    /// What is typed here is kept.
    void typeAndSave()
    {
        openProject(1);
        enter("Text1(0)", "Mio");
        forward();
        EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Mio");
    }

    Desk m_holder = GetParam();
    Desktop m_desktop;
    std::optional<ChildProcess> m_other;
};

TEST_P(TwoCopies, AnArchiveThatTheOtherHoldsIsNeitherOpenedNorCopiedCompactedOrDeleted)
{
    const QByteArray archive = files::read(archivePath());
    launchOther();
    m_desktop.turnTo("Archiviazione Formulario");

    // Another desk cannot be asked whether it still runs: the user decides, and Enter keeps the archive closed.
    const QString question = QString("L'archivio Formulario.Mdb risulta aperto in Velmora sul computer %1 dal %2")
                                 .arg(otherHost, QDate::currentDate().toString("dd/MM/yyyy"));
    if (m_holder == Desk::Another)
        expectMessage(question, QMessageBox::No, lockOfAnotherMachine);
    else
        expectRefusal(m_holder);
    inArchiveWindow([&] {
        EXPECT_THAT(items("List1"), IsEmpty());
        expectInput("Nuovo nome archivio", "Copia");
        expectRefusal(m_holder);
        click("Command5");
        expectRefusal(m_holder);
        click("Command6");
        expectMessage("Confermi eliminazione Database Formulario Formulario.Mdb", QMessageBox::Ok);
        expectRefusal(m_holder);
        click("Command7");
    });
    EXPECT_EQ(files::read(archivePath()), archive);
    EXPECT_THAT(QDir(archiveFolder()).entryList(QDir::Files), ElementsAre("Formulario.Mdb"));

    // A copy that was killed leaves its lock behind: on this machine it is seen to be stale, from another desk the
    // user is asked first.
    m_other->kill();
    m_other->waitForFinished();
    if (m_holder == Desk::Another) {
        expectMessage(question, QMessageBox::No, lockOfAnotherMachine);
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
        expectMessage(question, QMessageBox::Yes, lockOfAnotherMachine);
    }
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    openProject(1);
    enter("Text1(0)", "Mio");
    forward();
    EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Mio");
}

TEST_P(TwoCopies, TheOtherIsToldThatThisOneHoldsTheArchive)
{
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    // The hold is one byte far beyond the file's end, which no share turns into a lock on the file's own bytes, and
    // which no descriptor of this process lets go of when it closes.
    EXPECT_THAT(locksOn(archivePath()), ElementsAre("OFDLCK WRITE 281474976710656 281474976710656"));
    files::read(archivePath());
    ChildProcess reader("sqlite3", {archivePath(), "SELECT count(*) FROM Principale"}, m_desktop.environment());
    EXPECT_EQ(reader.nextLine(), "1");
    openProject(1);
    enter("Text1(0)", "Mio");

    launchOther();
    // Its archive window says why it opens no archive, and then has none to add a project to.
    expectOtherToBeTold(m_holder == Desk::Another ? lockOfAnotherMachine : "Velmora");
    m_desktop.turnTo("Archiviazione Formulario");
    m_desktop.click(newProjectButton);
    expectOtherToBeTold("Velmora");
    EXPECT_EQ(row("SELECT count(*) FROM Principale"), "1");
    // The other has left this one's lock file as it was.
    EXPECT_TRUE(files::read(LockFile::pathFor(archivePath()))
                    .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));

    forward();
    EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Mio");
}

TEST_P(TwoCopies, OfTwoThatChooseTheArchiveAtOnceOneOpensAndTheOtherIsToldWhichHasIt)
{
    // The other copy stops on its way to the lock file's name, and this one chooses the archive at that moment.
    launchOther({.slowed = true});
    EXPECT_THAT(otherStep().toStdString(), testing::EndsWith(" .Formulario.Mdb.lock"));
    if (m_holder == Desk::ThisOne) {
        // Locks reach from one copy to the other here: the other already holds the archive, and is making its lock
        // file, which tells nobody yet.
        expectMessage(inApertura);
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
        letOtherGoOn();
        waitForOthersLockFile();
        return;
    }
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    letOtherGoOn();
    expectOtherToBeToldOfThisOne();
    EXPECT_TRUE(isThisOnesLockFile());
    typeAndSave();
}

TEST_P(TwoCopies, OfTwoDesksThatTakeOverACrashedDesksLockAtOnceOneOpens)
{
    const QString crashed = "risulta aperto in Velmora sul computer terza-scrivania";
    files::write(LockFile::pathFor(archivePath()), "4242\nVelmora\nterza-scrivania\nmacchina\navvio\nanna\n");
    // The other desk is told of the crash first, answers Yes, and stops on its way: where locks reach from one copy to
    // the other, before it takes the archive, which it also does once to look before it is asked; elsewhere, before it
    // takes the lock file over.
    const bool locksReach = m_holder == Desk::ThisOne;
    launchOther({.slowed = true, .slowedBeforeTheArchive = locksReach});
    if (locksReach) {
        EXPECT_EQ(otherStep(), "lock Formulario.Mdb");
        letOtherGoOn(true);
    }
    m_desktop.turnTo(lockOfAnotherMachine);
    m_desktop.press("alt+s");
    EXPECT_EQ(otherStep(), locksReach ? "lock Formulario.Mdb" : "rename .Formulario.Mdb.lock");

    // This desk answers Yes at that moment, and opens the archive; the other is told of this one, not of the crash.
    expectMessage(crashed, QMessageBox::Yes, lockOfAnotherMachine);
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    letOtherGoOn();
    expectOtherToBeToldOfThisOne();
    EXPECT_TRUE(isThisOnesLockFile());
    typeAndSave();
}

/// Where locks reach from one copy to the other.
using TwoCopiesOfOneMachine = TwoCopies;

TEST_P(TwoCopiesOfOneMachine, WhileAnotherCopyTakesOverACrashedDesksLockThisOneIsToldThatItIsOpeningTheArchive)
{
    const QString crashed = "risulta aperto in Velmora sul computer terza-scrivania";
    files::write(LockFile::pathFor(archivePath()), "4242\nVelmora\nterza-scrivania\nmacchina\navvio\nanna\n");
    launchOther({.slowed = true});
    m_desktop.turnTo(lockOfAnotherMachine);
    // Both desks are asked; the other says Yes first, holds the archive, and stops before it takes the lock file over.
    // This desk says Yes at that moment: the crash's lock file is still there, and the copy at work is the other.
    expectDialog("QMessageBox", [&](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        EXPECT_TRUE(box.text().contains(crashed)) << qPrintable(box.text());
        m_desktop.press("alt+s");
        EXPECT_EQ(otherStep(), "rename .Formulario.Mdb.lock");
        box.button(QMessageBox::Yes)->click();
    });
    expectMessage(inApertura);
    inArchiveWindow([&] {
        EXPECT_THAT(items("List1"), IsEmpty());
        letOtherGoOn();
        waitForOthersLockFile();
        expectRefusal(Desk::ThisOne);
        choose("File1", 0);
        EXPECT_THAT(items("List1"), IsEmpty());
    });
}

TEST_P(TwoCopiesOfOneMachine, WhileAnotherCopyTakesOverALockFileOfNobodyThisOneIsToldThatItIsOpeningTheArchive)
{
    struct Case
    {
        const char *what;
        QByteArray content;
        QDateTime since;
        /// Whether the other's user is asked first.
        bool asked;
    };
    const std::vector<Case> cases = {
        {"a dead copy's of this machine",
            "999999999\n/opt/velmora/Velmora\n" + QSysInfo::machineHostName().toUtf8() + '\n'
                + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + "\nanna\n",
            QDateTime::currentDateTime(), false},
        {"cut short long ago", "4242\nVelm", QDateTime::currentDateTime().addSecs(-3600), true},
    };
    for (const Case &lock : cases) {
        SCOPED_TRACE(lock.what);
        writeLockFile(LockFile::pathFor(archivePath()), lock.content, lock.since);
        if (HasFatalFailure())
            return;
        // The other holds the archive, and stops before it takes the lock file over.
        launchOther({.slowed = true});
        if (lock.asked) {
            m_desktop.turnTo("Archivio in uso");
            m_desktop.press("alt+s");
        }
        EXPECT_EQ(otherStep(), "rename .Formulario.Mdb.lock");
        expectMessage(inApertura);
        inArchiveWindow([&] {
            EXPECT_THAT(items("List1"), IsEmpty());
            letOtherGoOn();
            waitForOthersLockFile();
        });
        m_other->kill();
        m_other->waitForFinished();
    }
}

INSTANTIATE_TEST_SUITE_P(Archiviazione, TwoCopiesOfOneMachine, testing::Values(Desk::ThisOne),
    [](const testing::TestParamInfo<Desk> &) { return std::string("ThisDesk"); });

/// Only another desk can be told by its user that this copy's lock file is a crash's, and take it over.
using TwoDesks = TwoCopies;

TEST_P(TwoDesks, ACopyThatLetsGoOfTheArchiveLeavesTheLockFileThatAnotherDeskPutInItsPlace)
{
    files::copy(archivePath(), inArchiveFolder("Zeta.mdb"));
    inArchiveWindow([&] {
        EXPECT_EQ(items("List1").size(), 1);
        // Its user says, wrongly, that this copy has crashed.
        launchOther();
        m_desktop.turnTo(lockOfAnotherMachine);
        m_desktop.press("alt+s");
        waitForOthersLockFile();

        // Letting go of the archive here does not let a third desk in unasked while the other is at work.
        choose("File1", 1);
        EXPECT_EQ(items("List1").size(), 1);
        EXPECT_TRUE(
            files::read(LockFile::pathFor(archivePath())).startsWith(QByteArray::number(m_other->processId()) + '\n'));
        expectMessage("risulta aperto in Velmora sul computer altra-scrivania", QMessageBox::No, lockOfAnotherMachine);
        choose("File1", 0);
        EXPECT_THAT(items("List1"), IsEmpty());
    });
}

TEST_P(TwoDesks, ACopyThatLetsGoOfTheArchiveNeverMovesTheLockFileThatAnotherDeskPutInItsPlace)
{
    // The other desk holds the archive, and stops at every step on a lock file from now on.
    launchOther({.slowed = true});
    EXPECT_EQ(otherStep(), "link .Formulario.Mdb.lock");
    letOtherGoOn(true);
    waitForOthersLockFile();
    // This desk's user says, wrongly, that the other has crashed.
    expectMessage("risulta aperto in Velmora sul computer altra-scrivania", QMessageBox::Yes, lockOfAnotherMachine);
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });

    // The other's user ends the program: at each step that it takes on a lock file, this one's is under its name.
    m_desktop.turnTo("Archiviazione Formulario");
    m_desktop.press("Escape");
    m_desktop.turnTo("Velmora v.2.0");
    m_desktop.press("alt+u");
    for (;;) {
        while (!m_other->canReadLine() && m_other->waitForReadyRead()) {
        }
        if (!m_other->canReadLine())
            break;
        const QString step = otherStep();
        EXPECT_TRUE(isThisOnesLockFile()) << qPrintable(step);
        letOtherGoOn(true);
    }
    EXPECT_TRUE(m_other->succeeds());
    EXPECT_TRUE(isThisOnesLockFile());
    typeAndSave();
}

TEST_P(TwoDesks, OnSshfsTheDeskThatComesSecondIsToldWhichHasTheArchive)
{
    // The other desk stops before it links its lock file to the name, which this desk takes meanwhile.
    launchOther({.slowed = true, .sshfs = true});
    EXPECT_EQ(otherStep(), "link .Formulario.Mdb.lock");
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    letOtherGoOn();
    expectOtherToBeToldOfThisOne();
    EXPECT_TRUE(isThisOnesLockFile());
    typeAndSave();
}

TEST_P(TwoDesks, ALockFileThatTheShareStillShowsAfterItWentIsNoLockFile)
{
    files::copy(archivePath(), inArchiveFolder("Zeta.mdb"));
    inArchiveWindow([&] {
        EXPECT_EQ(items("List1").size(), 1);
        launchOther({.caching = true});
        expectOtherToBeTold(lockOfAnotherMachine);
        choose("File1", 1);
    });
    // The other desk tries again once this one has let go, and its share still shows the lock file that has gone.
    m_desktop.turnTo("Archiviazione Formulario");
    m_desktop.press("Escape");
    m_desktop.turnTo("Velmora v.2.0");
    m_desktop.click(firstMenuEntry);
    waitForOthersLockFile();
}

INSTANTIATE_TEST_SUITE_P(Archiviazione, TwoDesks, testing::Values(Desk::Another),
    [](const testing::TestParamInfo<Desk> &) { return std::string("AnotherDesk"); });

std::string nameOf(const testing::TestParamInfo<Desk> &desk)
{
    const std::array names = {"ThisDesk", "ThisDeskThroughAShare", "AnotherDesk"};
    return names.at(size_t(desk.param));
}

INSTANTIATE_TEST_SUITE_P(
    Archiviazione, TwoCopies, testing::Values(Desk::ThisOne, Desk::ThisOneThroughAShare, Desk::Another), nameOf);

} // namespace
} // namespace velmora::test
