#include "platform/controls/wheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

namespace velmora {

namespace {

/// A control whose value the wheel turns.
bool turnsOnTheWheel(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object)
        || (qobject_cast<const QAbstractSlider *>(object) && !qobject_cast<const QScrollBar *>(object));
}

bool hasTheFocus(const QWidget *control)
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && turnsOnTheWheel(receiver)) {
            // Qt hands the focus to such a control before any filter sees the wheel.
            auto *control = static_cast<QWidget *>(receiver);
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
        } else if (event->type() == QEvent::Wheel && turnsOnTheWheel(receiver)
            && !hasTheFocus(static_cast<QWidget *>(receiver))) {
            event->ignore(); // on to the parent, which may scroll
            return true;
        }
        return false;
    }
};

} // namespace

void keepTheWheelToTheFocus()
{
    qApp->installEventFilter(new WheelGuard(qApp));
}

} // namespace velmora
