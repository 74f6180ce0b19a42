/*
 * Works the main window by menu and keyboard and checks which child window is current, in front
 * and holding the focus. Child windows are found in the workspace by object name, and each sits in
 * a QMdiSubWindow that serves as its frame. Modal dialogs are handled by a function given to
 * expectDialog before the command that opens them. Several tests rely on a page being saved when
 * it is left, and read the database after a switch or a restart.
 */
#include "archiviotest.h"
#include "platform/controls/workspace.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTextBrowser>

namespace velmora::test {
namespace {

class MainWindow : public ArchivioTest
{
protected:
    ChildWindow *child(const QString &name) const { return mainWindow().workspace().findChild<ChildWindow *>(name); }

    QMdiSubWindow *frameOf(const QString &name) const
    {
        // A QMdiSubWindow becomes the parent of the widget it shows, so the frame is one step up.
        // The child must be open already, as its pointer is used unchecked.
        return qobject_cast<QMdiSubWindow *>(child(name)->parentWidget());
    }

    /// The child window that holds a widget.
    static QString windowOf(QWidget *widget)
    {
        // Climbs from the widget to the nearest ChildWindow. A null widget, or one outside such a
        // window, gives an empty name, which matches no section.
        while (widget && !qobject_cast<ChildWindow *>(widget))
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }
    QString windowInFront() const
    {
        // Asks which widget is topmost at the middle of the workspace, so this tells the stacking
        // order, as long as the windows compared both cover that point.
        const QWidget *area = mainWindow().workspace().viewport();
        return windowOf(area->childAt(area->rect().center()));
    }

    /// Drags a text over a box and drops it near its end; whether the drop was taken.
    static bool drop(QWidget *box, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        // Two pixels from the right edge lies past a short text, so the drop adds to its end:
        // "Ente" and " Nord" give "Ente Nord".
        const QPoint place(box->width() - 2, box->height() / 2);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // The events go in the order of a real drag, enter, move and drop. sendEvent returns after
        // the event is handled, so the data may live on the stack.
        QDragEnterEvent enter(place, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(place, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent dropped(place, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box, &dropped);
        settle();
        return dropped.isAccepted();
    }
};

TEST_F(MainWindow, StartsEmptyAndShowsTheIntroductionAndTheHelp)
{
    EXPECT_EQ(mainWindow().windowTitle(), "Velmora v.2.0");
    EXPECT_EQ(currentWindow(), "");
    EXPECT_FALSE(state().ArchivioDB);

    menu("Introduzione");
    EXPECT_EQ(text("Label1"), "Formulario Z.A.L.");
    EXPECT_EQ(mainWindow().windowTitle(), "Velmora v.2.0");
    expectTidy("introduzione");

    expectDialog("Guida", [&](QDialog &help) {
        const QString page = help.findChild<QTextBrowser *>()->toPlainText();
        EXPECT_TRUE(page.contains("Registra Modulo"));
        EXPECT_TRUE(page.contains("Il punto vale soltanto a gruppi di tre cifre"));
        expectTidy("guida");
    });
    press(Qt::Key_F1);
}

TEST_F(MainWindow, ItAndItsDialogsOpenWhollyOnTheScreenWithALargeFont)
{
    const QFont usual = QApplication::font();
    // The font belongs to the whole application and would change the tests that follow. The guard
    // puts it back even if the test ends early.
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    QApplication::setFont(QFont(usual.family(), 20));
    // The main window is made anew so that it is laid out with the large font from the start.
    restart();

    const auto describe = [](const QRect &place) {
        return QString("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    };
    const QRect area = mainWindow().screen()->availableGeometry();
    const auto onScreen = [&](const QWidget &window) {
        // frameGeometry counts the title bar and borders as well, so a window whose frame alone
        // sticks out of the available area fails too.
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << qPrintable(window.objectName() + " at " + describe(window.frameGeometry()) + " on " + describe(area));
    };
    onScreen(mainWindow());
    inArchiveWindow([&] {
        // inArchiveWindow passes no window to its function, so the dialog is fetched as the active
        // modal widget.
        onScreen(*QApplication::activeModalWidget());
        expectTidy("archiviazione-grande");
    });
    menu("Introduzione");
    expectDialog("Guida", [&](QDialog &help) { onScreen(help); });
    press(Qt::Key_F1);
}

TEST_F(MainWindow, ASectionCommandFirstAsksForAProject)
{
    addProject();
    // The dialog is left once by its button and once by closing it. Neither chooses a project, so
    // no section may open.
    expectDialog("ArchiviazioneForm", [&](QDialog &) { click("Command8"); });
    menu("Sezione2");
    expectDialog("ArchiviazioneForm", [&](QDialog &window) { window.close(); });
    menu("Sezione4");
    EXPECT_EQ(currentWindow(), "");

    // Once a project is chosen in the dialog, the section that was asked for opens, and not the
    // first one.
    expectDialog("ArchiviazioneForm", [&](QDialog &) { doubleClick("List1", 0); });
    menu("Sezione2");
    EXPECT_EQ(currentWindow(), "Sezione2Form");
}

TEST_F(MainWindow, AltSAlwaysSelectsAProject)
{
    openProject(addProject());
    // The second round starts with a project open and a section in front; the dialog must still
    // come.
    for (int i = 0; i < 2; ++i) {
        expectDialog("ArchiviazioneForm", [&](QDialog &) { doubleClick("List1", 0); });
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(currentWindow(), "Sezione1Form");
    }
}

// F10 lights the first title as Alt does; the arrows and Enter go on from there, and Escape or F10 give the keys back.
TEST_F(MainWindow, F10LeadsIntoTheMenusAndEscapeOutOfThem)
{
    openProject(addProject());
    const QString typing = focusedControl();
    QMenuBar *bar = mainWindow().menuBar();
    // The active action tells what the menu bar believes, not what it paints. This looks for a
    // pixel in the highlight colour within the active title.
    const auto lit = [bar] {
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        const QImage title = bar->grab(bar->actionGeometry(bar->activeAction())).toImage();
        for (int y = 0; y < title.height(); ++y) {
            for (int x = 0; x < title.width(); ++x) {
                if (title.pixelColor(x, y) == highlight)
                    return true;
            }
        }
        return false;
    };

    press(Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->objectName(), "Archiviazione");
    EXPECT_TRUE(lit());
    press(Qt::Key_Right);
    EXPECT_EQ(bar->activeAction()->menu()->objectName(), "GestSezioni");
    EXPECT_TRUE(lit());
    expectTidy("menu-walked");
    press(Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);
    // The focus must be back on the control that had it before F10, or the next keys typed would
    // go astray.
    EXPECT_EQ(focusedControl(), typing);
    press(Qt::Key_F10);
    press(Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(focusedControl(), typing);

    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(currentWindow(), "Sezione2Form");
}

TEST_F(MainWindow, ACancelledPrintRequestStaysPending)
{
    addProject();
    expectDialog("ArchiviazioneForm", [&](QDialog &) { click("Command8"); });
    // The dialog that the print command opens is left without a project, but the request is kept.
    // Opening project 1 then answers it, so section 1 does not come up until it is asked for by
    // the menu.
    menu("Stampa");
    openProject(1);
    EXPECT_EQ(currentWindow(), "");
    menu("Sezione1");
    EXPECT_EQ(currentWindow(), "Sezione1Form");
}

TEST_F(MainWindow, TheWindowListSwitchesAndSaves)
{
    openProject(addProject());
    menu("Sezione2");
    enter("Text1(0)", "Ente");

    // Alt+F opens the window menu, and its entries are read while it is open. The star marks the
    // checked entry, which is the current window.
    press(Qt::Key_F, Qt::AltModifier);
    QStringList listed;
    for (const QAction *entry : mainWindow().findChild<QMenu *>("Finestre")->actions())
        listed << entry->text() + (entry->isChecked() ? "*" : "");
    EXPECT_THAT(listed, ElementsAre("&1 Sezione 1", "&2 Sezione 2*"));
    press(Qt::Key_1);
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    // The switch by key 1 leaves section 2, and that alone must have saved its page; there is no
    // restart before the row is read.
    EXPECT_EQ(row("SELECT Denominazione FROM Principale"), "Ente");
}

TEST_F(MainWindow, NoWindowStaysInFrontOfTheCurrentOne)
{
    openProject(addProject());
    menu("Introduzione");
    menu("Sezione2");
    for (QMdiSubWindow *frame : mainWindow().workspace().subWindowList()) {
        for (const QAction *entry : frame->systemMenu()->actions()) {
            EXPECT_FALSE(entry->isCheckable()) << entry->text().toStdString();
            // The text is looked up in Qt's own translation context, so the comparison also holds
            // when Qt's menus are translated.
            EXPECT_NE(entry->text(), QMdiSubWindow::tr("Stay on &Top"));
        }
    }

    const std::pair<const char *, std::function<void()>> switches[] = {
        {"menu", [&] { menu("Sezione2"); }},
        {"Ctrl+Tab", [&] { press(Qt::Key_Tab, Qt::ControlModifier); }},
    };
    for (const auto &[way, toSezione2] : switches) {
        SCOPED_TRACE(way);
        menu("Sezione1");
        // However it came to be set, the hint may not keep section 1 over the window that the keys go to.
        QMdiSubWindow *sezione1 = frameOf("Sezione1Form");
        sezione1->setWindowFlags(sezione1->windowFlags() | Qt::WindowStaysOnTopHint);
        toSezione2();
        // The three checks can differ: a window may be current and have the focus while another
        // one is painted over it.
        EXPECT_EQ(currentWindow(), "Sezione2Form");
        EXPECT_EQ(windowInFront(), "Sezione2Form");
        EXPECT_EQ(windowOf(QApplication::focusWidget()), "Sezione2Form");
    }
}

// What is dropped into a window behind would be lost when a click brings that window forward and reloads it.
TEST_F(MainWindow, AWindowBehindRefusesADrop)
{
    openProject(addProject());
    enter("Text1(3)", "Ente");
    menu("Sezione2");
    // Taken from section 1 by name, as the box must be reached while section 2 is in front. The
    // pointer is used again once section 1 is back.
    auto *ragioneSociale = child("Sezione1Form")->findChild<QLineEdit *>("Text1(3)");
    EXPECT_FALSE(drop(ragioneSociale, " Nord"));
    EXPECT_EQ(currentWindow(), "Sezione2Form");
    EXPECT_EQ(ragioneSociale->text(), "Ente");

    menu("Sezione1");
    EXPECT_TRUE(drop(ragioneSociale, " Nord"));
    EXPECT_EQ(text("Text1(3)"), "Ente Nord");
    restart();
    EXPECT_EQ(row("SELECT RagioneSociale FROM Principale"), "Ente Nord");
}

TEST_F(MainWindow, ChoosingAnotherProjectSavesTheFirstOrStaysWithIt)
{
    addProject();
    addProject();
    openProject(1);
    enter("Text1(0)", "Primo");
    {
        // While the lock is held the page cannot be saved, so both commands ask, and No keeps the
        // project with its unsaved text. The lock ends with this block, which lets the switch to
        // project 2 save "Primo".
        const Lock lock = lockArchive();
        for (const char *command : {"Archiviazione", "Uscita"}) {
            expectMessage("Chiudere ugualmente?", QMessageBox::No);
            menu(command);
            EXPECT_EQ(text("Text1(0)"), "Primo");
        }
    }
    openProject(2);
    EXPECT_EQ(text("Text1(0)"), "Nuovo Progetto");
    restart();
    EXPECT_THAT(rows("SELECT oggetto FROM Principale"), ElementsAre("Primo", "Nuovo Progetto"));
}

} // namespace
} // namespace velmora::test
