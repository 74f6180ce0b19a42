#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace velmora {

/// A tab bar whose current tab tells assistive technology that it has the focus only while the bar has it.
class TabBar : public QTabBar
{
    Q_OBJECT
};

/// Tabs across the top, on such a bar.
class Tabs : public QTabWidget
{
    Q_OBJECT

public:
    Tabs() { setTabBar(new TabBar); }
};

/// Tabs listed down the left side with level captions, for more of them than fit across a window.
class SideTabs : public QTabWidget
{
    Q_OBJECT

public:
    SideTabs();
};

} // namespace velmora
