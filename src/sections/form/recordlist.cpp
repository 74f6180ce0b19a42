#include "sections/form/recordlist.h"

#include "platform/controls/events.h"
#include "platform/system/error.h"

namespace velmora::form {

RecordList::RecordList(Stato &stato, Description description)
    : m_stato(stato)
    , m_description(std::move(description))
    , m_list(new ListBox(m_description.listName))
{
    on(m_list, &ListBox::chosen, m_list, [this] { choose(m_list->selectedRow()); });
}

void RecordList::relist()
{
    const Recordset rows =
        m_stato.Archivio().select(m_description.table, {{"Id", m_stato.IdProgetto}}, m_description.sortColumn);
    m_list->clear();
    for (const Record &row : rows)
        m_list->add(titleOf(row), row[m_description.keyColumn].integer());
    m_list->selectKey(m_shown);
    if (!m_list->selectedKey())
        show(std::nullopt);
}

void RecordList::reload()
{
    relist();
    if (m_shown)
        show(m_shown);
    else if (m_list->count() > 0 && !m_noneChosen)
        show(m_list->keyAt(0));
}

void RecordList::show(std::optional<qint64> key)
{
    const bool locked = !key && m_description.idle == Idle::EmptyAndLocked;
    if (key)
        m_fields.load(read(*key));
    else if (locked && m_shown)
        m_fields.clear(); // with no row before either, they hold only what the user typed for a new one
    m_shown = key;
    m_noneChosen = m_noneChosen && !key;
    m_fields.setLocked(locked);
    m_list->selectKey(key);
    emit shown(key.has_value());
}

void RecordList::choose(int row)
{
    // After a failure the selection returns to the row that the fields still show.
    const auto inStep = qScopeGuard([this] { m_list->selectKey(m_shown); });
    const qint64 key = m_list->keyAt(row);
    m_saver();
    show(key);
}

void RecordList::save()
{
    if (!m_shown)
        return;
    Transaction transaction(m_stato.Archivio());
    const qint64 key = *m_shown;
    // A row that another program has deleted is reported once; left on show, it would block every page turn.
    if (m_description.idle == Idle::EmptyAndLocked && !find(key))
        relist();
    Record row = read(key);
    m_fields.save(row);
    m_stato.Archivio().save(row);
    transaction.commit();
    m_list->item(m_list->rowOf(m_shown))->setText(titleOf(row));
}

void RecordList::add(Fields values)
{
    values.push_back({"Id", m_stato.IdProgetto});
    Transaction transaction(m_stato.Archivio());
    m_saver();
    const qint64 key = m_stato.Archivio().insert(m_description.table, values);
    transaction.commit();
    relist();
    show(key);
}

void RecordList::remove()
{
    if (!m_shown)
        return;
    Transaction transaction(m_stato.Archivio());
    const Fields key = {{m_description.keyColumn, read(*m_shown)[m_description.keyColumn]}};
    if (!m_description.detailTable.isEmpty())
        m_stato.Archivio().remove(m_description.detailTable, key);
    m_stato.Archivio().remove(m_description.table, key);
    transaction.commit();
    // Or the next press, or a return to the page, would take the next row for this one.
    m_noneChosen = true;
    relist();
}

QString RecordList::titleOf(const Record &row) const
{
    const QString title = row[m_description.titleColumn].text();
    return m_description.trimTitles ? title.trimmed() : title;
}

std::optional<Record> RecordList::find(qint64 key) const
{
    return m_stato.Archivio().find(m_description.table, {{m_description.keyColumn, key}});
}

Record RecordList::read(qint64 key) const
{
    std::optional<Record> row = find(key);
    if (!row)
        throw Error(m_description.missing);
    return std::move(*row);
}

} // namespace velmora::form
