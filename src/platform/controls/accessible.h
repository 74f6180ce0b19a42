#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace velmora {

/// Gives assistive technology what Qt's own descriptions of some controls leave out or get wrong: a list, a grid or a
/// drop-down list is called by its accessible name, not by its value; a grid's cell says whether it takes typing; and
/// only the control with the keyboard focus says that it has it, not the current cell of a grid or a list elsewhere,
/// nor the current tab of a tab bar, nor a container whose focus proxy has it, such as a tab widget whose bar has it,
/// nor the frame of the window in front. Once, after the QApplication is made.
void tellAssistiveTechnology();

/// Describes the widget to assistive technology by this role, rather than as a plain container: a view of a printed
/// page as a document. Before it is first described.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

/// A label's text as a screen reader is to say it in a name: on one line, without the dots that lead the eye to a box.
QString spoken(const QString &text);

} // namespace velmora
