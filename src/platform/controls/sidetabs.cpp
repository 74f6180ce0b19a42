/*
 * Lists tabs in a column with level captions, where Qt's own West bar would turn them on their
 * side. SideTabs installs the bar, which measures and paints each tab itself and adds Up and Down
 * to the inherited keys.
 */
#include "platform/controls/sidetabs.h"

#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace velmora {

namespace {

constexpr int padding = 7;

class SideTabBar : public TabBar
{
protected:
    QSize tabSizeHint(int index) const override
    {
        // The selected tab's shape stands out by a few pixels, which would bring the edge up to its text.
        const int shift = style()->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, nullptr, this) + 4;
        // A caption of 60 by 15 with a shift of 2 + 4 gives a tab of 80 by 29.
        return fontMetrics().size(Qt::TextSingleLine, tabText(index)) + QSize(2 * padding + shift, 2 * padding);
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            QStyleOptionTab tab;
            initStyleOption(&tab, index);
            // Only the shape is left to the style, since its label would be drawn rotated.
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            painter.drawItemText(tab.rect.adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                isEnabled(), tab.text, QPalette::WindowText);
            if (tab.state.testFlag(QStyle::State_HasFocus)) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = tab.rect.adjusted(3, 3, -3, -3);
                painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
            }
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // At either end the index becomes -1 or count(), which setCurrentIndex ignores, so these
        // keys do not go round.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            setCurrentIndex(currentIndex() + (event->key() == Qt::Key_Up ? -1 : 1));
        else
            TabBar::keyPressEvent(event);
    }
};

} // namespace

SideTabs::SideTabs()
{
    setTabBar(new SideTabBar);
    setTabPosition(West);
}

} // namespace velmora
