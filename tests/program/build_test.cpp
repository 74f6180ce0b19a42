/*
 * Runs the CMake script that makes the blank archive on a copy of the schema in a temporary
 * folder, and checks when it overwrites the archive in bin and when it leaves it alone. The last
 * test instead asks Ninja about the real build tree, which must have been built before.
 */
#include "platform/system/files.h"
#include "support/desktop.h"
#include "support/sandbox.h"

#include <QDir>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// The build's step that makes the blank archive, on a copy of the schema, as the build runs it.
class BlankArchive : public testing::Test
{
protected:
    BlankArchive()
    {
        QDir().mkpath(m_folder.filePath("bin"));
        files::copy(VELMORA_SOURCE_DIR "/archive/schema.sql", schema());
    }

    QString schema() const { return m_folder.filePath("schema.sql"); }
    QString blank() const { return m_folder.filePath("Formulario.Mdb"); }
    QString shipped() const { return m_folder.filePath("bin/Formulario.Mdb"); }

    void changeSchema(const QString &table) const
    {
        files::write(schema(), files::read(schema()) + "CREATE TABLE " + table.toUtf8() + " (a);\n");
    }
    void build() const
    {
        ChildProcess step(VELMORA_CMAKE,
            {"-DSQLITE3_SHELL=sqlite3", "-DSCHEMA=" + schema(), "-DBLANK=" + blank(), "-DSHIPPED=" + shipped(), "-P",
                VELMORA_SOURCE_DIR "/cmake/blankarchive.cmake"},
            QProcessEnvironment::systemEnvironment());
        // A failure leaves this method only; the calling test goes on and is marked as failed.
        ASSERT_TRUE(step.succeeds());
    }
    static QStringList tablesOf(const QString &archive) { return Database(archive).tableNames(); }

private:
    QTemporaryDir m_folder;
};

TEST_F(BlankArchive, ABuildReplacesTheArchiveInTheProgramsFolderOnlyWhileItIsTheBlankOne)
{
    build();
    EXPECT_EQ(files::read(shipped()), files::read(blank()));

    changeSchema("Prima");
    build();
    EXPECT_TRUE(tablesOf(shipped()).contains("Prima"));

    files::remove(shipped());
    build();
    EXPECT_EQ(files::read(shipped()), files::read(blank()));

    // Once the shipped archive holds a row it is no longer the blank one: a changed schema must
    // then reach the blank archive and leave these bytes as they are.
    Database(shipped()).insert("Principale", {{"oggetto", "Lavoro"}});
    const QByteArray work = files::read(shipped());
    changeSchema("Seconda");
    build();
    EXPECT_EQ(files::read(shipped()), work);
    EXPECT_TRUE(tablesOf(blank()).contains("Seconda"));
}

TEST(Build, NoCleanDeletesTheArchiveInTheProgramsFolder)
{
    // Ninja cleans what its rules make; no rule may make that file.
    ChildProcess query(VELMORA_MAKE_PROGRAM, {"-C", VELMORA_BINARY_DIR, "-t", "query", "bin/Formulario.Mdb"},
        QProcessEnvironment::systemEnvironment());
    // Ninja's query fails on a path that its build files do not mention, so failure is the wanted
    // result.
    EXPECT_FALSE(query.succeeds());
    EXPECT_TRUE(QFileInfo::exists(VELMORA_PROGRAM_DIR "/Formulario.Mdb"));
}

} // namespace
} // namespace velmora::test
