#include "platform/system/files.h"
#include "support/desktop.h"
#include "support/failingdisk.h"
#include "support/velmoratest.h"

#include <QDir>

#include <sys/resource.h>

namespace velmora::test {
namespace {

/// For as long as it lives, another process is in the middle of a transaction on the archive.
class OtherProgram
{
public:
    OtherProgram(const QString &archive, const QByteArray &statements)
        : m_shell("sqlite3", {"-bail", archive}, QProcessEnvironment::systemEnvironment())
    {
        m_shell.write(statements + "; SELECT count(*) FROM Principale;\n");
        m_shell.nextLine();
    }

private:
    ChildProcess m_shell;
};

/// For as long as it lives, no file can be written beyond this size.
class SizeLimit
{
public:
    explicit SizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit limit{rlim_t(bytes), m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &m_usual); }
    Q_DISABLE_COPY_MOVE(SizeLimit)

private:
    rlimit m_usual{};
};

class FailedWrite : public VelmoraTest
{
protected:
    FailedWrite() { addSampleProject(); }

    qint64 archiveSize() const { return QFileInfo(archivePath()).size(); }
    static QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    /// The arrow reports the obstacle and changes nothing, on the screen or in the archive; without it, it saves.
    template <typename Obstacle>
    void expectSaveStopped(const QString &message, const auto &...arguments)
    {
        const QString typed = QString::number(++m_amount);
        enter("Text1(0)", typed);
        const QStringList before = content();
        {
            const Obstacle obstacle(arguments...);
            expectMessage(message);
            forward();
        }
        EXPECT_TRUE(content() == before);
        ASSERT_TRUE(isShown("Text1(0)"));
        EXPECT_EQ(text("Text1(0)"), typed);

        forward();
        EXPECT_EQ(row("SELECT INAIL FROM SpeseSez3 WHERE IDSEZ3 = 1"), typed + ".0");
        back();
    }

    /// The archive window's backup and compaction both report the obstacle, and leave the folder as it was.
    template <typename Obstacle>
    void expectMaintenanceStopped(const QString &message, const auto &...arguments)
    {
        const QStringList before = content();
        expectDialog("ArchiviazioneForm", [&](QDialog &) {
            const Obstacle obstacle(arguments...);
            expectInput("Nuovo nome archivio", "Copia");
            expectMessage(message);
            click("Command5");
            expectMessage(message);
            click("Command6");
        });
        menu("Archiviazione");
        EXPECT_TRUE(content() == before);
        EXPECT_THAT(filesIn(archiveFolder()), ElementsAre("Formulario.Mdb"));
    }

private:
    int m_amount = 700;
};

TEST_F(FailedWrite, ACostSheetStaysOnScreenUntilItCanBeSaved)
{
    openProject(1);
    menu("Sezione4");
    doubleClick("List1(2)", 0);

    // A mere reader lets the save begin, and blocks its commit.
    for (const char *statements : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE", "BEGIN"}) {
        SCOPED_TRACE(statements);
        expectSaveStopped<OtherProgram>("L'archivio è bloccato", archivePath(), statements);
    }
    // The lower limits stop the journal; the last stops the archive half written, and its rollback too.
    for (const qint64 bytes : {qint64(0), qint64(10'000), archiveSize() / 2}) {
        SCOPED_TRACE(bytes);
        expectSaveStopped<SizeLimit>(
            "Impossibile leggere o scrivere l'archivio: file più grande di quanto il sistema consenta", bytes);
    }
    expectSaveStopped<FailingDisk>("spazio su disco esaurito", archiveFolder(), ENOSPC);
}

TEST_F(FailedWrite, AnArchiveDeletedOrMovedWhileOpenIsSaidToBeGone)
{
    const QByteArray archive = files::read(archivePath());
    const std::vector<std::function<void()>> takeAway = {
        [&] { files::remove(archivePath()); },
        [&] { QFile::rename(archivePath(), archivePath() + ".mosso"); },
    };
    for (const auto &away : takeAway) {
        openProject(1);
        enter("Text1(0)", "Nuovo oggetto");
        away();
        const QString gone = "L'archivio non c'è più: è stato eliminato o spostato mentre era aperto";
        const QString discard = gone + "\n\nLe ultime modifiche non sono state registrate. Chiudere ugualmente?";
        expectMessage(gone);
        forward();
        expectMessage(discard, QMessageBox::No);
        menu("Archiviazione");
        ASSERT_TRUE(isShown("Text1(0)"));
        EXPECT_EQ(text("Text1(0)"), "Nuovo oggetto");

        // Only closing lets the typing go, and asks first; the archive put back opens again.
        files::write(archivePath(), archive);
        expectMessage(discard, QMessageBox::Yes);
        expectDialog("ArchiviazioneForm", [&](QDialog &) { EXPECT_EQ(items("List1").size(), 1); });
        menu("Archiviazione");
    }
}

TEST_F(FailedWrite, BackupAndCompactionLeaveNoPartialFileAndSayWhy)
{
    for (const qint64 bytes : {qint64(0), archiveSize() / 2}) {
        SCOPED_TRACE(bytes);
        expectMaintenanceStopped<SizeLimit>("file più grande di quanto il sistema consenta", bytes);
    }
    expectMaintenanceStopped<FailingDisk>("spazio su disco esaurito", archiveFolder(), ENOSPC);
}

TEST_F(FailedWrite, ALockThatFailsIsReportedAsItIsAndNothingIsCopied)
{
    expectMaintenanceStopped<LocklessDisk>("Impossibile leggere o scrivere l'archivio", archiveFolder(), EIO);
}

TEST_F(FailedWrite, AnArchiveThatAnotherProgramHasHalfWrittenIsNeitherCopiedNorCompacted)
{
    expectMaintenanceStopped<OtherProgram>("L'archivio è bloccato", archivePath(),
        "PRAGMA cache_size = 1; BEGIN; DELETE FROM SpeseRisorse; UPDATE ATS SET Denominazione = zeroblob(100000)");
}

TEST_F(FailedWrite, APrintoutThatDoesNotFitLeavesTheEarlierOneAndCannotBeStarted)
{
    const QString document = programFolder() + "/Progetto1.rtf";
    openProject(1);
    // Larger than the archive, whose saves must get through.
    sql("INSERT INTO ProgrammaAzione (ID) SELECT 1 FROM TabAzioni a, TabAzioni b");
    menu("Stampa");
    const QByteArray earlier = files::read(document);
    const QStringList before = filesIn(programFolder());
    {
        const SizeLimit limit(earlier.size() - 1);
        expectMessage("Progetto1.rtf");
        menu("Stampa");
    }
    EXPECT_FALSE(isEnabled("AvviaStampa"));
    EXPECT_TRUE(files::read(document) == earlier);
    EXPECT_EQ(filesIn(programFolder()), before);

    menu("Stampa");
    EXPECT_TRUE(isEnabled("AvviaStampa"));
}

} // namespace
} // namespace velmora::test
