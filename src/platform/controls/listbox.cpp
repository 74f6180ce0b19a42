#include "platform/controls/listbox.h"

#include "platform/controls/accessibleviews.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>

namespace velmora {

ListBox::ListBox(const QString &name)
{
    setObjectName(name);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::add(const QString &text, qint64 key)
{
    auto *entry = new QListWidgetItem(text);
    entry->setData(Qt::UserRole, key);
    addItem(entry);
}

void ListBox::clear()
{
    const QScopedValueRollback silent(m_silent, true);
    QListWidget::clear();
}

int ListBox::selectedRow() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.first().row();
}

QString ListBox::selectedText() const
{
    return selectedRow() < 0 ? QString() : item(selectedRow())->text();
}

std::optional<qint64> ListBox::selectedKey() const
{
    return selectedRow() < 0 ? std::nullopt : std::optional(keyAt(selectedRow()));
}

qint64 ListBox::keyAt(int row) const
{
    return item(row)->data(Qt::UserRole).toLongLong();
}

void ListBox::selectRow(int row)
{
    const QScopedValueRollback silent(m_silent, true);
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int ListBox::rowOf(std::optional<qint64> key) const
{
    int row = count() - 1;
    while (row >= 0 && keyAt(row) != key)
        --row;
    return row;
}

void ListBox::setMinimumLines(int lines)
{
    m_minimumLines = lines;
    updateGeometry();
}

QSize ListBox::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().lineSpacing() * m_minimumLines + 2 * frameWidth()};
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    if (!m_silent && !selected.isEmpty())
        emit chosen();
}

// The user can move the selection but never drop it, by Ctrl or by a click below the last item.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const bool release = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !release ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = selectedRow();
    {
        const QScopedValueRollback silent(m_silent, true);
        QListWidget::mousePressEvent(event);
    }
    if (indexAt(event->position().toPoint()).isValid())
        reportChoice(before);
}

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Qt's own list tells assistive technology of its current item even while the list is hidden or has no keys.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    if (hasFocus() && !m_takingFocus)
        accessible::tellCurrentCell(this);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // The item with the keys is told of once they have come.
    const QScopedValueRollback taking(m_takingFocus, true);
    QListWidget::focusInEvent(event);
    accessible::tellOnceFocused(this);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    if (index.row() != selectedRow())
        mousePressEvent(event);
    if (index.row() == selectedRow())
        emit opened();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const int before = selectedRow();
    {
        const QScopedValueRollback silent(m_silent, true);
        // A list that has just got the focus marks its first item without selecting it.
        if (before < 0 && (enter || key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Space))
            selectRow(std::max(currentRow(), 0));
        else if (!enter)
            QListWidget::keyPressEvent(event);
    }
    if (selectedRow() != before || key == Qt::Key_Space)
        reportChoice(before);
    if (enter && selectedRow() >= 0)
        emit opened();
}

// Only once Qt has finished with the event, since a handler may refill the list or put the selection back.
// Qt marks the focus on an item, so in an empty list the keyboard's user would lose sight of it.
void ListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || !hasFocus())
        return;
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = QRect(0, 0, viewport()->width(), fontMetrics().height());
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void ListBox::reportChoice(int rowBefore)
{
    if (selectedRow() < 0)
        return;
    if (selectedRow() == rowBefore)
        emit chosenAgain();
    else
        emit chosen();
}

} // namespace velmora
