/*
 * Reads or changes one key of a settings file by working on its lines of text. Both read() and
 * write() load all the lines and let locate() find the section's heading and the key; write() then
 * replaces, inserts or appends, and hands the whole text to files::write().
 */
#include "platform/system/inifile.h"

#include "platform/system/files.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace velmora::inifile {

namespace {

QStringList linesOf(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (QTextStream stream(&file); !stream.atEnd();)
            lines << stream.readLine();
    }
    return lines;
}

bool isNamed(const QString &text, const QString &name)
{
    return text.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

/// The lines on which a section's heading and a key of it stand, or -1.
struct Place
{
    qsizetype section = -1;
    qsizetype key = -1;
};

Place locate(const QStringList &lines, const QString &section, const QString &key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (place.section < 0) {
            if (isNamed(lines[i], '[' + section + ']'))
                place.section = i;
        } else if (lines[i].trimmed().startsWith('[')) {
            // The next heading ends the search, so a key of the same name in a later section is
            // never taken for this one.
            break;
        } else if (lines[i].contains('=') && isNamed(lines[i].section('=', 0, 0), key)) {
            place.key = i;
            break;
        }
    }
    return place;
}

} // namespace

std::optional<QString> read(const QString &path, const QString &section, const QString &key)
{
    const QStringList lines = linesOf(path);
    const Place place = locate(lines, section, key);
    if (place.key < 0)
        return std::nullopt;
    // Only the first equals sign separates: the line "a=b=c" gives "b=c" for the key a.
    return lines[place.key].section('=', 1).trimmed();
}

void write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QStringList lines = linesOf(path);
    const Place place = locate(lines, section, key);
    const QString line = key + '=' + value;
    // A key is found only inside a found section, so it is tested first. A new key goes directly
    // below its heading, where it is sure to belong to that section.
    if (place.key >= 0)
        lines[place.key] = line;
    else if (place.section >= 0)
        lines.insert(place.section + 1, line);
    else
        lines << '[' + section + ']' << line;
    files::write(path, (lines.join('\n') + '\n').toUtf8());
}

} // namespace velmora::inifile
