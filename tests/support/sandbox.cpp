/*
 * Builds a throwaway home and program folder for a test and gives it a direct way into the archive
 * there. The constructor must lay out the folders before it copies the blank archive and the text
 * files into them. Queries, scripts and the full dump all pass through one function that opens its
 * own SQLite connection for each call, separate from the program's. Two free functions look at
 * files from outside: one lists the locks this process holds, the other reproduces what a crashed
 * writer leaves behind.
 */
#include "support/sandbox.h"

#include "frame/progetti.h"
#include "platform/system/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace velmora::test {

QStringList locksOn(const QString &path)
{
    // Through the descriptors of this process that have the file open, each of which the system tells the locks held
    // through it. A list of every lock of the system would mix in the files of other programs: on some disks two
    // files may show the same number there.
    const QString file = QFileInfo(path).canonicalFilePath();
    QStringList locks;
    for (const QFileInfo &descriptor :
        QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // A path that does not exist has an empty canonical form, so no descriptor matches and the
        // result is empty.
        if (file.isEmpty() || descriptor.symLinkTarget() != file)
            continue;
        const QByteArray info = files::read("/proc/self/fdinfo/" + descriptor.fileName());
        for (const QString &line : QString::fromLatin1(info).split('\n', Qt::SkipEmptyParts)) {
            // "lock:\t1: OFDLCK ADVISORY WRITE -1 fd:00:1234 0 EOF"
            const QStringList fields = line.simplified().split(' ');
            // The sample line gives "OFDLCK WRITE 0 EOF". The size is checked first, since shorter
            // lines lack the fields read here.
            if (fields.size() >= 9 && fields[0] == "lock:")
                locks << QStringList{fields[2], fields[4], fields[7], fields[8]}.join(' ');
        }
    }
    // Descriptors that share one opening show its locks each.
    locks.removeDuplicates();
    return locks;
}

std::map<QString, QByteArray> leftOpen(const QString &path, const char *statements, const QStringList &companions)
{
    sqlite3 *writer = nullptr;
    sqlite3_open(path.toUtf8().constData(), &writer);
    sqlite3_exec(writer, statements, nullptr, nullptr, nullptr);
    std::map<QString, QByteArray> content;
    // Read while the connection is still open: closing the last one normally folds a "-wal" file
    // into the database and deletes it, and rolls back an open transaction.
    for (const QString &companion : companions)
        content[companion] = files::read(path + companion);
    sqlite3_close(writer);
    // Puts the files back as they were before the close. Only the suffixes asked for are restored,
    // so the database itself needs "" in the list.
    for (const QString &companion : companions)
        files::write(path + companion, content[companion]);
    return content;
}

Sandbox::Sandbox()
{
    QDir().mkpath(archiveFolder());
    QDir().mkpath(programFolder());
    // Changes the environment of the whole test process, so the sandbox built last decides the
    // home folder.
    qputenv("HOME", homeFolder().toLocal8Bit());

    const QDir built(VELMORA_PROGRAM_DIR);
    files::copy(VELMORA_BLANK_ARCHIVE, archivePath());
    for (const QString &name : built.entryList({"fase*.rtf", "totale.rtf", "*.html"}))
        QFile::copy(built.filePath(name), programFolder() + '/' + name);
}

void Sandbox::sql(const QString &script) const
{
    rows(script);
}

QStringList Sandbox::rows(const QString &query) const
{
    // SQLite calls this once per row, for each statement of the script. It takes a plain function
    // pointer, so the lambda captures nothing and gets the list through the void pointer. Values
    // 3, null and "abc" become "3|NULL|abc"; returning 0 asks for the next row.
    const auto collect = [](void *result, int count, char **values, char **) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << (values[i] ? values[i] : "NULL");
        static_cast<QStringList *>(result)->append(texts.join('|'));
        return 0;
    };

    QStringList result;
    sqlite3 *connection = nullptr;
    // Without the create flag, a missing archive is an error and not a new empty file.
    sqlite3_open_v2(archivePath().toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Waits up to ten seconds for a lock held by the program before it gives up.
    sqlite3_busy_timeout(connection, 10000);
    // After an error the test fails but goes on, with the rows collected so far.
    if (sqlite3_exec(connection, query.toUtf8().constData(), collect, &result, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(connection) << " in: " << query.left(200).toStdString();
    sqlite3_close(connection);
    return result;
}

QStringList Sandbox::content() const
{
    QString script = "PRAGMA integrity_check;";
    for (const QString &table : rows("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
        script += QString("SELECT '%1', * FROM %1;").arg(table);
    return rows(script);
}

qint64 Sandbox::addProject() const
{
    // Uses the program's own code, so the project is one that the program would create.
    Database archive(archivePath());
    return CreaProgetto(archive);
}

void Sandbox::addSampleProject() const
{
    sql(QString::fromUtf8(files::read(VELMORA_SUPPORT_DIR "/progettoesempio.sql")));
}

} // namespace velmora::test
