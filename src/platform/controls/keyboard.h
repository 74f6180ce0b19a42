#pragma once

class QFocusEvent;
class QWidget;

namespace velmora {

/// Whether the keys may go to this control of that window or page: it is on show there, enabled and takes the focus.
bool takesKeys(const QWidget *control, const QWidget *within);

/// The first control within that Tab would reach, or null when there is none on show.
QWidget *firstControl(QWidget *within);

/// Whether the keys leave a control only for a while, for a menu, a dialog or another program: the user has not left
/// it.
bool isLent(const QFocusEvent *event);

} // namespace velmora
