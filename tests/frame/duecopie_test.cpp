#include "archiviotest.h"
#include "platform/system/lockfile.h"
#include "support/desktop.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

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

    /// The other copy, with its archive window about to open.
    ChildProcess &launchOther()
    {
        QProcessEnvironment environment = m_desktop.environment();
        if (GetParam() != Desk::ThisOne) {
            environment.insert("LD_PRELOAD", VELMORA_OTHER_DESK);
            environment.insert("VELMORA_DESK_FOLDER", QFileInfo(archiveFolder()).canonicalFilePath());
            if (GetParam() == Desk::Another)
                environment.insert("VELMORA_DESK_HOST", otherHost);
            environment.insert("VELMORA_DESK_USER", otherUser);
            // The sanitizers' runtime would want to be loaded before the preloaded library.
            QStringList sanitizer = environment.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
            environment.insert("ASAN_OPTIONS", (sanitizer << "verify_asan_link_order=0").join(':'));
        }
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

std::string nameOf(const testing::TestParamInfo<Desk> &desk)
{
    const std::array names = {"ThisDesk", "ThisDeskThroughAShare", "AnotherDesk"};
    return names.at(size_t(desk.param));
}

INSTANTIATE_TEST_SUITE_P(
    Archiviazione, TwoCopies, testing::Values(Desk::ThisOne, Desk::ThisOneThroughAShare, Desk::Another), nameOf);

} // namespace
} // namespace velmora::test
