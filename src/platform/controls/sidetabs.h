#pragma once

#include <QTabWidget>

namespace velmora {

/// Tabs listed down the left side with level captions, for more of them than fit across a window.
class SideTabs : public QTabWidget
{
    Q_OBJECT

public:
    SideTabs();
};

} // namespace velmora
