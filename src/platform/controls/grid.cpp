#include "platform/controls/grid.h"

#include "platform/controls/accessibleviews.h"
#include "platform/controls/events.h"
#include "platform/controls/griddelegate.h"
#include "platform/controls/prompts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <utility>

namespace velmora {

Grid::Grid(const QString &name, QList<GridColumn> columns)
    : m_model(new GridModel(std::move(columns), this))
{
    setObjectName(name);
    setModel(m_model);
    auto *delegate = new GridDelegate(m_model, this);
    setItemDelegate(delegate);

    setSelectionMode(NoSelection); // the delegate marks the current cell
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // By whole rows, a grid scrolled to its end would jump as it grows, under the very click that commits the cell.
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);

    connect(m_model, &GridModel::edited, this, &Grid::cellEdited);
    connect(delegate, &GridDelegate::tabbed, this, &Grid::focusNextPrevChild);
    connect(delegate, &GridDelegate::refused, this, &Grid::noteRefusal);
    connect(this, &QTableView::clicked, this, &Grid::dropDown);
}

void Grid::refuse(int row, int column, const QString &typed, const QString &reason)
{
    noteRefusal(m_model->index(row, column), typed, reason);
}

// Told once the event is over: a cell is also committed in the middle of a click elsewhere, which a box would cut.
// A save that comes first tells it instead.
void Grid::noteRefusal(const QModelIndex &index, const QString &typed, const QString &reason)
{
    // One at a time: a cell that its window's refusal closes, or one committed meanwhile, lets its entry go.
    if (m_refusal || m_telling || !RefusalTurn::take(this))
        return;
    // The click is for the cell to be mended, as in a box, not for what it hit.
    if (static_cast<GridDelegate *>(itemDelegate())->clickedAway())
        swallowPress(this);
    // Named now, by its line where the line has a label and by its column: by the time the user is told, the grid may
    // hold other rows.
    const QString heading = accessible::cellHeading(this, index);
    m_refusal = {QPersistentModelIndex(index), typed, heading.isEmpty() ? reason : heading + '\n' + reason};
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto release = qScopeGuard([this] { RefusalTurn::release(this); });
            if (const std::optional<Refusal> refusal = std::exchange(m_refusal, std::nullopt)) {
                const QScopedValueRollback telling(m_telling, true);
                prompts::warn(this, refusal->description);
                reopen(*refusal);
            }
        },
        Qt::QueuedConnection);
}

void Grid::reopen(const Refusal &refusal)
{
    if (!refusal.cell.isValid() || !isVisible() || !isEnabled())
        return;
    const RefusalTurn turn(this);
    const QScopedValueRollback telling(m_telling, true);
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(refusal.cell);
    auto *delegate = static_cast<GridDelegate *>(itemDelegate());
    delegate->reopenWith(refusal.typed);
    edit(refusal.cell, AllEditTriggers, nullptr);
    // Taken by the editor that opened, if one could; never left for the next one, on another cell.
    delegate->reopenWith(std::nullopt);
}

void Grid::commitEditor()
{
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void Grid::finishEditing()
{
    commitEditor();
    if (const std::optional<Refusal> refusal = std::exchange(m_refusal, std::nullopt)) {
        RefusalTurn::release(this); // to whoever tells it
        throw EntryError(refusal->description, [grid = QPointer(this), refusal = *refusal] {
            if (grid)
                grid->reopen(refusal);
        });
    }
}

void Grid::finishEditingIn(const QWidget *window)
{
    for (Grid *grid : window->findChildren<Grid *>())
        grid->finishEditing();
}

void Grid::setBoldHeader()
{
    QFont bold = font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
}

void Grid::setMinimumRows(int rows)
{
    m_minimumRows = rows;
    updateGeometry();
}

QSize Grid::minimumSizeHint() const
{
    // Room for the scroll bar of a grid that outgrows its height, which would otherwise push a column out of sight.
    int width = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += widthNeeded(column);
    const int height = horizontalHeader()->sizeHint().height() + m_minimumRows * verticalHeader()->defaultSectionSize();
    return QSize(width, height) + QSize(2, 2) * frameWidth();
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Qt's own view would tell assistive technology of another cell.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    if (hasFocus() && !m_takingFocus)
        accessible::tellCurrentCell(this);
    if (current.isValid() && current.row() != previous.row())
        emit rowEntered(current.row());
}

bool Grid::focusNextPrevChild(bool forward)
{
    const QModelIndex current = currentIndex();
    if (hasFocus() && isVisible() && isEnabled() && current.isValid()) {
        const int step = forward ? 1 : -1;
        const QModelIndex next = nextEditable(current.row() * m_model->columnCount() + current.column() + step, step);
        // A grid that grows under the cursor would otherwise never let go.
        const bool pastEntries = next.row() > current.row() && isBlankFrom(current.row());
        if (next.isValid() && !pastEntries) {
            setCurrentIndex(next);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(forward);
}

// Shift+Tab comes back to what was entered: the last cell of the last row that holds anything, not the blank row
// offered below it.
void Grid::focusInEvent(QFocusEvent *event)
{
    // The cell with the keys is told of once they have come.
    const QScopedValueRollback taking(m_takingFocus, true);
    if (event->reason() == Qt::TabFocusReason) {
        setCurrentIndex(nextEditable(0, 1));
    } else if (event->reason() == Qt::BacktabFocusReason) {
        int row = rowCount() - 1;
        while (row > 0 && isBlankFrom(row))
            --row;
        setCurrentIndex(nextEditable((row + 1) * m_model->columnCount() - 1, -1));
    }
    QTableView::focusInEvent(event);
    accessible::tellOnceFocused(this);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool listKey = key == Qt::Key_F4 || (key == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    const QModelIndex cell = currentIndex();
    // Also where the cursor cannot move, or not yet: it is the commit that adds the next row.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        commitEditor();
    if (state() == EditingState || !cell.isValid()) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Delete)
        m_model->setData(cell, QString());
    else if ((enter || listKey) && hasChoices(cell))
        dropDown(cell);
    else if (enter)
        edit(cell, AllEditTriggers, nullptr);
    else if (event->matches(QKeySequence::Paste))
        edit(cell, AnyKeyPressed, event);
    else
        QTableView::keyPressEvent(event);
}

// Every column gets the room of its header, and what is left over brings them as near to their shares as it can.
void Grid::resizeEvent(QResizeEvent *event)
{
    const QList<GridColumn> &columns = m_model->columns();
    QList<int> flexible;
    int shares = 0;
    for (int column = 0; column < columns.size(); ++column) {
        flexible << column;
        shares += columns[column].width;
    }

    const auto need = [this](int column) { return widthNeeded(column); };
    std::ranges::sort(
        flexible, std::greater(), [&](int column) { return double(need(column)) / columns[column].width; });
    int room = viewport()->width();
    for (const int column : std::as_const(flexible)) {
        const int width = std::max(need(column), room * columns[column].width / shares);
        setColumnWidth(column, width);
        room -= width;
        shares -= columns[column].width;
    }
    QTableView::resizeEvent(event);
}

int Grid::widthNeeded(int column) const
{
    const QString &widest = m_model->columns()[column].widest;
    // A cell keeps a focus frame's margin and a pixel on either side of its text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int text = widest.isEmpty() ? 0 : fontMetrics().horizontalAdvance(widest + '0') + 2 * margin;
    return std::max(horizontalHeader()->sectionSizeHint(column), text);
}

/// Positions count the cells row by row.
QModelIndex Grid::nextEditable(int position, int step) const
{
    const int columns = m_model->columnCount();
    for (; position >= 0 && position < rowCount() * columns; position += step) {
        const QModelIndex index = m_model->index(position / columns, position % columns);
        if (index.flags().testFlag(Qt::ItemIsEditable))
            return index;
    }
    return {};
}

bool Grid::isBlankFrom(int row) const
{
    return std::all_of(rows().begin() + row, rows().end(),
        [](const QStringList &cells) { return std::ranges::all_of(cells, &QString::isEmpty); });
}

bool Grid::hasChoices(const QModelIndex &index) const
{
    return !m_model->columns()[index.column()].choices.isEmpty();
}

void Grid::dropDown(const QModelIndex &index)
{
    if (!hasChoices(index))
        return;
    edit(index, AllEditTriggers, nullptr);
    if (auto *list = qobject_cast<QComboBox *>(indexWidget(index)))
        list->showPopup();
}

} // namespace velmora
