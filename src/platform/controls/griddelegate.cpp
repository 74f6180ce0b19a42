#include "platform/controls/griddelegate.h"

#include "platform/controls/gridmodel.h"
#include "platform/controls/textbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace velmora {

GridDelegate::GridDelegate(const GridModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    // The current cell is marked only in the grid that takes the typing.
    if (!option.widget->hasFocus())
        cell.state.setFlag(QStyle::State_Selected, false);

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
    auto *list = new QComboBox(parent);
    list->addItems(column.choices);
    list->setMaxVisibleItems(list->count());
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0));
    connect(list, &QComboBox::activated, this, &GridDelegate::commitChoice);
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

    emit commitData(static_cast<QWidget *>(editor));
    emit closeEditor(static_cast<QWidget *>(editor));
    if (tab)
        emit tabbed(key == Qt::Key_Tab && !static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void GridDelegate::commitChoice()
{
    emit commitData(static_cast<QWidget *>(sender()));
}

} // namespace velmora
