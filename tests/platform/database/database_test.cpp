/*
 * Checks how an archive is opened beside other programs, and how records then go in and out of it.
 * The opening tests change the engine's system calls or the visibility of its locks first, and
 * only then construct a Database. LateReader keeps its working state in static members, because
 * its hooks are plain functions, so one object at a time may be alive. The Archive tests write
 * through the Database and mostly check the result with SQL of their own, so that an error in
 * reading cannot hide one in writing.
 */
#include "platform/database/databaseerror.h"
#include "platform/system/files.h"
#include "support/failingdisk.h"
#include "support/velmoratest.h"

#include <QProcess>

#include <sqlite3.h>
#include <unistd.h>

namespace velmora::test {
namespace {

/// Another program opens the archive once, just after the engine in this process has read from it so many times:
/// were nothing to stop it, it would play back a journal that it finds there.
class LateReader
{
public:
    // The unary plus turns each lambda into a plain function pointer, the form in which SQLite
    // takes system calls. Such a lambda can capture nothing, which is why path, counter and real
    // functions are static.
    LateReader(const QString &archive, int reads)
        : m_read("read", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, void *bytes, size_t n) {
            return after(file, realRead(file, bytes, n));
        }))
        , m_pread("pread", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, void *bytes, size_t n, off_t offset) {
            return after(file, realPread(file, bytes, n, offset));
        }))
        , m_pread64(
              "pread64", reinterpret_cast<sqlite3_syscall_ptr>(+[](int file, void *bytes, size_t n, off64_t offset) {
                  return after(file, realPread64(file, bytes, n, offset));
              }))
    {
        // Symbolic links are resolved here because the comparison in after() is between plain
        // paths.
        path = QFileInfo(archive).canonicalFilePath().toLocal8Bit();
        readsLeft = reads;
        came = false;
        realRead = reinterpret_cast<decltype(realRead)>(m_read.real());
        realPread = reinterpret_cast<decltype(realPread)>(m_pread.real());
        realPread64 = reinterpret_cast<decltype(realPread64)>(m_pread64.real());
    }

    /// False when the work read fewer times.
    static inline bool came = false;

private:
    static ssize_t after(int file, ssize_t result)
    {
        // Only reads of the archive itself count down, as the path is compared first. With reads =
        // 2 the counter is seen as 2, 1 and 0, so the third read lets the other program in; after
        // that it is negative and the program does not come again.
        if (fileOf(file) == path && readsLeft-- == 0) {
            came = true;
            QProcess shell;
            shell.setStandardOutputFile(QProcess::nullDevice());
            shell.setStandardErrorFile(QProcess::nullDevice());
            // It has to be a separate process: POSIX file locks do not hold back the process that
            // owns them. Waiting for its end keeps the engine inside this very read meanwhile.
            shell.start("sqlite3", {QString::fromLocal8Bit(path), "SELECT count(*) FROM Principale"});
            shell.waitForFinished();
        }
        return result;
    }

    static inline QByteArray path;
    static inline int readsLeft = 0;
    static inline ssize_t (*realRead)(int, void *, size_t) = nullptr;
    static inline ssize_t (*realPread)(int, void *, size_t, off_t) = nullptr;
    static inline ssize_t (*realPread64)(int, void *, size_t, off64_t) = nullptr;
    const EngineCall m_read;
    const EngineCall m_pread;
    const EngineCall m_pread64;
};

TEST(Opening, AJournalThatACrashLeftIsPlayedBackByNobodyElseWhileTheArchiveIsChecked)
{
    const Sandbox sandbox;
    sandbox.addProject();
    const QStringList before = sandbox.content();
    const QString path = sandbox.archivePath();
    // With a cache of one page, the large update spills into the archive before any commit. The
    // two files kept, the archive and its journal, are therefore those of a half-done write that
    // must be rolled back.
    const std::map<QString, QByteArray> crash = leftOpen(
        path, "PRAGMA cache_size = 1; BEGIN; UPDATE Principale SET oggetto = zeroblob(300000)", {"", "-journal"});

    // Each round lets the other program in one read later, until the opening ends before its turn
    // comes. That covers every read of the archive made while opening, without a fixed count.
    for (int reads = 0;; ++reads) {
        SCOPED_TRACE(testing::Message() << "the other program came after " << reads << " reads");
        // The round before may have used up the journal, so the crash is laid out anew.
        for (const auto &[companion, content] : crash)
            files::write(path + companion, content);
        {
            // Declared outside the try block, the hooks outlive the archive, and both are gone
            // before the content is compared.
            const LateReader other(path, reads);
            try {
                Database archive(path, Database::Use::Own);
            } catch (const DatabaseError &refused) {
                // The archive may be found busy because of the other program; any other error
                // number fails the test.
                EXPECT_EQ(refused.number(), SQLITE_BUSY) << refused.what();
            }
        }
        ASSERT_EQ(sandbox.content(), before);
        if (!LateReader::came)
            break;
    }
}

TEST(Opening, WhereTheHoldIsSeenByNobodyTheEngineTakesNoLocksOfItsOwn)
{
    const Sandbox sandbox;
    // This must stand before the Database, so that the archive is already opened under these
    // conditions.
    const UnseenLocks share(sandbox.archiveFolder());
    Database archive(sandbox.archivePath(), Database::Use::Own);
    // The transaction stays open while the locks are listed, as a writer is the one that would
    // hold some.
    const Transaction writing(archive);
    // Its locks would seem to keep others out where nobody sees them.
    EXPECT_THAT(locksOn(sandbox.archivePath()), IsEmpty());
}

// Sandbox is a base class so that it is built before m_database, which needs its path, and
// destroyed after it.
class Archive : public testing::Test, public Sandbox
{
protected:
    Database m_database{archivePath()};
};

TEST_F(Archive, AValueTakesItsColumnsTypeOrIsRefused)
{
    // Names match whatever their case. The number 184 becomes text, "1.234,50" becomes 1234.5, a
    // day-first date is stored as year-month-day, and a yes/no column turns 5 into -1 and is 0
    // when not given.
    m_database.insert("consorzi",
        {{"ID", 40000}, {"Cap1", 184}, {"DipForm", "1.234,50"}, {"DNascitaLR", "3/2/1965"}, {"OccRealCoerente", 5}});
    EXPECT_EQ(row("SELECT Id, typeof(Cap1), DipForm, DNascitaLR, OccRealCoerente, OccMantCoerente FROM Consorzi"),
        "40000|text|1234.5|1965-02-03|-1|0");

    Record company = m_database.select("Consorzi").at(0);
    EXPECT_EQ(company["dnascitalr"].text(), "03/02/1965");
    EXPECT_TRUE(company["OccRealCoerente"].isYesNo());
    // Each misfit is refused when it is assigned, before any save: text that is no number or date,
    // an infinity, and 1e30, which no 64-bit integer can hold.
    for (const Field &misfit :
        Fields{{"DipForm", "abc"}, {"DipForm", HUGE_VAL}, {"Id", 1e30}, {"DNascitaLR", "domani"}})
        EXPECT_THROW(company.set(misfit.column, misfit.value), ConversionError) << qPrintable(misfit.column);
}

TEST_F(Archive, NeitherNamesNorValuesCanChangeAStatement)
{
    const QString hostile = "x'); DROP TABLE ATS; --";
    m_database.insert("ATS", {{"Denominazione", hostile}});
    EXPECT_EQ(m_database.select("ATS", {{"Denominazione", hostile}}).size(), 1U);
    EXPECT_THROW(m_database.select("ATS WHERE 1"), Error);
    // Pasted into a statement, this name would give the condition "1 OR Id = 0", which holds for
    // every row.
    EXPECT_THROW(m_database.remove("ATS", {{"1 OR Id", 0}}), Error);
    EXPECT_EQ(row("SELECT count(*) FROM ATS"), "1");
}

TEST_F(Archive, ASaveWritesOnlyWhatWasAssignedAndNoticesAVanishedRow)
{
    m_database.insert("ATS", {{"Id", 1}});
    Record member = m_database.select("ATS").at(0);
    // The row changes behind the record's back. Had save() written all columns, the old Citta1
    // would replace "nuova".
    sql("UPDATE ATS SET Citta1 = 'nuova'");
    member.set("Cap1", "00100");
    m_database.save(member);
    EXPECT_EQ(row("SELECT Cap1, Citta1 FROM ATS"), "00100|nuova");

    sql("DELETE FROM ATS");
    member.set("Cap1", "1");
    EXPECT_THROW(m_database.save(member), DatabaseError);
    // Id 1 is asked for again, but its deleted row has used it up, so insert() returns 2.
    EXPECT_EQ(m_database.insert("ATS", {{"Id", 1}}), 2) << "a key is never given out twice";
}

TEST_F(Archive, AnInnerTransactionFallsWithTheOuterOne)
{
    {
        // The outer transaction is left without a commit, so its end undoes the insert although
        // the inner one was committed.
        const Transaction outer(m_database);
        Transaction inner(m_database);
        m_database.insert("ATS", {{"Id", 1}});
        inner.commit();
    }
    EXPECT_EQ(row("SELECT count(*) FROM ATS"), "0");
}

TEST_F(Archive, EveryLinkColumnIsIndexed)
{
    // The query names each table with a link column that is neither part of the primary key nor
    // found in an index, so a failure shows which table lacks one.
    EXPECT_THAT(rows(R"(
        SELECT t.name FROM sqlite_schema t, pragma_table_info(t.name) c
        WHERE t.type = 'table' AND lower(c.name) IN ('id', 'idsez3', 'idmodulo') AND NOT c.pk AND NOT EXISTS (
            SELECT 1 FROM pragma_index_list(t.name) i, pragma_index_info(i.name) k WHERE k.name = c.name))"),
        IsEmpty());
}

} // namespace
} // namespace velmora::test
