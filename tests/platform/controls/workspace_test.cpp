#include "platform/controls/grid.h"
#include "platform/controls/prompts.h"
#include "platform/controls/workspace.h"
#include "platform/system/error.h"
#include "support/velmoratest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QVBoxLayout>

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

/// Two pages as a section has them, the first one hidden: a check box on that, two boxes and a grid on the other.
class Desk : public ChildWindow
{
public:
    Desk()
    {
        auto *hiddenPage = new QWidget(this);
        auto *shownPage = new QWidget(this);
        (new QVBoxLayout(hiddenPage))->addWidget(named<QCheckBox>("hidden"));
        auto *controls = new QVBoxLayout(shownPage);
        controls->addWidget(named<QLineEdit>("first"));
        const auto digits = [](const QString &text) {
            if (!QRegularExpression("^\\d*$").match(text).hasMatch())
                throw Error("Solo cifre.");
            return text;
        };
        auto *grid = new Grid("grid", {{.header = "Text", .shownForm = digits}, {"More"}});
        grid->appendRow();
        controls->addWidget(grid);
        controls->addWidget(named<QLineEdit>("last"));
        auto *pages = new QVBoxLayout(this);
        pages->addWidget(hiddenPage);
        pages->addWidget(shownPage);
        hiddenPage->hide();
    }

private:
    template <typename Control>
    static Control *named(const char *name)
    {
        auto *control = new Control;
        control->setObjectName(name);
        return control;
    }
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

// Straight from the old window to the new one: the window behind does not come forward in between. One whose save
// failed stays if the user chooses to keep it.
TEST_F(ChildWindows, AWindowOpensAfreshOverItself)
{
    events();
    const QMdiSubWindow *before = frameOf("B");
    m_workspace.reopen("B");
    EXPECT_EQ(events(), "unload B, load B, activate B");
    EXPECT_EQ(currentWindow(), "B");
    EXPECT_NE(frameOf("B"), before);
    EXPECT_EQ(m_workspace.activeSubWindow(), frameOf("B"));

    m_failing = "unload B";
    before = frameOf("B");
    expectMessage("guasto", QMessageBox::No);
    m_workspace.reopen("B");
    EXPECT_EQ(events(), "unload B");
    EXPECT_EQ(frameOf("B"), before);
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

// Never to a control that is hidden or disabled, where a key would change what nobody sees.
TEST_F(ChildWindows, AWindowThatComesBackGivesTheKeysToTheControlThatHadThemOrElseToTheFirstOnShow)
{
    m_workspace.define("D", [] { return new Desk; });
    m_workspace.open("D");
    EXPECT_EQ(focusedControl(), "first");
    const auto behind = [this] { return m_workspace.findChild<QWidget *>("D"); };

    const struct
    {
        const char *way;
        std::function<void()> away, back;
    } switches[] = {
        {"Ctrl+Tab", [this] { press(Qt::Key_Tab, Qt::ControlModifier); },
            [this] { press(Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+F6", [this] { press(Qt::Key_F6, Qt::ControlModifier); },
            [this] { press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"menu", [this] { m_workspace.open("B"); }, [this] { m_workspace.open("D"); }},
    };
    for (const auto &[way, away, back] : switches) {
        SCOPED_TRACE(way);
        clickCell("grid", 0, 1);
        type("x");
        away();
        EXPECT_EQ(currentWindow(), "B");
        back();
        EXPECT_EQ(focusedControl(), "grid") << "its cell editor has closed";
        EXPECT_EQ(cells("grid").first(), "|x");

        click("last");
        away();
        back();
        EXPECT_EQ(focusedControl(), "last");

        away();
        behind()->findChild<QWidget *>("last")->setEnabled(false);
        back();
        EXPECT_EQ(focusedControl(), "first");
        away();
        behind()->findChild<QWidget *>("first")->hide();
        back();
        EXPECT_EQ(focusedControl(), "grid");
        find("first")->show();
        find("last")->setEnabled(true);
    }

    // A click into a window behind is the user's own choice of a place.
    for (const char *name : {"B", "D"}) {
        frameOf(name)->showNormal();
        frameOf(name)->setGeometry(std::string_view(name) == "B" ? 300 : 0, 0, 300, 300);
    }
    m_workspace.open("B");
    click(behind()->findChild<QWidget *>("last"));
    EXPECT_EQ(currentWindow(), "D");
    EXPECT_EQ(focusedControl(), "last");
}

// The keys stay where the entry is to be mended, and the user is told once.
TEST_F(ChildWindows, ACellThatRefusesItsEntryKeepsItsWindowInFrontWhicheverWayTheUserTurns)
{
    m_workspace.define("D", [] { return new Desk; });
    m_workspace.open("D");
    for (const char *name : {"B", "D"}) {
        frameOf(name)->showNormal();
        frameOf(name)->setGeometry(std::string_view(name) == "B" ? 300 : 0, 0, 300, 300);
    }
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Ctrl+F6", [this] { press(Qt::Key_F6, Qt::ControlModifier); }},
        {"click behind", [this] { click(m_workspace.findChild<QWidget *>("B")); }},
    };
    for (const auto &[way, turn] : ways) {
        SCOPED_TRACE(way);
        clickCell("grid", 0, 0);
        type("12a");
        expectMessage("Text\nSolo cifre.");
        turn();
        EXPECT_EQ(currentWindow(), "D");
        const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_EQ(editor ? editor->selectedText() : QString(), "12a");
        type("12\n");
        EXPECT_EQ(cells("grid").first(), "12|");
    }
}

} // namespace
} // namespace velmora::test
