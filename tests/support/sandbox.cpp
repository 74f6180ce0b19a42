#include "support/sandbox.h"

#include "frame/progetti.h"
#include "platform/system/files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace velmora::test {

QStringList locksOn(const QString &path)
{
    struct stat status = {};
    stat(QFile::encodeName(path).constData(), &status);
    // Other folders, on other disks, may have a file with the same number.
    const QString file = QString::asprintf(
        "%02x:%02x:%llu", major(status.st_dev), minor(status.st_dev), static_cast<unsigned long long>(status.st_ino));
    QStringList locks;
    for (const QString &line : QString::fromLatin1(files::read("/proc/locks")).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields[5] == file)
            locks << QStringList{fields[1], fields[3], fields[6], fields[7]}.join(' ');
    }
    return locks;
}

std::map<QString, QByteArray> leftOpen(const QString &path, const char *statements, const QStringList &companions)
{
    sqlite3 *writer = nullptr;
    sqlite3_open(path.toUtf8().constData(), &writer);
    sqlite3_exec(writer, statements, nullptr, nullptr, nullptr);
    std::map<QString, QByteArray> content;
    for (const QString &companion : companions)
        content[companion] = files::read(path + companion);
    sqlite3_close(writer);
    for (const QString &companion : companions)
        files::write(path + companion, content[companion]);
    return content;
}

Sandbox::Sandbox()
{
    QDir().mkpath(archiveFolder());
    QDir().mkpath(programFolder());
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
    const auto collect = [](void *result, int count, char **values, char **) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << (values[i] ? values[i] : "NULL");
        static_cast<QStringList *>(result)->append(texts.join('|'));
        return 0;
    };

    QStringList result;
    sqlite3 *connection = nullptr;
    sqlite3_open_v2(archivePath().toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(connection, 10000);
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
    Database archive(archivePath());
    return CreaProgetto(archive);
}

void Sandbox::addSampleProject() const
{
    sql(QString::fromUtf8(files::read(VELMORA_SUPPORT_DIR "/progettoesempio.sql")));
}

} // namespace velmora::test
