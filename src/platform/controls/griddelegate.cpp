#include "platform/controls/griddelegate.h"

#include "platform/controls/gridmodel.h"
#include "platform/controls/textbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace velmora {

namespace {

/// Signals only what is picked from its open list. While it is closed the arrows are left to the grid.
class ChoiceEditor : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
        if (arrow && !event->modifiers().testFlag(Qt::AltModifier)) {
            event->ignore();
            return;
        }
        const QSignalBlocker typing(this);
        QComboBox::keyPressEvent(event);
    }
};

} // namespace

GridDelegate::GridDelegate(const GridModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    // The current cell is marked only in the grid that takes the typing.
    cell.state.setFlag(QStyle::State_Selected, option.state.testFlag(QStyle::State_HasFocus));

    if (!m_model->columns()[index.column()].choices.isEmpty()) {
        const int size = option.fontMetrics.height() * 2 / 3;
        cell.rect.setRight(option.rect.right() - size - 4);
        QStyleOption arrow = option;
        arrow.rect = QRect(cell.rect.right() + 2, option.rect.center().y() - size / 2, size, size);
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const GridColumn &column = m_model->columns()[index.column()];
    if (column.choices.isEmpty()) {
        auto *box = new TextBox;
        box->setParent(parent);
        box->setFrame(false);
        box->setAlignment(column.alignment | Qt::AlignVCenter);
        return box;
    }
    auto *list = new ChoiceEditor(parent);
    list->addItems(column.choices);
    list->setMaxVisibleItems(list->count());
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0));
    connect(list, &QComboBox::activated, this, &GridDelegate::finishChoice);
    return list;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor))
        list->setCurrentIndex(list->findText(index.data().toString()));
    else
        static_cast<TextBox *>(editor)->setText(index.data().toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (const auto *list = qobject_cast<QComboBox *>(editor)) {
        if (list->currentIndex() >= 0)
            model->setData(index, list->currentText());
    } else {
        model->setData(index, static_cast<TextBox *>(editor)->text());
    }
}

// Qt would commit Enter only after the next events, and would open an editor on the cell that Tab reaches.
bool GridDelegate::eventFilter(QObject *editor, QEvent *event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!tab && key != Qt::Key_Return && key != Qt::Key_Enter)
        return QStyledItemDelegate::eventFilter(editor, event);

    finish(static_cast<QWidget *>(editor));
    if (tab)
        emit tabbed(key == Qt::Key_Tab && !static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void GridDelegate::finish(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor);
}

void GridDelegate::finishChoice()
{
    finish(static_cast<QWidget *>(sender()));
}

} // namespace velmora
