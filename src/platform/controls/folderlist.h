#pragma once

#include "platform/controls/listbox.h"

namespace velmora {

/// Shows the way from the drive down to one folder, and the folders inside it. A double click or Enter moves there.
class FolderList : public ListBox
{
    Q_OBJECT

public:
    explicit FolderList(const QString &name);

    const QString &folder() const { return m_folder; }
    /// The innermost of the system's drives that holds the folder.
    QString drive() const;

    /// Throws, and stays where it is, when the folder cannot be read.
    void setFolder(const QString &folder);
    void refresh();

signals:
    void folderChanged();

private:
    void addFolder(const QString &path, const QString &caption, int depth, bool open);

    QString m_folder;
    QStringList m_paths;
};

/// The files of one folder that match a pattern, whatever their case, in alphabetical order.
class FileList : public ListBox
{
    Q_OBJECT

public:
    FileList(const QString &name, QString pattern);

    void setFolder(const QString &folder);
    void refresh();
    QString pathOf(const QString &fileName) const;

private:
    QString m_folder;
    QString m_pattern;
};

} // namespace velmora
