/*
 * Judges from widget state alone where the keys may go and whether their loss is temporary.
 */
#include "platform/controls/keyboard.h"

#include <QFocusEvent>
#include <QWidget>

namespace velmora {

bool takesKeys(const QWidget *control, const QWidget *within)
{
    // isVisibleTo asks about showing relative to within, so a page that is itself still hidden can
    // be searched.
    return within->isAncestorOf(control) && control->isVisibleTo(within) && control->isEnabled()
        && control->focusPolicy() != Qt::NoFocus;
}

QWidget *firstControl(QWidget *within)
{
    // The focus chain is a ring, so meeting within again ends the search.
    for (QWidget *control = within->nextInFocusChain(); control != within; control = control->nextInFocusChain()) {
        // A proxy's target comes in the chain of its own.
        if (takesKeys(control, within) && !control->focusProxy() && (control->focusPolicy() & Qt::TabFocus) != 0)
            return control;
    }
    return nullptr;
}

bool isLent(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace velmora
