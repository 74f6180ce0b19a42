#include "platform/controls/prompts.h"
#include "platform/controls/workspace.h"
#include "platform/system/error.h"
#include "support/velmoratest.h"

#include <QMdiSubWindow>

namespace velmora::test {
namespace {

/// Notes its events, and fails in the one that it is told to.
class Witness : public ChildWindow
{
public:
    Witness(QStringList &log, const QString &failing)
        : m_log(log)
        , m_failing(failing)
    {}

    void load() override { note("load"); }
    void activate() override { note("activate"); }
    void deactivate() override { note("deactivate"); }
    void unload() override { note("unload"); }

private:
    void note(const QString &event)
    {
        m_log << event + ' ' + objectName();
        if (m_log.last() == m_failing)
            throw Error("guasto");
    }

    QStringList &m_log;
    const QString &m_failing;
};

class ChildWindows : public VelmoraTest
{
protected:
    ChildWindows()
    {
        for (const char *name : {"A", "B", "C"})
            m_workspace.define(name, [this] { return new Witness(m_log, m_failing); });
        m_workspace.open("A");
        m_workspace.open("B");
    }

    QString events()
    {
        settle();
        return std::exchange(m_log, {}).join(", ");
    }

    QMdiSubWindow *frameOf(const char *name) const
    {
        return qobject_cast<QMdiSubWindow *>(m_workspace.findChild<ChildWindow *>(name)->parentWidget());
    }

    QStringList m_log;
    QString m_failing;
    Workspace &m_workspace = mainWindow().workspace();
};

TEST_F(ChildWindows, TheOldWindowSavesBeforeTheNewOneLoads)
{
    EXPECT_EQ(events(), "load A, activate A, deactivate A, load B, activate B");
    m_workspace.open("B");
    m_workspace.loadHidden("C");
    EXPECT_EQ(events(), "load C");

    frameOf("B")->close();
    EXPECT_EQ(events(), "unload B, activate A");
    EXPECT_TRUE(mainWindow().close());
    EXPECT_EQ(events(), "unload A, unload C");
}

TEST_F(ChildWindows, DialogsOtherApplicationsAndMinimisingAreNoEvents)
{
    events();
    expectMessage("ciao");
    prompts::inform(&m_workspace, "ciao");

    QWidget other;
    other.show();
    other.activateWindow();
    settle();
    mainWindow().showMinimized();
    settle();
    mainWindow().showNormal();
    mainWindow().activateWindow();
    EXPECT_EQ(events(), "");
    EXPECT_EQ(m_workspace.activeSubWindow(), frameOf("B"));
}

TEST_F(ChildWindows, TheUsersOwnSwitchIsFollowedUnlessTheSaveFails)
{
    events();
    m_workspace.setActiveSubWindow(frameOf("A"));
    EXPECT_EQ(events(), "deactivate B, activate A");

    m_failing = "deactivate A";
    expectMessage("guasto");
    m_workspace.setActiveSubWindow(frameOf("B"));
    EXPECT_EQ(events(), "deactivate A");
    EXPECT_EQ(m_workspace.activeSubWindow(), frameOf("A"));
}

TEST_F(ChildWindows, ClosingAsksBeforeItDiscardsWhatCouldNotBeSaved)
{
    m_failing = "unload B";
    expectMessage("guasto", QMessageBox::No);
    EXPECT_FALSE(mainWindow().close());
    EXPECT_EQ(currentWindow(), "B");
    expectMessage("guasto", QMessageBox::Yes);
    EXPECT_TRUE(mainWindow().close());
}

TEST_F(ChildWindows, AWindowThatFailedToLoadNeverSaves)
{
    events();
    m_failing = "load C";
    EXPECT_THROW(m_workspace.open("C"), Error);
    EXPECT_EQ(currentWindow(), "B");
    mainWindow().close();
    EXPECT_EQ(events(), "deactivate B, load C, unload A, unload B");
}

// As on the desktop where the program began: each press sends the window in front to the back.
TEST_F(ChildWindows, CtrlF6GoesRoundTheWindowsAndCtrlShiftF6Back)
{
    m_workspace.open("C");
    events();
    const auto next = [this] { press(Qt::Key_F6, Qt::ControlModifier); };
    const auto previous = [this] { press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); };
    next();
    EXPECT_EQ(events(), "deactivate C, activate B");
    next();
    EXPECT_EQ(events(), "deactivate B, activate A");
    next();
    EXPECT_EQ(events(), "deactivate A, activate C");
    previous();
    EXPECT_EQ(events(), "deactivate C, activate A");
    previous();
    EXPECT_EQ(events(), "deactivate A, activate B");
    EXPECT_EQ(m_workspace.activeSubWindow(), frameOf("B"));

    m_failing = "deactivate B";
    expectMessage("guasto");
    next();
    EXPECT_EQ(events(), "deactivate B");
    EXPECT_EQ(currentWindow(), "B");
    m_failing.clear();
    next();
    EXPECT_EQ(events(), "deactivate B, activate A");
}

} // namespace
} // namespace velmora::test
