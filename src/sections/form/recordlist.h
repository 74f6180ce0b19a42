#pragma once

#include "frame/stato.h"
#include "platform/controls/listbox.h"
#include "sections/form/fieldmap.h"

namespace velmora::form {

/// A list of the project's rows of one table, with an editor for one of them. It keeps one rule: the row that the
/// fields show is the one selected in the list, known by its key; with none, they are as `Idle` says.
class RecordList : public QObject
{
    Q_OBJECT

public:
    /// The fields while no row is shown.
    enum class Idle { EmptyAndLocked, LeftAlone };

    struct Description
    {
        QString listName;
        QString table;
        QString keyColumn;
        QString titleColumn;
        /// The message for a row that is no longer in the archive.
        QString missing;
        /// Without one, the rows are listed in the order of their insertion.
        QString sortColumn;
        bool trimTitles = false;
        /// A table whose rows belong to a row through its key, and are deleted with it.
        QString detailTable;
        Idle idle = Idle::EmptyAndLocked;
    };

    RecordList(Stato &stato, Description description);

    /// For the page's declaration.
    ListBox *list() const { return m_list; }
    FieldMap &fields() { return m_fields; }

    std::optional<qint64> shownKey() const { return m_shown; }

    /// A row as the archive holds it now.
    std::optional<Record> find(qint64 key) const;

    /// Lists the archive's rows afresh. The fields keep what they show, unless their row is gone.
    void relist();
    /// Lists afresh and loads the shown row again, or the first when none has been shown yet. After a deletion none is
    /// shown until the user chooses one.
    void reload();
    /// Loads a row over whatever the fields hold. With none, those that showed a row are as `Idle` says.
    void show(std::optional<qint64> key);
    /// Saves the shown row and then shows the one at this position of the list.
    void choose(int row);

    /// Writes the fields into the shown row, if there is one.
    void save();
    /// Replaces the plain save() where the list saves by itself, before another row is shown.
    void setSaver(std::function<void()> saver) { m_saver = std::move(saver); }
    /// Saves the shown row, then adds one to the project and shows it.
    void add(Fields values);
    /// Deletes the shown row and shows none.
    void remove();

signals:
    /// The fields were filled from a row, or emptied.
    void shown(bool any);

private:
    Record read(qint64 key) const;
    QString titleOf(const Record &row) const;

    Stato &m_stato;
    Description m_description;
    ListBox *m_list;
    FieldMap m_fields;
    std::function<void()> m_saver = [this] { save(); };
    std::optional<qint64> m_shown;
    /// A row was deleted, and none chosen since.
    bool m_noneChosen = false;
};

} // namespace velmora::form
