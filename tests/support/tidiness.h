#pragma once

#include <QStringList>

class QWidget;

namespace velmora::test {

/// What is wrong with the look of a window as it stands: a page that scrolls, a control without the room it needs.
QStringList flawsOf(const QWidget *window);

} // namespace velmora::test
