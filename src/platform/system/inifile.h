#pragma once

#include <QString>

#include <optional>

/// Settings files of [sections] and key=value lines. Unlike QSettings, values are stored letter for letter: a
/// backslash is no escape and a comma makes no list. Names are matched without regard to case.
namespace velmora::inifile {

/// Nothing when the file, the section or the key is missing.
std::optional<QString> read(const QString &path, const QString &section, const QString &key);

/// Creates the file or the section as needed and keeps every other line.
void write(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace velmora::inifile
