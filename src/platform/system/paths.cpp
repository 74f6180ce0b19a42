/*
 * Turns a path with backslashes into the form that Qt's file classes take, turns it back for
 * display, and lists the starting folders.
 */
#include "platform/system/paths.h"

#include <QDir>

namespace velmora::paths {

QString resolve(const QString &path)
{
    QString resolved = QString(path).replace('\\', '/');
#ifndef Q_OS_WIN
    // Only "c:" gives way: "C:\docs" becomes the home folder followed by "/docs", while "d:/docs"
    // stays as it is.
    if (resolved.startsWith("c:/", Qt::CaseInsensitive))
        resolved.replace(0, 2, QDir::homePath());
#endif
    return resolved;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isPlainName(const QString &name)
{
    return !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

QStringList drives()
{
    QStringList roots;
#ifndef Q_OS_WIN
    roots << QDir::homePath();
#endif
    for (const QFileInfo &drive : QDir::drives())
        roots << drive.absoluteFilePath();
    roots.removeDuplicates();
    return roots;
}

} // namespace velmora::paths
