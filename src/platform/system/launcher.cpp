/*
 * Starts a program on one file, or the opener that the platform's desktop provides, and returns
 * without waiting. openWithDesktop() first makes sure that the file exists and then goes through
 * openWith(), which throws an Error when the program is not found or does not start.
 */
#include "platform/system/launcher.h"

#include "platform/system/error.h"
#include "platform/system/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace velmora::launcher {

namespace {

#if defined(Q_OS_WIN)
constexpr auto desktopOpener = "explorer";
#elif defined(Q_OS_MACOS)
constexpr auto desktopOpener = "open";
#else
constexpr auto desktopOpener = "xdg-open";
#endif

} // namespace

bool isInstalled(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void openWith(const QString &program, const QString &file)
{
    if (!isInstalled(program))
        throw Error(QString("Impossibile avviare %1: programma non trovato.").arg(program));

    QProcess process;
    process.setProgram(QStandardPaths::findExecutable(program));
    process.setArguments({paths::shown(QFileInfo(paths::resolve(file)).absoluteFilePath())});
    // A detached program does not depend on this local QProcess and keeps running after it is
    // destroyed.
    if (!process.startDetached())
        throw Error(QString("Impossibile avviare %1: %2").arg(program, process.errorString()));
}

void openWithDesktop(const QString &file)
{
    // The desktop's opener would fail in silence.
    if (!QFileInfo(paths::resolve(file)).isFile())
        throw Error(QString("Impossibile aprire %1: file non trovato.").arg(file));
    openWith(desktopOpener, file);
}

} // namespace velmora::launcher
