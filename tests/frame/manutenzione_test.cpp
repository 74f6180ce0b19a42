/*
 * Drives the archive window's maintenance commands (new folder, backup, compaction, deletion) and
 * then checks what is left on disk and in the tables. The fixture gives each test an archive that
 * already holds one project, and the window is worked from a callback that runs while it is open.
 * Boxes that a click will raise are announced beforehand, in the order in which they come up,
 * because the click itself sets them off. Several tests announce a message before the window opens
 * too, since opening it already tries the archive.
 */
#include "archiviotest.h"
#include "platform/system/paths.h"
#include "support/desktop.h"
#include "support/failingdisk.h"

#include <QDir>
#include <QPushButton>

namespace velmora::test {
namespace {

class Manutenzione : public ArchivioTest
{
protected:
    // The project added here is row Id 1: the tests open it by that number, and their row counts
    // include it.
    Manutenzione() { addProject(); }

    // Names that begin with a dot are left out, because QDir::Hidden is not among the filters. The
    // lock file .Formulario.Mdb.lock therefore never shows up in these lists, whether or not it is
    // there.
    QStringList entries() const { return QDir(archiveFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

TEST_F(Manutenzione, ANewFolderIsListedUnlessItExists)
{
    inArchiveWindow([&] {
        // No value stands for a box that is cancelled; the check of the entries at the end shows
        // that it created nothing.
        expectInput("Nuova Cartella", std::nullopt);
        click("Command3");
        expectInput("Nuova Cartella", "2004");
        click("Command3");
        EXPECT_EQ(items("Dir1").last(), "2004");
        expectInput("Nuova Cartella", "2004");
        expectMessage("Impossibile creare la cartella");
        click("Command3");
    });
    EXPECT_THAT(entries(), ElementsAre("2004", "Formulario.Mdb"));
}

TEST_F(Manutenzione, AHeldSpaceTypesBlanksInAnInputBox)
{
    inArchiveWindow([&] {
        expectDialog("QInputDialog", [&](QDialog &) {
            type("a");
            press(Qt::Key_Space);
            // One press and four repeats make five blanks, the number between a and b in the
            // folder name expected below.
            repeat(Qt::Key_Space, 4);
            type("b\n");
        });
        click("Command3");
    });
    EXPECT_THAT(entries(), testing::Contains("a     b"));
}

TEST_F(Manutenzione, ANameOfBlanksIsNoName)
{
    inArchiveWindow([&] {
        for (const char *command : {"Command3", "Command5"}) {
            expectDialog("QInputDialog", [&](QDialog &) {
                press(Qt::Key_Space);
                // With the press before it this makes sixty blanks. No message is announced for
                // either command: such a name is dropped silently, like a cancelled box.
                repeat(Qt::Key_Space, 59);
                type("\n");
            });
            click(command);
        }
        // Blanks around a real name are trimmed, so the folder is listed as plain 2004.
        expectInput("Nuova Cartella", "  2004 ");
        click("Command3");
        EXPECT_EQ(items("Dir1").last(), "2004");
    });
    EXPECT_THAT(entries(), ElementsAre("2004", "Formulario.Mdb"));
}

TEST_F(Manutenzione, ItsInputBoxesShowTheirTitleAndPromptWhole)
{
    inArchiveWindow([&] {
        for (const char *command : {"Command5", "Command3"}) {
            expectDialog("QInputDialog", [&](QDialog &) { expectTidy(QString("input-") + command); });
            click(command);
        }
    });
}

TEST_F(Manutenzione, ANameCannotLeadOutOfTheFolder)
{
    inArchiveWindow([&] {
        // Both separators are tried, the backslash too, along with the two names that stand for a
        // folder itself and its parent. Each goes to the folder command and to the backup command.
        for (const char *name : {"../fuori", "..\\fuori", "a/b", ".", ".."}) {
            for (const auto &[command, prompt] :
                {std::pair("Command3", "Nuova Cartella"), {"Command5", "Nuovo nome archivio"}}) {
                expectInput(prompt, name);
                expectMessage("Nome non valido");
                click(command);
            }
        }
    });
    EXPECT_THAT(entries(), ElementsAre("Formulario.Mdb"));
    // Looks outside the archive folder as well, where a name that begins with two dots could have
    // landed.
    EXPECT_THAT(QDir(homeFolder()).entryList({"fuori*"}), IsEmpty());
}

TEST_F(Manutenzione, AfterABackupTheWorkGoesOnInTheSource)
{
    inArchiveWindow([&] {
        expectInput("Nuovo nome archivio", "Copia.mdb");
        click("Command5");
        // The extension is added to whatever is typed, even where the name already ends in it.
        EXPECT_THAT(items("File1"), ElementsAre("Copia.mdb.mdb", "Formulario.Mdb"));
        EXPECT_EQ(files::read(inArchiveFolder("Copia.mdb.mdb")), files::read(archivePath()));
        // Adds a project after the backup. The count of 2 below, the fixture's project and this
        // one, shows that it went into the source and not into the copy.
        click("Command1");

        // Typed in lower case and without extension, the name still clashes with Formulario.Mdb:
        // case is ignored when looking for an existing archive.
        expectInput("Nuovo nome archivio", "formulario");
        expectMessage("File già esistente! Scegliere un altro nome per l'archivio.");
        click("Command5");
    });
    EXPECT_EQ(row("SELECT count(*) FROM Principale"), "2");
    EXPECT_TRUE(settings().contains(archivePath()));
}

TEST_F(Manutenzione, ABackupHoldsWhatAnotherProgramHasCommitted)
{
    // Another program keeps the archive open in its own journal mode, with its commit still in the log.
    ChildProcess other("sqlite3", {"-bail", archivePath()}, QProcessEnvironment::systemEnvironment());
    // With automatic checkpoints off, the committed row stays in the write-ahead log beside the
    // archive, so a plain copy of the main file would miss it. The last SELECT prints a marker
    // once the insert is done.
    other.write("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                "INSERT INTO Principale (oggetto) VALUES ('altro'); SELECT 'fatto';\n");
    while (other.nextLine() != "fatto") {
    }

    const QString inUse = "L'archivio è bloccato da un altro programma";
    expectMessage(inUse);
    inArchiveWindow([&] {
        expectInput("Nuovo nome archivio", "Copia");
        expectMessage(inUse);
        click("Command5");
    });
    QStringList copied;
    for (const auto &line : Database(inArchiveFolder("Copia.mdb")).query("SELECT oggetto FROM Principale"))
        copied << line.front().text();
    EXPECT_THAT(copied, ElementsAre("Nuovo Progetto", "altro"));
}

TEST_F(Manutenzione, ACancelledCommandLeavesNoArchiveOpenUntilOneIsPicked)
{
    openProject(1);
    inArchiveWindow([&] {
        // Cancelling the backup still leaves the archive closed: the double click on the project
        // list is refused and the current project is back to 0, although project 1 was open
        // before. Picking the file again opens it.
        expectInput("Nuovo nome archivio", std::nullopt);
        click("Command5");
        expectMessage("Selezionare un Archivio (Es. Formulario.Mdb)");
        doubleClick("List1", 0);
        EXPECT_EQ(state().IdProgetto, 0);
        choose("File1", 0);
        doubleClick("List1", 0);
    });
    EXPECT_EQ(currentWindow(), "Sezione1Form");
}

TEST_F(Manutenzione, WhereTheArchiveOrItsFolderCannotBeWrittenBackupAndCompactionNameWhatFailed)
{
    const QByteArray archive = files::read(archivePath());
    const QString readOnly = "L'archivio è di sola lettura";
    struct Case
    {
        const char *what;
        bool folderToo;
        const char *command;
        QString message;
    };
    const std::vector<Case> cases = {
        // The copy is made, whole: only the source stays closed.
        {"backup", false, "Command5",
            "La copia di sicurezza Copia.mdb è stata creata, ma non si è potuto riaprire Formulario.Mdb: " + readOnly},
        {"backup in a folder that cannot be written", true, "Command5",
            "Impossibile scrivere " + paths::shown(inArchiveFolder("Copia.mdb")) + ": permesso negato"},
        {"compaction", false, "Command6", readOnly},
        {"compaction in a folder that cannot be written", true, "Command6", readOnly},
    };
    for (const Case &attempt : cases) {
        SCOPED_TRACE(attempt.what);
        // Clears the copy that an earlier case made, as its name would otherwise be taken. This
        // has to come before the folder is made unchangeable.
        QFile::remove(inArchiveFolder("Copia.mdb"));
        {
            const Unchangeable file(archivePath());
            // Optional, so that the folder is locked just in the cases that ask for it. Both
            // guards end with this block, before the files are compared.
            std::optional<Unchangeable> folder;
            if (attempt.folderToo)
                folder.emplace(archiveFolder());
            // Opening it says so at once; the commands say what they could not do.
            expectMessage(readOnly);
            inArchiveWindow([&] {
                if (QString(attempt.command) == "Command5")
                    expectInput("Nuovo nome archivio", "Copia");
                expectDialog("QMessageBox", [&](QDialog &dialog) {
                    const QString text = static_cast<QMessageBox &>(dialog).text();
                    EXPECT_TRUE(text.startsWith(attempt.message)) << qPrintable(text);
                    EXPECT_FALSE(text.contains("Verificare lo spazio su disco")) << qPrintable(text);
                    dialog.accept();
                });
                click(attempt.command);
            });
        }
        EXPECT_EQ(files::read(archivePath()), archive);
        // The exact text "backup" picks out the first case, the one where the folder stays
        // writable and a copy is therefore made.
        EXPECT_EQ(QFileInfo::exists(inArchiveFolder("Copia.mdb")), QString(attempt.what) == "backup");
        if (QString(attempt.what) == "backup") {
            EXPECT_EQ(files::read(inArchiveFolder("Copia.mdb")), archive);
        }
    }
}

TEST_F(Manutenzione, ABackupOnAFullDiskSaysToCheckTheSpace)
{
    const FailingDisk full(archiveFolder(), ENOSPC);
    const QString noLockFile =
        "Impossibile creare il file .Formulario.Mdb.lock che segnala l'archivio in uso: spazio su disco esaurito";
    // The lock file is the first thing written, so a full disk is noticed when the archive is
    // opened. The backup then fails on the same file, with the advice about space added.
    expectMessage(noLockFile);
    inArchiveWindow([&] {
        expectInput("Nuovo nome archivio", "Copia");
        expectMessage(noLockFile + ".  Verificare lo spazio su disco e rilanciare Velmora.");
        click("Command5");
    });
    EXPECT_THAT(entries(), ElementsAre("Formulario.Mdb"));
}

TEST_F(Manutenzione, CompactionShrinksTheFileAndKeepsItsRowsAndCounters)
{
    // The deleted blob leaves about a million bytes of free pages in the file for compaction to
    // give back, and pushes the Id counter to 9.
    sql("INSERT INTO Principale (Id, oggetto) VALUES (9, zeroblob(1000000)); DELETE FROM Principale WHERE Id = 9");
    const qint64 before = QFileInfo(archivePath()).size();
    const QFile::Permissions permissions = QFile::permissions(archivePath());
    inArchiveWindow([&] {
        expectMessage("Compattazione Formulario.Mdb completata.", QMessageBox::Ok, "Compatta Database formulario");
        click("Command6");
        click("Command1");
    });
    EXPECT_LT(QFileInfo(archivePath()).size(), before / 2);
    EXPECT_EQ(QFile::permissions(archivePath()), permissions);
    // The project added after compaction gets Id 10. Had the counter been lost, it would have
    // followed the highest remaining row and got 2.
    EXPECT_THAT(rows("SELECT Id FROM Principale"), ElementsAre("1", "10"));
    EXPECT_THAT(entries(), ElementsAre("Formulario.Mdb"));
}

TEST_F(Manutenzione, DeletingAnArchiveAsksAndThenOpensItsNeighbour)
{
    for (const char *name : {"a.mdb", "z.mdb"})
        files::copy(archivePath(), inArchiveFolder(name));
    inArchiveWindow([&] {
        const auto remove = [&](const QString &name, QMessageBox::StandardButton answer) {
            expectMessage("Confermi eliminazione Database Formulario " + name, answer, "Elimina Database Formulario");
            click("Command7");
        };
        remove("Formulario.Mdb", QMessageBox::Cancel);
        EXPECT_EQ(entries().size(), 3);
        // The order follows the selection: once the middle file of a, Formulario and z is gone,
        // the next one, z, is selected, and after the last one the one before it, a. Each question
        // must name that file.
        for (const char *name : {"Formulario.Mdb", "z.mdb", "a.mdb"})
            remove(name, QMessageBox::Ok);
        expectMessage("Selezionare un Archivio Valido (Es. Formulario.Mdb)");
        click("Command7");
    });
    EXPECT_THAT(entries(), IsEmpty());
}

TEST_F(Manutenzione, AHeldEnterNeitherAnswersTheQuestionNorAsksAgain)
{
    for (const char *name : {"a.mdb", "z.mdb"})
        files::copy(archivePath(), inArchiveFolder(name));
    inArchiveWindow([&] {
        choose("File1", 0);
        find("Command7")->setFocus();
        expectDialog("QMessageBox", [&](QDialog &dialog) {
            auto &box = static_cast<QMessageBox &>(dialog);
            // Enter would choose Cancel here, so the unchanged file count alone would not show
            // that the repeats were ignored; the box must also still be visible after them.
            EXPECT_EQ(static_cast<QAbstractButton *>(box.defaultButton()), box.button(QMessageBox::Cancel));
            repeat(Qt::Key_Return, 20);
            EXPECT_TRUE(box.isVisible());
        });
        press(Qt::Key_Return);
        // Enter is still held once the box has gone and the focus is back on the delete button. A
        // single box was announced, so these repeats must not raise a second one.
        repeat(Qt::Key_Return, 20);
    });
    EXPECT_EQ(entries().size(), 3);
}

} // namespace
} // namespace velmora::test
