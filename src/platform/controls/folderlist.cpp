/*
 * Shows the folders from a drive down to the chosen one, with its subfolders indented below, and
 * separately the files of a folder that match a pattern. Opening a row goes through setFolder(),
 * which checks the folder, rebuilds the rows and then emits folderChanged(). Row numbers index
 * m_paths, so rows and paths are filled together. The file list changes folder only through its
 * own setFolder().
 */
#include "platform/controls/folderlist.h"

#include "platform/controls/events.h"
#include "platform/system/error.h"
#include "platform/system/paths.h"

#include <QDir>
#include <QStyledItemDelegate>

namespace velmora {

namespace {

constexpr int depthRole = Qt::UserRole + 1;

class IndentingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem indented = option;
        // Each level moves the row one line height to the right: at 16 pixels, depth 3 starts 48
        // pixels in.
        indented.rect.setLeft(option.rect.left() + index.data(depthRole).toInt() * option.fontMetrics.height());
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

} // namespace

FolderList::FolderList(const QString &name)
    : ListBox(name)
{
    setItemDelegate(new IndentingDelegate(this));
    on(this, &ListBox::opened, this, [this] { setFolder(m_paths.at(selectedRow())); });
}

QString FolderList::drive() const
{
    QString innermost;
    for (const QString &root : paths::drives()) {
        // The closing slash keeps a root /mnt/data from holding /mnt/database.
        const bool holds = (m_folder + '/').startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > innermost.size())
            innermost = root;
    }
    return innermost;
}

void FolderList::setFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        throw Error("Impossibile leggere la cartella " + paths::shown(folder));
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    // The argument may refer to an entry of m_paths, which refresh() clears, so it must not be
    // read from here on.
    refresh();
    emit folderChanged();
}

void FolderList::refresh()
{
    clear();
    m_paths.clear();

    QString path = drive();
    int depth = 0;
    addFolder(path, paths::shown(path), depth, true);
    for (const QString &step : m_folder.mid(path.size()).split('/', Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(step);
        addFolder(path, step, ++depth, true);
    }
    const QDir folder(m_folder);
    for (const QString &inner : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addFolder(folder.filePath(inner), inner, depth + 1, false);
    // One row per level down to the folder makes its row equal its depth: /srv/logs under the
    // drive / is row 2.
    selectRow(depth);
}

void FolderList::addFolder(const QString &path, const QString &caption, int depth, bool open)
{
    auto *entry =
        new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon), caption);
    entry->setData(depthRole, depth);
    addItem(entry);
    m_paths << path;
}

FileList::FileList(const QString &name, QString pattern)
    : ListBox(name)
    , m_pattern(std::move(pattern))
{}

void FileList::setFolder(const QString &folder)
{
    m_folder = folder;
    refresh();
}

void FileList::refresh()
{
    clear();
    addItems(QDir(m_folder).entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileList::pathOf(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

} // namespace velmora
