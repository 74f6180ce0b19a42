/*
 * Describes grids and list boxes to assistive technology as tables and lists whose parts are
 * numbered in one sequence. describeItemView() wraps the view in an ItemView, which makes a
 * ColumnHead or a Cell when its number is first asked for and keeps it until the model changes.
 * Cells go back to the ItemView through parent() to find their headers, and take their names from
 * cellHeading(). When a view gets the focus, tellOnceFocused() silences the view's own description
 * and queues a call that reports the current cell through tellCurrentCell().
 */
#include "platform/controls/accessibleviews.h"

#include "platform/controls/accessible.h"
#include "platform/controls/accessibleparts.h"
#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace velmora::accessible {

namespace {

/// A grid of fixed lines heads each with a text that takes no typing, in its first column, before cells that do. In a
/// grid of figures that are only read, the first column is a figure like the others.
QString lineLabel(const QAbstractItemView *view, int row)
{
    const QAbstractItemModel *cells = view->model();
    const QModelIndex head = cells->index(row, 0, view->rootIndex());
    bool typed = false;
    // The search starts after the first column and stops at the first editable cell, since one is
    // enough to make the line a labelled one.
    for (int column = 1; column < cells->columnCount(view->rootIndex()) && !typed; ++column)
        typed = head.siblingAtColumn(column).flags().testFlag(Qt::ItemIsEditable);
    // A line with a fixed `Docenti` and an editable `12` is labelled `Docenti`. If the first cell
    // is editable too, or no later one is, the label is empty.
    return typed && !head.flags().testFlag(Qt::ItemIsEditable) ? head.data().toString() : QString();
}

/// The head of a grid's column.
class ColumnHead : public Element
{
public:
    ColumnHead(QAbstractItemView *view, int column)
        : Element(view)
        , m_column(column)
    {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *view = static_cast<const QAbstractItemView *>(m_owner.data());
        return kind == QAccessible::Name ? spoken(view->model()->headerData(m_column, Qt::Horizontal).toString())
                                         : QString();
    }
    QRect rect() const override
    {
        const auto *table = qobject_cast<const QTableView *>(m_owner.data());
        // Only a table view has a horizontal header to measure; headCount() likewise gives no
        // heads to other views.
        if (!table)
            return {};
        const QHeaderView *header = table->horizontalHeader();
        // The section's position already allows for horizontal scrolling, and is relative to the
        // header's viewport, which is why that viewport does the mapping to the screen.
        const QRect place(
            header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column), header->height());
        return {header->viewport()->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }

private:
    int m_column;
};

/// An item of a list or a cell of a grid. It has the focus only while its view has it.
class Cell : public Element, public QAccessibleTableCellInterface
{
public:
    Cell(QAbstractItemView *view, const QPersistentModelIndex &index, QAccessible::Role role)
        : Element(view)
        , m_index(index)
        , m_role(role)
    {}

    // The view may be destroyed, or the row removed, while a client still holds this interface;
    // either one makes it invalid.
    bool isValid() const override { return m_owner && m_index.isValid(); }
    /// A grid's cell is called by the head of its row and of its column, then its value: what the eye reads beside the
    /// caret.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return m_index.data().toString();
        if (kind != QAccessible::Name)
            return {};
        QStringList parts;
        // A list's item is called by its text alone; only a grid's cell has heads to put before
        // it.
        if (m_role == QAccessible::Cell)
            parts << cellHeading(view(), m_index);
        // An amount of nothing may show as its decimal sign alone, which is no value to be read.
        static const QRegularExpression something(R"([\w])");
        if (const QString value = m_index.data().toString(); value.contains(something))
            parts << value;
        // Empty parts would leave stray commas. With label `Docenti`, head `Ore` and value `12`,
        // the name is "Docenti, Ore, 12"; without a label it is "Ore, 12".
        parts.removeAll(QString());
        return spoken(parts.join(", "));
    }
    QRect rect() const override
    {
        const QRect place = view()->visualRect(m_index);
        return {view()->viewport()->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QAbstractItemView *owner = view();
        // A cell scrolled out of the viewport is still described, but as invisible.
        if (!owner->viewport()->rect().intersects(owner->visualRect(m_index)))
            state.invisible = true;
        const Qt::ItemFlags flags = m_index.flags();
        // A view that takes no focus, such as a grid of figures that are only read, has no cell that does.
        state.focusable = owner->focusPolicy() != Qt::NoFocus;
        // Both conditions are needed: the view keeps its current cell after the focus has gone
        // elsewhere.
        state.focused = owner->hasFocus() && owner->currentIndex() == m_index;
        state.selectable = owner->selectionMode() != QAbstractItemView::NoSelection;
        state.selected = isSelected();
        if (m_role == QAccessible::Cell) {
            state.editable = flags.testFlag(Qt::ItemIsEditable);
            state.readOnly = !state.editable;
        }
        if (!flags.testFlag(Qt::ItemIsEnabled))
            state.disabled = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the table cell interface is a second base class, whose
        // address within the object differs from that of the first.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return view()->selectionModel()->isSelected(m_index); }
    // This and rowHeaderCells() are defined after ItemView, whose complete type they need.
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_index.column(); }
    int rowIndex() const override { return m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(m_owner.data()); }

    // Persistent, so that it follows its cell when rows are inserted or moved, and turns invalid
    // when the cell is removed.
    QPersistentModelIndex m_index;
    QAccessible::Role m_role;
};

/// A list or a grid: the heads of its columns, then its cells row by row, as the view counts them in its own events.
class ItemView : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    ItemView(QAbstractItemView *view, QAccessible::Role role)
        : QAccessibleWidget(view, role)
    {}

    /// Qt tells of the view itself as it takes the keys, but what has them is its current cell, told just after.
    bool isValid() const override { return !m_arriving && QAccessibleWidget::isValid(); }
    void setArriving(bool arriving) { m_arriving = arriving; }
    bool isArriving() const { return m_arriving; }

    QAccessibleInterface *part(int index) const
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Numbers below headCount() are column heads, the rest cells row by row. With 3 columns
        // and a visible header, part 7 is cell number 4, at row 1, column 1. The division is never
        // by zero: with no columns childCount() is 0, and the check above has already returned.
        return m_parts.at(index, [&]() -> QAccessibleInterface * {
            const int heads = headCount();
            if (index < heads)
                return new ColumnHead(view(), index);
            const int columns = columnCount();
            const QModelIndex cell = view()->model()->index((index - heads) / columns, (index - heads) % columns);
            return new Cell(view(), cell, role() == QAccessible::List ? QAccessible::ListItem : QAccessible::Cell);
        });
    }

    int childCount() const override { return headCount() + rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override { return part(index); }
    // Knows only the parts already made; for any other interface it gives -1. A caller that wants
    // a cell's number must therefore obtain the cell first.
    int indexOfChild(const QAccessibleInterface *child) const override { return m_parts.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // indexAt() expects viewport coordinates, so the screen point is mapped first; a point
        // over no cell gives null.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // The column is checked here because one too large would silently land in the next row:
        // with 3 columns, row 0, column 3 has the number of row 1, column 0. A row too large is
        // stopped by the range check in part().
        return row >= 0 && column >= 0 && column < columnCount() ? part(headCount() + row * columnCount() + column)
                                                                 : nullptr;
    }
    int selectedCellCount() const override { return int(view()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
            cells << cellAt(index.row(), index.column());
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return view()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override { return lineLabel(view(), row); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return view()->model()->columnCount(view()->rootIndex()); }
    int rowCount() const override { return view()->model()->rowCount(view()->rootIndex()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex &index : view()->selectionModel()->selectedColumns())
            columns << index.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex &index : view()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override { return view()->selectionModel()->isRowSelected(row); }
    // Selection is reported but not changed from here: this and the three methods below refuse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells are made anew as they are asked for.
    void modelChange(QAccessibleTableModelChangeEvent *) override { m_parts.forget(); }

    int headCount() const
    {
        const auto *table = qobject_cast<const QTableView *>(view());
        // Child numbers start from this count, so part(), cellAt() and the header lookups in Cell
        // must agree on it. A hidden header counts for nothing, and the first cell is then part 0.
        return table && !table->horizontalHeader()->isHidden() ? columnCount() : 0;
    }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }

    // Mutable because const queries create the parts. They are kept by number, and a number can
    // mean another cell once rows or columns change, hence the forgetting in modelChange().
    mutable Elements m_parts;
    // True from tellOnceFocused() until the focus has been reported. The description is invalid
    // for that time, so whatever sets this must make sure that it is cleared again.
    bool m_arriving = false;
};

QList<QAccessibleInterface *> Cell::columnHeaderCells() const
{
    const auto *table = dynamic_cast<const ItemView *>(parent());
    if (!table || table->headCount() == 0)
        return {};
    // Heads come first in the numbering, so a column's number is also that of its head.
    return {table->part(m_index.column())};
}

QList<QAccessibleInterface *> Cell::rowHeaderCells() const
{
    const auto *table = dynamic_cast<const ItemView *>(parent());
    // The label cell is not its own header, and a line without a label has none to offer.
    if (!table || m_index.column() == 0 || table->rowDescription(m_index.row()).isEmpty())
        return {};
    // The label is the line's first cell: with 3 heads and 3 columns, that of row 2 is part 3 + 2
    // * 3 = 9.
    return {table->part(table->headCount() + m_index.row() * table->columnCount())};
}

} // namespace

QString cellHeading(const QAbstractItemView *view, const QModelIndex &index)
{
    // A line's own label is read as it is.
    const QString line = lineLabel(view, index.row());
    // The label is the cell's own value here; as a heading too, it would be read twice.
    if (index.column() == 0 && !line.isEmpty())
        return {};
    QStringList parts = {line, view->model()->headerData(index.column(), Qt::Horizontal).toString()};
    parts.removeAll(QString());
    return spoken(parts.join(", "));
}

QAccessibleInterface *describeItemView(QObject *object)
{
    if (auto *grid = qobject_cast<Grid *>(object))
        return new ItemView(grid, QAccessible::Table);
    if (auto *list = qobject_cast<ListBox *>(object))
        return new ItemView(list, QAccessible::List);
    // Null lets describe() go on to try the other kinds of control.
    return nullptr;
}

void tellCurrentCell(QAbstractItemView *view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    // Cleared before the event is sent, so that the view is valid again, and so that the call
    // queued by tellOnceFocused() sees that the cell has been told and does not repeat it.
    if (auto *items = dynamic_cast<ItemView *>(table))
        items->setArriving(false);
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // The event names the view and the number of its child. indexOfChild() finds that number
    // because cellAt() has just made the cell.
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

void tellOnceFocused(QAbstractItemView *view)
{
    auto *table = dynamic_cast<ItemView *>(QAccessible::queryAccessibleInterface(view));
    if (!QAccessible::isActive() || !table)
        return;
    // From here on Qt's own report of the view finds an invalid description; the queued call
    // undoes this.
    table->setArriving(true);
    // Queued so that it runs after the present focus handling is over, when the current cell is
    // settled. The view may be gone by then, hence the QPointer, and its description is looked up
    // afresh.
    QMetaObject::invokeMethod(
        view,
        [view = QPointer(view)] {
            auto *table = view ? dynamic_cast<ItemView *>(QAccessible::queryAccessibleInterface(view)) : nullptr;
            // A click that moved to another cell has told of it already.
            if (!table || !table->isArriving())
                return;
            // Cleared before the focus is checked: if the focus has already moved on, nothing is
            // reported, but the view must not stay invalid.
            table->setArriving(false);
            if (!view->hasFocus())
                return;
            if (view->currentIndex().isValid()) {
                tellCurrentCell(view);
            } else {
                // With no current cell, as in an empty list, the view itself is what has the
                // focus.
                QAccessibleEvent event(view, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

} // namespace velmora::accessible
