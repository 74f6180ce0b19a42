#pragma once

#include <QString>
#include <QStringList>

namespace velmora::paths {

/// A path as stored or typed, in the form that the file system takes. Both separators are understood, and where
/// there are no drive letters "c:\" stands for the user's home folder.
QString resolve(const QString &path);

/// A path the way this system shows it.
QString shown(const QString &path);

/// True when `name` names an entry of a folder and cannot lead out of it.
bool isPlainName(const QString &name);

/// The roots from which the user can reach his folders.
QStringList drives();

} // namespace velmora::paths
