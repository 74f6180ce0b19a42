#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/// File operations that happen whole or not at all, and throw an Error that names the file.
namespace velmora::files {

/// Makes a write beyond the system's limit on file sizes fail like any other, where it would end the process.
void surviveSizeLimit();

QByteArray read(const QString &path);
void write(const QString &path, const QByteArray &content);
void copy(const QString &source, const QString &target);
void remove(const QString &path);
void makeFolder(const QString &path);

/// What a failure of the system means, such as a full disk or missing rights, for the user to read.
QString reasonFor(int systemError);

/// A private folder for temporary copies, removed with it. It bears the number of its process, so that one that a
/// killed program left behind is told from one in use, and removed when the next is made.
class ScratchFolder
{
public:
    ScratchFolder();

    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

} // namespace velmora::files
