#include "platform/controls/heldkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velmora {

namespace {

bool pressesButtons(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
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
        if (!key->isAutoRepeat() || !pressesButtons(key->key()) || !widget)
            return false;

        // A question that a held key brought up must wait for a press of its own.
        const bool inDialog = qobject_cast<const QDialog *>(widget->window()) != nullptr;
        return qobject_cast<const QAbstractButton *>(widget) || (inDialog && !isMultiLineEditor(widget));
    }
};

} // namespace

void keepHeldKeysToOnePress()
{
    qApp->installEventFilter(new HeldKeyGuard(qApp));
}

} // namespace velmora
