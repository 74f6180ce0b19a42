#pragma once

class QWidget;

namespace velmora {

/// Whether the keys may go to this control of that window or page: it is on show there, enabled and takes the focus.
bool takesKeys(const QWidget *control, const QWidget *within);

/// The first control within that Tab would reach, or null when there is none on show.
QWidget *firstControl(QWidget *within);

} // namespace velmora
