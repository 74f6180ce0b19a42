#include "platform/controls/heldkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velmora {

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isMultiLineEditor(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
            return !text->isReadOnly();
        if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
            return !rich->isReadOnly();
    }
    return false;
}

/// Where Space types a blank.
bool takesText(const QWidget *widget)
{
    const auto *line = qobject_cast<const QLineEdit *>(widget);
    return (line && !line->isReadOnly()) || isMultiLineEditor(widget);
}

class HeldKeyGuard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool enter = isEnter(key->key());
        if (!key->isAutoRepeat() || !(enter || key->key() == Qt::Key_Space) || !widget)
            return false;
        if (qobject_cast<const QAbstractButton *>(widget))
            return true;

        // A question that a held key brought up must wait for a press of its own. Enter in a box of a dialog presses
        // its default button; Space only types.
        const bool inDialog = qobject_cast<const QDialog *>(widget->window()) != nullptr;
        return inDialog && (enter ? !isMultiLineEditor(widget) : !takesText(widget));
    }
};

} // namespace

void keepHeldKeysToOnePress()
{
    qApp->installEventFilter(new HeldKeyGuard(qApp));
}

} // namespace velmora
