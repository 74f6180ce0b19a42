#pragma once

#include <QString>

/// Starts other programs on a file and does not wait for them. No shell is involved, and the path is made absolute,
/// so that it can never be read as an option. A failure to start throws.
namespace velmora::launcher {

bool isInstalled(const QString &program);
void openWith(const QString &program, const QString &file);
/// Opens the file with whatever the desktop uses for its kind.
void openWithDesktop(const QString &file);

} // namespace velmora::launcher
