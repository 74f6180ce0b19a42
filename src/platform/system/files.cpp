/*
 * Reads, writes, copies and removes files, makes folders, and turns a failure into an Error that
 * names the path and the cause. The functions built on Qt's file classes clear errno beforehand,
 * because fail() prefers the system's cause and falls back on Qt's own text only when errno is
 * still 0. Scratch folders carry the number of their process in their name, and making one first
 * sweeps away those whose process has ended.
 */
#include "platform/system/files.h"

#include "platform/system/error.h"
#include "platform/system/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velmora::files {

namespace {

/// With the cause that the system gave, or else Qt's account of the file's failure.
[[noreturn]] void fail(const char *operation, const QString &path, int systemError, const QFileDevice *file = nullptr)
{
    const QString reason = systemError != 0 || file == nullptr ? reasonFor(systemError) : file->errorString();
    throw Error(QString("Impossibile %1 %2: %3").arg(operation, paths::shown(path), reason), systemError);
}

void check(const std::error_code &code, const char *operation, const QString &path)
{
    if (code)
        fail(operation, path, code.value());
}

std::filesystem::path native(const QString &path)
{
    return QFile(path).filesystemFileName();
}

constexpr auto scratchPrefix = "Velmora-controllo-";

bool isRunning([[maybe_unused]] qint64 process)
{
#ifdef Q_OS_UNIX
    // Signal 0 is never delivered; it only tests whether the process exists. EPERM means that it
    // does but belongs to another user, so it counts as running.
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
#else
    // Every owner counts as running here, so the sweep removes no folder.
    return true;
#endif
}

QString newScratchFolder()
{
    const QDir temporary(QDir::tempPath());
    for (const QFileInfo &folder : temporary.entryInfoList({scratchPrefix + QString("*")}, QDir::Dirs | QDir::Hidden)) {
        // Velmora-controllo-4711-a8Kd2x gives 4711: the prefix is cut off and the text up to the
        // next dash is read. Text that is no number gives 0, and such a folder is left alone.
        const qint64 owner = folder.fileName().mid(qsizetype(strlen(scratchPrefix))).section('-', 0, 0).toLongLong();
        if (owner > 0 && !isRunning(owner))
            QDir(folder.filePath()).removeRecursively();
    }
    // QTemporaryDir replaces the X's with random characters, so one process can own several
    // folders at once.
    return temporary.filePath(scratchPrefix + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
}

} // namespace

ScratchFolder::ScratchFolder()
    : m_folder(newScratchFolder())
{
    if (!m_folder.isValid())
        throw Error(QString("Impossibile creare la cartella %1: %2")
                        .arg(paths::shown(m_folder.path()), m_folder.errorString()));
}

QString reasonFor(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return "spazio su disco esaurito";
    case EDQUOT:
        return "spazio su disco assegnato all'utente esaurito";
    case EFBIG:
        return "file più grande di quanto il sistema consenta";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case EROFS:
        return "il disco è di sola lettura";
    case ENOENT:
        return "file o cartella inesistente";
    case EEXIST:
        return "esiste già";
    case EBUSY:
    case ETXTBSY:
        return "file in uso";
    case EIO:
        return "errore di lettura o scrittura sul disco";
    case ENAMETOOLONG:
        return "nome troppo lungo";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case EISDIR:
        return "è una cartella";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

void surviveSizeLimit()
{
#ifdef SIGXFSZ
    // With the signal ignored, the write returns EFBIG instead, which reasonFor() puts into words.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QByteArray read(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        fail("leggere", path, errno, &file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        fail("leggere", path, errno, &file);
    return content;
}

void write(const QString &path, const QByteArray &content)
{
    // Unbuffered, because commit() overlooks a failure of its own last flush.
    QSaveFile file(path);
    // A value left by an earlier call would otherwise be reported as the cause of this failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail("scrivere", path, errno, &file);
    // A write that stops short says nothing of why; the next one fails with the cause.
    for (qint64 written = 0; written < content.size();) {
        errno = 0;
        const qint64 step = file.write(content.constData() + written, content.size() - written);
        // Zero counts as a failure too, since the loop would otherwise never end. The exception
        // destroys the QSaveFile uncommitted, so the target keeps its former content.
        if (step <= 0)
            fail("scrivere", path, errno, &file);
        written += step;
    }
    errno = 0;
    if (!file.commit())
        fail("scrivere", path, errno, &file);
}

void copy(const QString &source, const QString &target)
{
    // The source is read to its end, into memory, before the target is touched: a failed read
    // leaves the target as it was.
    write(target, read(source));
}

void remove(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (!file.remove())
        fail("eliminare", path, errno, &file);
}

void makeFolder(const QString &path)
{
    std::error_code code;
    // create_directory() returns false without an error when the folder is already there. That is
    // turned into a failure, so a caller that gets no exception knows that the folder is new.
    if (!std::filesystem::create_directory(native(path), code) && !code)
        code = std::make_error_code(std::errc::file_exists);
    check(code, "creare la cartella", path);
}

} // namespace velmora::files
