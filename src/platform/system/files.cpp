#include "platform/system/files.h"

#include "platform/system/error.h"
#include "platform/system/paths.h"

#include <QFile>
#include <QSaveFile>

#include <csignal>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velmora::files {

namespace {

[[noreturn]] void fail(const char *operation, const QString &path, const QString &reason)
{
    throw Error(QString("Impossibile %1 %2: %3").arg(operation, paths::shown(path), reason));
}

void check(const std::error_code &code, const char *operation, const QString &path)
{
    if (code)
        fail(operation, path, QString::fromLocal8Bit(code.message().c_str()));
}

std::filesystem::path native(const QString &path)
{
    return QFile(path).filesystemFileName();
}

// Without this a power cut could leave the new name on content that never reached the disk.
void flushToDisk([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        check({errno, std::generic_category()}, "scrivere", path);
#endif
}

} // namespace

void surviveSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("leggere", path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        fail("leggere", path, file.errorString());
    return content;
}

void write(const QString &path, const QByteArray &content)
{
    // Unbuffered, because commit() overlooks a failure of its own last flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size()
        || !file.commit())
        fail("scrivere", path, file.errorString());
}

void copy(const QString &source, const QString &target)
{
    write(target, read(source));
}

void replace(const QString &source, const QString &target)
{
    QFile::setPermissions(source, QFile::permissions(target));
    flushToDisk(source);
    std::error_code code;
    std::filesystem::rename(native(source), native(target), code);
    check(code, "sostituire", target);
}

void remove(const QString &path)
{
    QFile file(path);
    if (!file.remove())
        fail("eliminare", path, file.errorString());
}

void makeFolder(const QString &path)
{
    std::error_code code;
    if (!std::filesystem::create_directory(native(path), code) && !code)
        code = std::make_error_code(std::errc::file_exists);
    check(code, "creare la cartella", path);
}

} // namespace velmora::files
