#pragma once

#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace velmora::test {

/// What a screen reader is told of the controls in a window, read through Qt's accessibility layer.
///
/// Each control on show that takes the keyboard, or that shows a value to be read (a read-only box), as
/// "objectName [role, states]: name"; a tab widget's bar as "objectName tabs".
QStringList heardControls(const QWidget *window);
/// Of those, the ones with no name, the ones whose name another one shares and the ones whose name reads out dots; or
/// that there are none at all.
QStringList namingFaultsOf(const QWidget *window);
/// Every accessible object under the window, cells and tabs included, that reports the focused state, but for the
/// control with the keyboard focus and the part of it that the keys work on (the current cell of a grid).
QStringList falselyFocusedIn(const QWidget *window);
/// The accessible name of a control.
QString nameOf(QWidget *control);

} // namespace velmora::test

namespace velmora::test {

/// Every focus event that Qt's accessibility layer sends while it lives, which is what a screen reader is told as the
/// user moves. Accessibility is switched on for as long, as a screen reader would.
class FocusEvents
{
public:
    FocusEvents();
    ~FocusEvents();
    Q_DISABLE_COPY_MOVE(FocusEvents)

    /// What was heard since the last call, each as "[role] name", or "[role] name (hidden)" for an object not on show.
    QStringList take();
    /// Fails unless exactly one event came since the last take, and it named what has the keys now: the control with
    /// the focus, or the current cell of a list or grid that has it, on show and by a name. Returns what was heard.
    QString expectOneForTheFocus();
};

} // namespace velmora::test
