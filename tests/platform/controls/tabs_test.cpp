#include "platform/controls/grid.h"
#include "platform/controls/sidetabs.h"
#include "platform/controls/textbox.h"
#include "support/velmoratest.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabBar>

namespace velmora::test {
namespace {

/// A strip of three tabs and side tabs of three, each page with a control of its own, in a window of their own.
class TabTurning : public VelmoraTest
{
protected:
    TabTurning()
    {
        addPage(strip, new TextBox("box"));
        addPage(strip, new Grid("grid", {{"Testo"}}));
        addPage(strip, new MemoBox("memo"));
        for (const char *name : {"side0", "side1", "side2"})
            addPage(side, new TextBox(name));
        strip->tabBar()->setObjectName("bar");
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(strip);
        layout->addWidget(side);
        find<Grid>("grid")->setRows({{"a"}});
        window.show();
        window.activateWindow();
        settle();
    }

    template <typename Control = QWidget>
    Control *find(const QString &name) const
    {
        return window.findChild<Control *>(name);
    }

    /// Puts the focus on a control, on the page of each tab widget that holds it.
    void focus(const QString &name, int stripPage, int sidePage)
    {
        strip->setCurrentIndex(stripPage);
        side->setCurrentIndex(sidePage);
        find(name)->setFocus(Qt::TabFocusReason);
        settle();
    }

    static void addPage(QTabWidget *tabs, QWidget *control)
    {
        auto *page = new QWidget;
        (new QHBoxLayout(page))->addWidget(control);
        tabs->addTab(page, QString("Scheda %1").arg(tabs->count()));
    }

    QWidget window;
    QTabWidget *strip = new QTabWidget;
    SideTabs *side = new SideTabs;
};

TEST_F(TabTurning, CtrlPageDownAndUpTurnTheTabsAroundTheFocusWhereverItIs)
{
    struct Case
    {
        const char *from;
        int stripPage, sidePage;
        Qt::Key key;
        int stripAfter, sideAfter;
    };
    for (const Case &turn : {
             Case{"box", 0, 0, Qt::Key_PageDown, 1, 0},
             Case{"grid", 1, 0, Qt::Key_PageDown, 2, 0},
             Case{"memo", 2, 0, Qt::Key_PageDown, 0, 0},
             Case{"box", 0, 0, Qt::Key_PageUp, 2, 0},
             Case{"bar", 1, 0, Qt::Key_PageUp, 0, 0},
             Case{"side0", 0, 0, Qt::Key_PageDown, 0, 1},
             Case{"side1", 0, 1, Qt::Key_PageUp, 0, 0},
             Case{"side0", 0, 0, Qt::Key_PageUp, 0, 2},
         }) {
        SCOPED_TRACE(testing::Message() << turn.from << (turn.key == Qt::Key_PageUp ? " up" : " down"));
        focus(turn.from, turn.stripPage, turn.sidePage);
        if (QTableView *grid = find<Grid>(turn.from))
            grid->setCurrentIndex(grid->model()->index(0, 0));
        press(turn.key, Qt::ControlModifier);
        EXPECT_EQ(strip->currentIndex(), turn.stripAfter);
        EXPECT_EQ(side->currentIndex(), turn.sideAfter);
        // On the bar, as after a click on the tab, and ready to turn on.
        QTabWidget *turned = turn.stripAfter != turn.stripPage ? strip : static_cast<QTabWidget *>(side);
        EXPECT_TRUE(turned->tabBar()->hasFocus());
    }
    EXPECT_EQ(find<Grid>("grid")->rows(), QList<QStringList>{{"a"}}) << "the grid left its cells alone";
}

TEST_F(TabTurning, NoTabTurnsFromABoxThatRefusesItsEntryOrWhenTheBarIsDisabled)
{
    bool valid = false;
    find<TextBox>("box")->setValidation([&valid] { return valid; });
    focus("box", 0, 0);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), find("box"));

    valid = true;
    strip->tabBar()->setEnabled(false);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), find("box"));
}

} // namespace
} // namespace velmora::test
