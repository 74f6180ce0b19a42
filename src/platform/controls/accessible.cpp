#include "platform/controls/accessible.h"

#include "platform/controls/combobox.h"
#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/controls/sidetabs.h"
#include "platform/controls/workspace.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

namespace velmora {

namespace {

/// A part of a control that is no widget of its own: a cell, a column's head, a tab.
class Element : public QAccessibleInterface
{
public:
    explicit Element(QWidget *owner)
        : m_owner(owner)
    {}

    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<QWidget> m_owner;
};

/// The interfaces of a control's parts, made as they are asked for and forgotten together.
class Elements
{
public:
    Elements() = default;
    ~Elements() { forget(); }
    Q_DISABLE_COPY_MOVE(Elements)

    template <typename Make>
    QAccessibleInterface *at(int index, const Make &make)
    {
        if (!m_ids.contains(index))
            m_ids.insert(index, QAccessible::registerAccessibleInterface(make()));
        return QAccessible::accessibleInterface(m_ids.value(index));
    }
    int indexOf(const QAccessibleInterface *part) const
    {
        for (auto known = m_ids.cbegin(); known != m_ids.cend(); ++known) {
            if (QAccessible::accessibleInterface(known.value()) == part)
                return known.key();
        }
        return -1;
    }
    void forget()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }

private:
    QHash<int, QAccessible::Id> m_ids;
};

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
        return kind == QAccessible::Name ? view->model()->headerData(m_column, Qt::Horizontal).toString() : QString();
    }
    QRect rect() const override
    {
        const auto *table = qobject_cast<const QTableView *>(m_owner.data());
        if (!table)
            return {};
        const QHeaderView *header = table->horizontalHeader();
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

    bool isValid() const override { return m_owner && m_index.isValid(); }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name || kind == QAccessible::Value ? m_index.data().toString() : QString();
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
        if (!owner->viewport()->rect().intersects(owner->visualRect(m_index)))
            state.invisible = true;
        const Qt::ItemFlags flags = m_index.flags();
        state.focusable = true;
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
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return view()->selectionModel()->isSelected(m_index); }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_index.column(); }
    int rowIndex() const override { return m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(m_owner.data()); }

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

    QAccessibleInterface *part(int index) const
    {
        if (index < 0 || index >= childCount())
            return nullptr;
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
    int indexOfChild(const QAccessibleInterface *child) const override { return m_parts.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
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
    /// A grid of fixed lines heads each with a text that takes no typing, in its first column.
    QString rowDescription(int row) const override
    {
        const QModelIndex head = view()->model()->index(row, 0, view()->rootIndex());
        return view()->model()->columnCount(view()->rootIndex()) > 1 && !head.flags().testFlag(Qt::ItemIsEditable)
            ? head.data().toString()
            : QString();
    }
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
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells are made anew as they are asked for.
    void modelChange(QAccessibleTableModelChangeEvent *) override { m_parts.forget(); }

    int headCount() const
    {
        const auto *table = qobject_cast<const QTableView *>(view());
        return table && !table->horizontalHeader()->isHidden() ? columnCount() : 0;
    }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }

    mutable Elements m_parts;
};

QList<QAccessibleInterface *> Cell::columnHeaderCells() const
{
    const auto *table = dynamic_cast<const ItemView *>(parent());
    if (!table || table->headCount() == 0)
        return {};
    return {table->part(m_index.column())};
}

QList<QAccessibleInterface *> Cell::rowHeaderCells() const
{
    const auto *table = dynamic_cast<const ItemView *>(parent());
    if (!table || m_index.column() == 0 || table->rowDescription(m_index.row()).isEmpty())
        return {};
    return {table->cellAt(m_index.row(), 0)};
}

/// A drop-down list, called by its accessible name or its label, whose value is its text.
class DropDown : public QAccessibleWidget
{
public:
    explicit DropDown(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        QLineEdit *typing = index == 1 ? list()->lineEdit() : nullptr;
        if (!typing)
            return nullptr;
        // The box that takes the typing is the list's own: it has the list's name.
        if (const QString name = text(QAccessible::Name); typing->accessibleName() != name)
            typing->setAccessibleName(name);
        return QAccessible::queryAccessibleInterface(typing);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

/// A tab: chosen while it is the current one, focused only while its bar has the focus too.
class Tab : public Element
{
public:
    Tab(QTabBar *bar, int index)
        : Element(bar)
        , m_index(index)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return bar()->tabText(m_index).remove('&');
        return kind == QAccessible::Description ? bar()->tabToolTip(m_index) : QString();
    }
    QRect rect() const override
    {
        const QRect place = bar()->tabRect(m_index);
        return {bar()->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QTabBar *owner = bar();
        const bool current = owner->currentIndex() == m_index;
        state.selectable = true;
        state.selected = current;
        state.focusable = owner->focusPolicy() != Qt::NoFocus;
        state.focused = current && owner->hasFocus();
        state.disabled = !owner->isTabEnabled(m_index);
        state.invisible = !owner->isVisible() || !owner->isTabVisible(m_index);
        return state;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(m_owner.data()); }

    int m_index;
};

class TabList : public QAccessibleWidget
{
public:
    explicit TabList(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {}

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_tabs.at(index, [&] { return new Tab(bar(), index); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_tabs.indexOf(child); }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    mutable Elements m_tabs;
};

/// The frame of a child window, called by the window's title. It holds the focus, rather than has it.
class WindowFrame : public QAccessibleWidget
{
public:
    explicit WindowFrame(QWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Window)
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        state.active = widget()->isAncestorOf(QApplication::focusWidget());
        return state;
    }
};

QAccessibleInterface *describe(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<Grid *>(object))
        return new ItemView(grid, QAccessible::Table);
    if (auto *list = qobject_cast<ListBox *>(object))
        return new ItemView(list, QAccessible::List);
    if (auto *dropDown = qobject_cast<ComboBox *>(object))
        return new DropDown(dropDown);
    if (auto *bar = qobject_cast<TabBar *>(object))
        return new TabList(bar);
    if (auto *frame = qobject_cast<ChildFrame *>(object))
        return new WindowFrame(frame);
    return nullptr;
}

} // namespace

void tellAssistiveTechnology()
{
    QAccessible::installFactory(&describe);
}

} // namespace velmora
