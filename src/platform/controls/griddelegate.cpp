#include "platform/controls/griddelegate.h"

#include "platform/controls/accessibleviews.h"
#include "platform/controls/combobox.h"
#include "platform/controls/gridmodel.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/textbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

namespace velmora {

namespace {

bool isTab(const QEvent *event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent *>(event)->key() : 0;
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

/// Leaves to the grid the arrows that would take the caret out of the text.
class TextEditor : public TextBox
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool leftOut = event->matches(QKeySequence::MoveToPreviousChar) && cursorPosition() == 0;
        const bool rightOut = event->matches(QKeySequence::MoveToNextChar) && cursorPosition() == text().size();
        if ((leftOut || rightOut) && !hasSelectedText())
            event->ignore();
        else
            TextBox::keyPressEvent(event);
    }
};

/// Signals only what is picked from its open list. While it is closed, typing chooses the first item that starts with
/// the letters typed, and the arrows and the wheel are left to the grid.
class ChoiceEditor : public ComboBox
{
public:
    explicit ChoiceEditor(QWidget *parent)
        : ComboBox({}, parent)
    {
        view()->installEventFilter(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
        const QString letter = event->text();
        const QSignalBlocker closed(this);
        if (arrow && !event->modifiers().testFlag(Qt::AltModifier))
            event->ignore();
        else if (!letter.isEmpty() && letter.front().isPrint() && !(m_typed + letter).startsWith(' '))
            seek(letter);
        else
            QComboBox::keyPressEvent(event);
    }

    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    // Tab in the open list takes the marked item and goes on, as it does in the closed one.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!isTab(event))
            return false;
        setCurrentIndex(view()->currentIndex().row());
        hidePopup();
        QCoreApplication::sendEvent(this, event);
        return true;
    }

private:
    void seek(const QString &letter)
    {
        for (const QString &start : {m_typed + letter, letter}) {
            if (const int found = findText(start, Qt::MatchStartsWith); found >= 0) {
                m_typed = start;
                setCurrentIndex(found);
                return;
            }
        }
    }

    QString m_typed;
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

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const GridColumn &column = m_model->columns()[index.column()];
    const auto *view = static_cast<const QAbstractItemView *>(option.widget);
    if (column.choices.isEmpty()) {
        auto *box = new TextEditor;
        box->setParent(parent);
        box->setFrame(false);
        box->setAlignment(column.alignment | Qt::AlignVCenter);
        box->setAccessibleName(accessible::cellHeading(view, index));
        return box;
    }
    auto *list = new ChoiceEditor(parent);
    list->setAccessibleName(accessible::cellHeading(view, index));
    list->addItems(column.choices);
    list->setMaxVisibleItems(list->count());
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0));
    connect(list, &QComboBox::activated, this, &GridDelegate::finishChoice);
    return list;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        list->setCurrentIndex(list->findText(index.data().toString()));
        return;
    }
    auto *box = static_cast<TextBox *>(editor);
    if (!m_reopened) {
        box->setText(index.data().toString());
        return;
    }
    box->setText(*std::exchange(m_reopened, std::nullopt));
    box->selectAll();
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (const auto *list = qobject_cast<QComboBox *>(editor)) {
        if (list->currentIndex() >= 0)
            model->setData(index, list->currentText());
    } else {
        const QString typed = static_cast<TextBox *>(editor)->text();
        try {
            model->setData(index, typed);
        } catch (const std::exception &refusal) {
            emit refused(index, typed, QString::fromUtf8(refusal.what()));
        }
    }
}

// Qt would commit Enter only after the next events, and would open an editor on the cell that Tab reaches.
bool GridDelegate::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Lent to a menu, a dialog or another program: the cell stays open, as a box keeps its text, for whatever
        // the user does next to end it.
        if (isLent(static_cast<QFocusEvent *>(event)))
            return false;
        const QScopedValueRollback clickedAway(
            m_clickedAway, static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason);
        return QStyledItemDelegate::eventFilter(editor, event);
    }
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    const bool tab = isTab(event);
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
