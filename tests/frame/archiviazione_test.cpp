/*
 * Drives the archive window through its controls and checks the messages it shows, the projects it
 * lists and the bytes it leaves on disk. A test prepares archives, settings or lock files,
 * announces the expected dialogs with expectMessage() or expectDialog(), and only then opens the
 * window or clicks, since the dialog comes up during that call. The code given to
 * inArchiveWindow() runs while the window is open. Faulty disks and shares are simulated by
 * objects that act for as long as they live, so their scope decides which openings are affected.
 */
#include "archiviotest.h"
#include "platform/system/filelock.h"
#include "support/desktop.h"
#include "support/failingdisk.h"
#include "support/hearing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace velmora::test {
namespace {

using Archiviazione = ArchivioTest;

constexpr auto ChooseAnArchive = "Selezionare un Archivio (Es. Formulario.Mdb)";

// The copy is taken between the two addProject() calls, so the default archive lists 2 projects
// and the copy 1; the counts tell which file is open.
TEST_F(Archiviazione, OpensOnTheDefaultArchiveAndRemembersAnother)
{
    addProject();
    QDir(homeFolder()).mkdir("Altra, è");
    const QString other = homeFolder() + "/Altra, è/b.MDB";
    files::copy(archivePath(), other);
    addProject();
    // A section that is not the program's own, to show that storing the path leaves it in place.
    files::write(settingsPath(), "[Altro]\r\nDataBase=x\r\n");

    inArchiveWindow([&] {
        EXPECT_EQ(text("Dir1") + ' ' + text("File1"), "Velmora Formulario.Mdb");
        EXPECT_EQ(items("List1").size(), 2);
        expectTidy("archiviazione");
        // Row 0 leads up to the home folder, which holds no archive; from there row 1 is the
        // folder with the copy.
        doubleClick("Dir1", 0);
        EXPECT_THAT(items("File1"), IsEmpty());
        doubleClick("Dir1", 1);
        choose("File1", 0);
    });
    // The stored path is filled with blanks to 150 characters. leftJustified() does not cut a
    // longer one, which is stored at its own length.
    EXPECT_EQ(settings(), "[Altro]\nDataBase=x\n[Percorsi]\nDataBase=" + other.leftJustified(150) + '\n');

    restart();
    inArchiveWindow([&] {
        EXPECT_EQ(text("File1"), "b.MDB");
        EXPECT_EQ(items("List1").size(), 1);
        choose("Drive1", 1);
        EXPECT_EQ(text("Dir1"), "/");
    });
}

TEST_F(Archiviazione, TellsAScreenReaderWhatEachControlIs)
{
    addProject();
    inArchiveWindow([this] {
        // The window is modal, so while this code runs it is the active modal widget.
        QWidget *window = QApplication::activeModalWidget();
        EXPECT_THAT(namingFaultsOf(window), IsEmpty());
        EXPECT_THAT(falselyFocusedIn(window), IsEmpty());
    });
}

TEST_F(Archiviazione, TheRememberedPathIsFoundWithEitherSeparatorAndKeptWhole)
{
    addProject();
    // Section and key in lower case, blanks around the equals sign, both kinds of separator, a
    // file name in another case and no final line break: the archive must be found all the same.
    files::write(settingsPath(), "[percorsi]\ndatabase = C:\\Velmora/FORMULARIO.mdb");
    restart();
    inArchiveWindow([&] { EXPECT_EQ(text("File1"), "Formulario.Mdb"); });

    // Comma, equals sign and square brackets all mean something in a settings file, so the path
    // must come back without being split at them.
    const QString folder = homeFolder() + "/Documenti condivisi/Proposte 2026/Città di Levanta, àèìòù = [uno]";
    QString path = folder + "/Formazione professionale";
    // Goes on to at least 200 characters, well past the 150 to which shorter paths are filled, so
    // that a cut at that width would show.
    while (path.size() < 200)
        path += " bis";
    path += " è.mdb";
    QDir().mkpath(folder);
    files::copy(archivePath(), path);
    files::write(settingsPath(), ("[Percorsi]\nDataBase=" + path).toUtf8());
    // The first run reads the line written by hand above, the second reads what the first run
    // left, so a path that changed a little on each round would be caught.
    for (int run = 0; run < 2; ++run) {
        restart();
        inArchiveWindow([&] {
            EXPECT_EQ(text("File1"), QFileInfo(path).fileName());
            EXPECT_EQ(items("List1").size(), 1);
        });
        EXPECT_EQ(settings(), "[Percorsi]\nDataBase=" + path + '\n');
    }
}

TEST_F(Archiviazione, WithoutAnArchiveTheCommandsAskForOneAndCreateNoFile)
{
    files::remove(archivePath());
    // Due once for the opening of the window itself; the loop then expects it again for each of
    // the three commands.
    expectMessage(ChooseAnArchive);
    inArchiveWindow([&] {
        for (const char *command : {"Command1", "Command2", "Command4"}) {
            expectMessage(ChooseAnArchive);
            click(command);
        }
    });
    EXPECT_TRUE(QDir(archiveFolder()).isEmpty());
    // No archive was chosen, so there is no path to remember and the settings file must not appear
    // either.
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(Archiviazione, AFileThatCannotBeOpenedIsExplainedAndLeftAsItWas)
{
    addSampleProject();
    // Taken before any change, as both the source of the cut files and the state that altered()
    // puts back.
    const QByteArray sound = files::read(archivePath());
    // Runs the change on the real archive, keeps the resulting bytes and restores the sound ones,
    // so the cases do not build on each other and row 0 stays a good archive.
    const auto altered = [&](const QString &change) {
        sql(change);
        QByteArray content = files::read(archivePath());
        files::write(archivePath(), sound);
        return content;
    };
    // The words in brackets are the engine's own. An empty file is a valid empty database to
    // SQLite, yet it must be refused like plain text. The double rename changes only the case of
    // the table's name, which SQLite itself ignores, and is still refused.
    const std::vector<std::pair<QByteArray, const char *>> cases = {
        {QByteArray("testo").repeated(400), "Il file non è un archivio (file is not a database)"},
        {{}, "Il file non è un archivio (file is not a database)"},
        {sound.left(sound.size() / 2), "L'archivio è danneggiato (database disk image is malformed)"},
        {sound.chopped(10), "L'archivio è danneggiato"},
        {altered("ALTER TABLE ProgrammaDidattico RENAME TO x; ALTER TABLE x RENAME TO programmadidattico"),
            "Non è un Formulario valido!!"},
        {altered("DROP TABLE SpeseStages"), "no such table: SpeseStages"},
        // The header's own way of saying that this engine may only read the file.
        {QByteArray(sound).replace(18, 1, "\x7f"), "L'archivio è di sola lettura"},
    };

    // Sorts after Formulario.Mdb, so the faulty file is row 1 and the sound one row 0.
    const QString path = inArchiveFolder("guasto.mdb");
    for (const auto &[content, message] : cases) {
        files::write(path, content);
        inArchiveWindow([&, message = message] {
            expectMessage(message);
            choose("File1", 1);
            EXPECT_THAT(items("List1"), IsEmpty());
            // Going back to the sound archive shows that the refusal leaves the window usable.
            choose("File1", 0);
            EXPECT_EQ(items("List1").size(), 1);
        });
        EXPECT_EQ(files::read(path), content) << message;
        // Two files, the sound and the faulty one: no journal or copy was left beside them. Hidden
        // names are not counted by this filter.
        EXPECT_EQ(QDir(archiveFolder()).entryList(QDir::Files).size(), 2);
    }
}

TEST_F(Archiviazione, AFileWithALogOrAJournalIsCheckedWithoutChangingIt)
{
    // Sorts before Formulario.Mdb when case is ignored, so here the foreign file is row 0.
    const QString path = inArchiveFolder("estraneo.mdb");
    // What a program leaves on the disk while it still has the file open: a log, or a transaction half written.
    const std::vector<std::pair<const char *, QStringList>> cases = {
        {"PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE x (a); INSERT INTO x VALUES (1)",
            {"", "-wal", "-shm"}},
        {"PRAGMA cache_size = 1; CREATE TABLE x (a); INSERT INTO x VALUES (zeroblob(50000)); BEGIN;"
         "UPDATE x SET a = zeroblob(60000)",
            {"", "-journal"}},
    };
    // Without checkpoints the first case keeps its table in the log. In the second, a cache of one
    // page makes SQLite write changed pages to the file before any commit, with the old ones in
    // the journal; opening it in the usual way would play that journal back and change the file.
    for (const auto &[statements, companions] : cases) {
        SCOPED_TRACE(statements);
        const std::map<QString, QByteArray> before = leftOpen(path, statements, companions);

        // The window opens on the file refused last, and then on this one.
        if (state().PercorsoDB == path)
            expectMessage("Non è un Formulario valido!!");
        inArchiveWindow([&] {
            expectMessage("Non è un Formulario valido!!");
            choose("File1", 0);
        });
        for (const QString &companion : companions)
            EXPECT_EQ(files::read(path + companion), before.at(companion)) << qPrintable(companion);
        // The next case creates its table x anew in a file of the same name, so nothing of this
        // one may remain.
        for (const QString &companion : companions)
            QFile::remove(path + companion);
    }
}

TEST_F(Archiviazione, AFileWithALogThatLacksATableIsRefusedWithoutChangingIt)
{
    const QString path = inArchiveFolder("estraneo.mdb");
    const QStringList companions = {"", "-wal", "-shm"};
    // The table ProgrammaDidattico gets this file past the check that refused the ones above, and
    // the next missing table stops it. With checkpoints off that table is in the log, so the
    // message also shows that the log was read.
    const std::map<QString, QByteArray> before = leftOpen(path,
        "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE ProgrammaDidattico (a);"
        "INSERT INTO ProgrammaDidattico VALUES (1)",
        companions);

    inArchiveWindow([&] {
        expectMessage("no such table");
        choose("File1", 0);
    });
    // The shared-memory file is compared too, although a normal reader of a write-ahead log writes
    // its marks there.
    for (const QString &companion : companions) {
        ASSERT_TRUE(QFileInfo::exists(path + companion)) << qPrintable(companion);
        EXPECT_EQ(files::read(path + companion), before.at(companion)) << qPrintable(companion);
    }
}

// The other program writes through a rollback journal, or through a write-ahead log that it often checkpoints.
class Accanto : public ArchivioTest, public testing::WithParamInterface<const char *>
{};

TEST_P(Accanto, AnArchiveThatAnotherProgramKeepsWritingIsNeverCalledDamaged)
{
    addProject();
    // Only this mode needs setting: DELETE, the other parameter, is SQLite's default.
    if (QString(GetParam()) == "WAL")
        sql("PRAGMA journal_mode = WAL");
    // Ten million bytes make the archive slow enough to read that commits can fall in the middle
    // of a check.
    sql("CREATE TABLE Accanto (a); INSERT INTO Accanto VALUES (randomblob(10000000))");
    // Another program commits again and again, until it is told to pause between two commits; each commit moves
    // pages.
    const QString script = homeFolder() + "/commit.sql";
    const QString between = homeFolder() + "/between.sql";
    // Read by the writer after every commit. Empty for now, so it goes straight on; what is
    // written here later takes effect at the next gap between commits.
    files::write(between, "");
    // Each round adds a row and deletes all but the three newest. From the one row above the count
    // goes 1, 2, 3; the third insert makes 4 and the delete drops the big first row, so it stays
    // at 3 from then on.
    files::write(script,
        QByteArray(
            "BEGIN; INSERT INTO Accanto VALUES (randomblob(1000000));"
            "DELETE FROM Accanto WHERE rowid IN (SELECT rowid FROM Accanto ORDER BY rowid DESC LIMIT -1 OFFSET 3);"
            "COMMIT;\n.read '"
            + between.toUtf8() + "'\n")
                .repeated(1000)
            + ".read '" + script.toUtf8() + "'\n");
    // The timeout lets the writer wait up to ten seconds for a lock that the window holds. With
    // -bail any error ends it, so finding it still running later means that no commit failed.
    ChildProcess writer("sqlite3",
        {"-bail", archivePath(), ".output /dev/null", ".timeout 10000", "PRAGMA wal_autocheckpoint = 10",
            ".read '" + script + "'"},
        QProcessEnvironment::systemEnvironment());
    waitUntil("a commit", [&] { return row("SELECT count(*) FROM Accanto") == "3"; });

    QStringList refusals;
    // Collected instead of expected, because how many openings meet a busy archive depends on
    // timing; their wording is checked further down.
    onOtherDialogs([&](QDialog &dialog) { refusals << static_cast<QMessageBox &>(dialog).text(); });
    inArchiveWindow([&] {
        // Many openings in a row, to meet the writer at different moments of its commits.
        for (int opening = 0; opening < 40; ++opening)
            choose("File1", 0);
    });
    EXPECT_EQ(writer.state(), QProcess::Running) << "it wrote all along";

    // Paused between two commits, with the archive still open, it says so and waits for what never comes. Beside its
    // journal the archive then opens; a program that keeps a log open never lets the archive go back to a journal.
    files::write(between, ".output stdout\n.print pausa\n.read /dev/stdin\n");
    // Waits for the writer's own word that it has stopped between two commits; without it the next
    // opening could still meet a transaction.
    EXPECT_EQ(writer.nextLine(), "pausa");
    inArchiveWindow([&] {
        choose("File1", 0);
        EXPECT_EQ(items("List1").size(), QString(GetParam()) == "DELETE" ? 1 : 0);
    });
    EXPECT_EQ(writer.state(), QProcess::Running);
    // It may keep the archive too busy to be opened, and then the opening says so.
    for (const QString &refusal : refusals)
        EXPECT_THAT(refusal.toStdString(), testing::StartsWith("L'archivio è bloccato da un altro programma"));

    // Killed, the writer cannot close the archive or tidy up its log. With nobody holding the file
    // any more, the next opening must succeed without a single refusal.
    writer.kill();
    writer.waitForFinished();
    refusals.clear();
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    EXPECT_THAT(refusals, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Archiviazione, Accanto, testing::Values("DELETE", "WAL"));

TEST_F(Archiviazione, OnAShareThatTakesNoLocksTheArchiveIsStillOpenedAndWritten)
{
    addProject();
    {
        // Lives to the end of the block, so the count below is read from an ordinary disk and
        // shows that the new project really reached the file.
        const LocklessDisk share(archiveFolder());
        inArchiveWindow([&] {
            EXPECT_EQ(items("List1").size(), 1);
            click("Command1");
        });
    }
    EXPECT_EQ(row("SELECT count(*) FROM Principale"), "2");
}

TEST_F(Archiviazione, OnAShareThatTakesNoLocksTheJournalOfAnotherDeskIsLeftToIt)
{
    addProject();
    // Another desk is in the middle of a save, and only its lock file tells of it.
    const std::map<QString, QByteArray> writing = leftOpen(archivePath(),
        "PRAGMA cache_size = 1; BEGIN; UPDATE Principale SET oggetto = zeroblob(300000)", {"", "-journal"});
    // One item a line: process number, program, host, machine, boot and user. The cases of the
    // next test cut this same layout short at different points.
    files::write(archiveFolder() + "/.Formulario.Mdb.lock", "4242\nVelmora\naltra-scrivania\nmacchina\navvio\nmario\n");
    const QString question = "risulta aperto in Velmora sul computer altra-scrivania";
    {
        const LocklessDisk share(archiveFolder());
        // Answering No must leave the half-written archive and its journal byte for byte as they
        // were, since the other desk may still need both to finish or undo its save.
        expectMessage(question, QMessageBox::No);
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
        for (const auto &[companion, content] : writing)
            EXPECT_EQ(files::read(archivePath() + companion), content) << qPrintable(companion);

        // Told that that desk has stopped, the program plays the journal back as a crash's.
        expectMessage(question, QMessageBox::Yes);
        inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
    }
    // The old title is back in place of the 300000 zero bytes, so the journal was played back and
    // not just deleted.
    EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Nuovo Progetto");
    EXPECT_FALSE(QFileInfo::exists(archivePath() + "-journal"));
}

TEST_F(Archiviazione, ALockFileThatDoesNotSurelyComeFromThisMachineIsNeverTakenOverUnasked)
{
    addProject();
    const QString lockFile = archiveFolder() + "/.Formulario.Mdb.lock";
    const QString host = QSysInfo::machineHostName();
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // A process of this machine that is not running, of a boot that has ended.
    const QByteArray thisMachine =
        "999999999\n/opt/velmora/Velmora\n" + host.toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
    // A case with a title expects a question, which is answered No; one without a title expects a
    // plain notice with only an OK button.
    struct Case
    {
        const char *what;
        QByteArray content;
        QDateTime since;
        QString message;
        QString title;
    };
    // The age decides how an incomplete file is read: one stamped now is taken as still being
    // written and gets the notice, while one stamped an hour ago is taken as left behind and gets
    // the question.
    const std::vector<Case> cases = {
        // A machine cloned from this one, whose process of that number is no process here.
        {"same host name",
            "999999999\n/opt/velmora/Velmora\n" + host.toUtf8() + "\naltra-identita\n" + QSysInfo::bootUniqueId()
                + "\nmario\n",
            anHourAgo, "risulta aperto in Velmora sul computer " + host + " dal ",
            "Archivio in uso su un altro computer"},
        // Another copy has just made it, and not yet written it.
        {"being made", "", QDateTime::currentDateTime(), inApertura, {}},
        {"cut short", "4242\nVelm", anHourAgo,
            "L'archivio Formulario.Mdb risulta aperto in Velmora (non si sa su quale computer) dal "
                + anHourAgo.toString("dd/MM/yyyy"),
            "Archivio in uso"},
        // Cut short after this machine's lines, in its boot or before its user: the process it names cannot be told.
        {"cut short in the boot of this machine", thisMachine + "avv", anHourAgo,
            "L'archivio Formulario.Mdb risulta aperto in Velmora (non si sa su quale computer) dal ",
            "Archivio in uso"},
        {"cut short before its user", thisMachine + "avvio\n", QDateTime::currentDateTime(), inApertura, {}},
    };
    for (const Case &lock : cases) {
        SCOPED_TRACE(lock.what);
        writeLockFile(lockFile, lock.content, lock.since);
        // A fatal failure inside a helper returns only from the helper, so the test has to stop
        // here by itself.
        if (HasFatalFailure())
            return;
        expectMessage(lock.message, lock.title.isEmpty() ? QMessageBox::Ok : QMessageBox::No, lock.title);
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
        // After No, or a mere notice, the lock file must still be there with the same content.
        EXPECT_EQ(files::read(lockFile), lock.content);
    }

    // One that is there and cannot be read (a folder of that name, here) is not said to be empty.
    ASSERT_TRUE(QFile::remove(lockFile) && QDir().mkdir(lockFile));
    // Access and modification time, in that order. The folder has just been made, and the message
    // expected below quotes the earlier date and time.
    const timespec stamps[2] = {{.tv_sec = anHourAgo.toSecsSinceEpoch()}, {.tv_sec = anHourAgo.toSecsSinceEpoch()}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockFile).constData(), stamps, 0), 0);
    expectMessage("L'archivio Formulario.Mdb risulta aperto in Velmora (non si sa su quale computer) dal "
            + anHourAgo.toString("dd/MM/yyyy") + " alle " + anHourAgo.toString("HH:mm")
            + ": il file che lo segnala c'è, ma non si può leggere.",
        QMessageBox::No, "Archivio in uso");
    inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
}

TEST_F(Archiviazione, ALockFileThatYesCannotRemoveSaysWhyOnceAndIsNotAskedAbout)
{
    addProject();
    const QByteArray crashed = "4242\nVelmora\naltra-scrivania\nmacchina\navvio\nmario\n";
    files::write(archiveFolder() + "/.Formulario.Mdb.lock", crashed);
    {
        // Removing a file needs write access to its folder, so the Yes below is accepted but
        // cannot be carried out.
        const Unchangeable folder(archiveFolder());
        expectMessage("risulta aperto in Velmora sul computer altra-scrivania", QMessageBox::Yes);
        expectMessage(
            "Impossibile eliminare il file .Formulario.Mdb.lock che segnala l'archivio in uso: permesso negato");
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
    }
    EXPECT_EQ(files::read(archiveFolder() + "/.Formulario.Mdb.lock"), crashed);
}

TEST_F(Archiviazione, ADamagedArchiveIsCalledSoOnlyWhereNoOtherProgramCanBeWritingItUnseen)
{
    // A hundred bytes past the end leave a size that is no whole number of pages, which is enough
    // for the archive to count as damaged.
    files::write(archivePath(), files::read(archivePath()) + QByteArray(100, '\0'));
    expectMessage("L'archivio è danneggiato");
    inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });

    // The same file, now in a folder whose locks do not reach other programs: the damage can no
    // longer be told from a write in progress, so the message must leave both open.
    const UnseenLocks share(archiveFolder());
    expectMessage("Impossibile verificare ora l'archivio Formulario.Mdb: in questa cartella i blocchi non "
                  "raggiungono gli altri programmi, e l'archivio risulta danneggiato forse solo perché un altro "
                  "programma lo sta scrivendo. Chiudere gli altri programmi che lo usano e riprovare");
    inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
}

TEST_F(Archiviazione, WhatTheUserSaysOfAnotherMachinesLockHoldsForThatLockOnly)
{
    addProject();
    const QString lockFile = archiveFolder() + "/.Formulario.Mdb.lock";
    files::write(lockFile, "4242\nVelmora\naltra-scrivania\nmacchina\navvio\nmario\n");
    // While the question is on the screen, that desk starts again and holds the archive anew.
    const QByteArray again = "4343\nVelmora\nterza-scrivania\nmacchina\navvio\nmario\n";
    expectDialog("QMessageBox", [&](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        EXPECT_THAT(
            box.text().toStdString(), testing::HasSubstr("risulta aperto in Velmora sul computer altra-scrivania"));
        // Written before the click, so that Yes answers for a lock file that is already gone. The
        // program must notice the new content and ask again, naming the other host, instead of
        // removing it.
        files::write(lockFile, again);
        box.button(QMessageBox::Yes)->click();
    });
    expectMessage("risulta aperto in Velmora sul computer terza-scrivania", QMessageBox::No);
    inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
    EXPECT_EQ(files::read(lockFile), again);
}

TEST_F(Archiviazione, AnotherMachinesCopyThatStillHoldsTheArchiveIsNoCrashToAskAbout)
{
    addProject();
    files::write(archiveFolder() + "/.Formulario.Mdb.lock", "4242\nVelmora\naltra-scrivania\nmacchina\navvio\nmario\n");
    // Where the share carries locks, that desk's copy still holds the archive: it is at work, not gone.
    const auto atWork = FileLock::take(archivePath());
    ASSERT_TRUE(atWork && atWork->isHeld());
    expectMessage("è in uso in un'altra copia di Velmora sul computer altra-scrivania");
    inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
}

TEST_F(Archiviazione, ACopyOfAnArchiveThatAnotherMachineLeftHeldSaysHowToFreeIt)
{
    addProject();
    files::write(archiveFolder() + "/.Formulario.Mdb.lock", "4242\nVelmora\naltra-scrivania\nmacchina\navvio\nmario\n");
    // No keeps the archive closed and the lock file in place, which is the state in which the copy
    // is then tried.
    expectMessage("risulta aperto in Velmora sul computer altra-scrivania", QMessageBox::No);
    inArchiveWindow([&] {
        expectInput("Nuovo nome archivio", "Copia");
        expectMessage("se Velmora è chiuso su quel computer, aprire l'archivio e rispondere Sì alla domanda, poi "
                      "riprovare");
        click("Command5");
    });
    EXPECT_FALSE(QFileInfo::exists(archiveFolder() + "/Copia.mdb"));
}

TEST_F(Archiviazione, AnArchiveBesideWhichNoLockFileCanBeMadeIsNotOpened)
{
    addProject();
    {
        // Every attempt to make the lock file fails for want of space while this lives, and
        // without that file other desks could not see that the archive is in use.
        const FailingDisk full(archiveFolder(), ENOSPC);
        expectMessage("Impossibile creare il file .Formulario.Mdb.lock che segnala l'archivio in uso: spazio su disco "
                      "esaurito");
        inArchiveWindow([&] { EXPECT_THAT(items("List1"), IsEmpty()); });
    }
    // The hidden filter matters here: the lock file's name begins with a dot, and a partly made
    // one would otherwise go unnoticed.
    EXPECT_THAT(QDir(archiveFolder()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Formulario.Mdb"));
    inArchiveWindow([&] { EXPECT_EQ(items("List1").size(), 1); });
}

TEST_F(Archiviazione, APathWithALineBreakIsRememberedWhole)
{
    addProject();
    // The settings file is made of lines, so a line break within the folder's name would end the
    // path early if it were written as it is.
    const QString folder = homeFolder() + "/Proposte\n2026";
    QDir().mkpath(folder);
    files::copy(archivePath(), folder + "/b.mdb");
    inArchiveWindow([&] {
        doubleClick("Dir1", 0);
        // Looked up by name, since its row depends on what else the home folder holds.
        doubleClick("Dir1", int(items("Dir1").indexOf("Proposte\n2026")));
        choose("File1", 0);
        EXPECT_EQ(items("List1").size(), 1);
    });

    restart();
    inArchiveWindow([&] {
        EXPECT_EQ(text("File1"), "b.mdb");
        EXPECT_EQ(items("List1").size(), 1);
    });
}

TEST_F(Archiviazione, ALockedArchiveOpensOnceItIsFree)
{
    addProject();
    // On the heap so that it can be released while the window is open.
    auto lock = std::make_unique<Lock>(archivePath());
    expectMessage("L'archivio è bloccato da un altro programma (database is locked)");
    inArchiveWindow([&] {
        lock.reset();
        // The file is already the current one; choosing it again must make a new attempt and not
        // repeat the earlier refusal.
        choose("File1", 0);
        EXPECT_EQ(items("List1").size(), 1);
    });
}

} // namespace
} // namespace velmora::test
