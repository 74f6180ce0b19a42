/*
 * An application-wide filter climbs from the focused control to the nearest tab widget and turns
 * it to the next tab that is enabled and visible. Without a tab widget the key goes on to its
 * receiver; with one it is consumed even if no tab turns.
 */
#include "platform/controls/tabkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace velmora {

namespace {

/// The innermost tab widget that holds the control, within its window.
QTabWidget *tabsAround(QWidget *control)
{
    for (QWidget *widget = control; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            return tabs;
    }
    return nullptr;
}

void turn(QTabWidget *tabs, int step)
{
    QTabBar *bar = tabs->tabBar();
    if (!bar->isEnabled())
        return;
    bar->setFocus(Qt::TabFocusReason);
    // The control just left may have taken the focus back, and then its page must stay.
    if (!bar->hasFocus())
        return;
    const int count = tabs->count();
    for (int index = tabs->currentIndex(), passed = 1; passed < count; ++passed) {
        // Adding count avoids a negative remainder: from tab 0 of 4, step -1 gives (0 - 1 + 4) % 4
        // = 3.
        index = (index + step + count) % count;
        if (bar->isTabEnabled(index) && bar->isTabVisible(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

class TabKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // The filter sees every object's events, so other receivers of the same press are passed
        // over.
        if (event->type() != QEvent::KeyPress || receiver != QApplication::focusWidget())
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool pageKey = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
        if (!pageKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        QTabWidget *tabs = tabsAround(static_cast<QWidget *>(receiver));
        if (!tabs)
            return false;
        turn(tabs, key->key() == Qt::Key_PageDown ? 1 : -1);
        return true;
    }
};

} // namespace

void turnTabsByCtrlPageKeys()
{
    qApp->installEventFilter(new TabKeys(qApp));
}

} // namespace velmora
