/*
 * Plays the user of the application inside the test process. Actions look up a control in the
 * current scope, refuse it by throwing if it cannot be used, send it Qt events and then let
 * pending events run, so that the next call sees the result. Keys go to whatever has the focus at
 * that moment, so typing depends on the click or key before it. Dialogs must be announced before
 * the action that opens them. Restarting replaces the application but keeps the sandbox, so saved
 * data carries over.
 */
#include "support/session.h"

#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/workspace.h"
#include "support/tidiness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

// Throws, where a GoogleTest expectation would go on: later steps make no sense once an action was
// impossible.
void require(bool condition, const QString &complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

void clickAt(QWidget *control, const QPoint &place)
{
    // Qt names inner parts such as a scroll area's viewport "qt_...", so the complaint names the
    // parent that a test knows.
    const QString name =
        control->objectName().startsWith("qt_") ? control->parent()->objectName() : control->objectName();
    require(control->isVisible() && control->isEnabled(), "Hidden or disabled: " + name);
    QTest::mouseClick(control, Qt::LeftButton, {}, place);
    Session::settle();
}

QPoint reveal(QAbstractItemView *view, int row, int column = 0)
{
    const QModelIndex index = view->model()->index(row, column);
    require(index.isValid(), QString("%1 has no item %2, %3").arg(view->objectName()).arg(row).arg(column));
    view->scrollTo(index);
    // Clipped to the visible part: an item 400 pixels wide in a viewport of 100 gives x = 49,
    // where its own middle would lie out of view.
    return (view->visualRect(index) & view->viewport()->rect()).center();
}

QWidget *keyboardTarget()
{
    QWidget *target = QApplication::focusWidget();
    // An open popup takes the keyboard before the focused control, and gets the key itself when
    // nothing in it has the focus.
    if (QWidget *popup = QApplication::activePopupWidget())
        target = popup->focusWidget() ? popup->focusWidget() : popup;
    require(target != nullptr, "No control has the focus");
    return target;
}

} // namespace

void setUpEnvironment()
{
    const QString screen = qEnvironmentVariable("VELMORA_SCREEN", "screen.json");
    // Read when the QApplication is created, so setting it later has no effect.
    qputenv("QT_QPA_PLATFORM", QString("offscreen:configfile=" VELMORA_SUPPORT_DIR "/" + screen).toUtf8());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Static, because a message handler cannot capture. It holds the handler that was in place
    // before, which still gets the other messages.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith("This plugin does not support"))
                usual(type, context, message);
        });
}

Session::Session()
{
    start();
}

Session::~Session() = default;

void Session::start()
{
    m_application = std::make_unique<Application>(programFolder() + "/Velmora");
    mainWindow().show();
    mainWindow().activateWindow();
    settle();
}

void Session::settle()
{
    QApplication::processEvents();
    // processEvents leaves out objects marked by deleteLater, so they are deleted explicitly. The
    // second round handles what their going has posted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QString Session::currentWindow() const
{
    const ChildWindow *window = mainWindow().workspace().current();
    return window ? window->objectName() : QString();
}

void Session::restart()
{
    require(mainWindow().close(), "The main window did not close");
    // Assigning in start() would destroy the old application only after the new one was built;
    // this keeps the two from existing at once.
    m_application.reset();
    start();
}

void Session::openProject(qint64 id)
{
    // Announced first, because the menu command opens the dialog. The row is looked up only when
    // the list is there.
    expectDialog(
        "ArchiviazioneForm", [this, id](QDialog &) { doubleClick("List1", find<ListBox>("List1")->rowOf(id)); });
    menu("Archiviazione");
}

void Session::menu(const QString &name)
{
    QMenuBar *bar = mainWindow().menuBar();
    auto *command = bar->findChild<QAction *>(name);
    require(command != nullptr, "No such command: " + name);
    // A command inside a drop-down needs two clicks, the first to open it, since a hidden menu
    // cannot be clicked. A command directly on the bar needs one.
    if (auto *dropDown = qobject_cast<QMenu *>(command->parent())) {
        clickAt(bar, bar->actionGeometry(dropDown->menuAction()).center());
        clickAt(dropDown, dropDown->actionGeometry(command).center());
    } else {
        clickAt(bar, bar->actionGeometry(command).center());
    }
}

QWidget *Session::arrow(const QString &meaning) const
{
    const auto buttons = scope()->findChildren<QAbstractButton *>();
    const auto found = std::ranges::find_if(buttons,
        [&](const QAbstractButton *button) { return button->isVisible() && button->accessibleName() == meaning; });
    return found == buttons.end() ? nullptr : *found;
}

void Session::clickArrow(const QString &meaning)
{
    require(arrow(meaning) != nullptr, "This page has no arrow " + meaning);
    click(arrow(meaning));
}

void Session::forward(int times)
{
    for (int i = 0; i < times; ++i)
        clickArrow("Avanti");
}

void Session::back(int times)
{
    for (int i = 0; i < times; ++i)
        clickArrow("Indietro");
}

QWidget *Session::scope() const
{
    // A modal dialog blocks the windows behind it, so it comes first.
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    if (QWidget *window = mainWindow().workspace().current())
        return window;
    return &mainWindow();
}

bool Session::isChecked(const QString &name) const
{
    return find<QAbstractButton>(name)->isChecked();
}

QString Session::text(const QString &name) const
{
    const QWidget *control = find(name);
    if (const auto *memo = qobject_cast<const MemoBox *>(control))
        return memo->text();
    if (const auto *list = qobject_cast<const ListBox *>(control))
        return list->selectedText();
    // A control without such a property gives an empty text.
    return control->property(qobject_cast<const QComboBox *>(control) ? "currentText" : "text").toString();
}

QStringList Session::items(const QString &list) const
{
    const auto *combo = qobject_cast<QComboBox *>(find(list));
    // Anything that is neither a drop-down list nor a ListBox makes the lookup throw.
    const QAbstractItemModel *model = combo ? combo->model() : find<ListBox>(list)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

QString Session::focusedControl() const
{
    return keyboardTarget()->objectName();
}

void Session::click(const QString &name)
{
    click(find(name));
}

void Session::click(QWidget *control)
{
    // Mouse events belong to the inner widget: the viewport of a scroll area, or the line edit of
    // an editable drop-down list.
    if (const auto *area = qobject_cast<QAbstractScrollArea *>(control))
        control = area->viewport();
    else if (const auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable())
        control = combo->lineEdit();
    // Near the left edge, which also hits a check box stretched wider than its text, where the
    // middle could miss. A control 200 pixels wide is clicked at x = 8, one of 10 at x = 5.
    clickAt(control, {std::min(8, control->width() / 2), control->height() / 2});
}

void Session::enter(const QString &name, const QString &text)
{
    click(name);
    press(Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected old text in place.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void Session::enterRealisticValues()
{
    for (const QLabel *label : scope()->findChildren<QLabel *>()) {
        auto *box = qobject_cast<TextBox *>(label->buddy());
        // The ampersand only marks the shortcut letter: "&Banca" is looked up as "Banca".
        const QString value = realisticValue(QString(label->text()).remove('&'));
        // The conditions skip boxes that a user could not fill in; clicking a hidden or disabled
        // one would throw.
        if (box && !value.isEmpty() && box->isVisible() && box->isEnabled() && !box->isReadOnly()) {
            click(box);
            press(Qt::Key_A, Qt::ControlModifier);
            type(value);
        }
    }
}

void Session::type(const QString &text)
{
    // The target is sought anew for each character, so "12\t34" puts 12 in one box and 34 in the
    // one that Tab leads to. Key codes of letters are those of the capitals, hence toUpper.
    for (const QChar character : text) {
        if (character == '\n' || character == '\t')
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, keyboardTarget(), Qt::Key(character.toUpper().unicode()), character, {});
    }
    settle();
}

void Session::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyboardTarget(), key, modifiers);
    settle();
}

void Session::repeat(Qt::Key key, int times)
{
    // These events bypass QTest's key functions, so the text that a key produces has to be given
    // here.
    const QString text = key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : QString();
    for (int i = 0; i < times; ++i) {
        // The key counts as held already, so each repeat is a release followed by a press, both
        // marked as auto-repeat. The final release is not sent.
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(keyboardTarget(), &event);
        }
        settle();
    }
}

void Session::wheel(QWidget *control)
{
    require(control->isVisible(), "Hidden: " + control->objectName());
    const QPoint pointer = control->mapToGlobal(control->rect().center());
    QWidget *under = QApplication::widgetAt(pointer);
    // The widget under the pointer must be the control or lie inside it. This also throws when
    // there is none there.
    require(under == control || control->isAncestorOf(under), "Covered: " + control->objectName());

    // Spontaneous, as from the window system: only such a wheel gives the focus and travels up to the parents.
    QWheelEvent turn(under->mapFromGlobal(pointer), pointer, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    // Calls notify directly, because sendEvent would clear the spontaneous mark just set.
    qApp->notify(under, &turn);
    settle();
}

void Session::choose(const QString &list, int row)
{
    if (auto *combo = qobject_cast<QComboBox *>(find(list))) {
        require(combo->isVisible() && combo->isEnabled(), "Hidden or disabled: " + list);
        combo->setFocus(Qt::TabFocusReason);
        // Steps with the arrow keys on the closed list, from 5 to 2 by three times Up. The count
        // bounds the loop, so an entry that cannot be reached does not hang the test.
        for (int step = 0; step < combo->count() && combo->currentIndex() != row; ++step)
            QTest::keyClick(combo, combo->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        settle();
    } else {
        auto *view = find<ListBox>(list);
        // The item is scrolled into view before the click, as arguments are evaluated first.
        clickAt(view->viewport(), reveal(view, row));
    }
}

void Session::doubleClick(const QString &list, int row)
{
    choose(list, row);
    auto *view = find<ListBox>(list);
    // The place is worked out again, since choosing the row may have scrolled the list.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, reveal(view, row));
    settle();
}

void Session::showTab(const QString &tabs, int index)
{
    QWidget *control = find(tabs);
    // Takes the name of a tab bar or of a widget that contains one.
    auto *bar = qobject_cast<QTabBar *>(control) ? static_cast<QTabBar *>(control) : control->findChild<QTabBar *>();
    clickAt(bar, bar->tabRect(index).center());
}

void Session::clickCell(const QString &grid, int row, int column)
{
    auto *view = find<Grid>(grid);
    clickAt(view->viewport(), reveal(view, row, column));
}

void Session::enterCell(const QString &grid, int row, int column, const QString &text)
{
    clickCell(grid, row, column);
    // The click opened a drop-down list; the initials typed on the closed one choose as well.
    if (QApplication::activePopupWidget())
        press(Qt::Key_Escape);
    // An empty text is sent as Delete alone, with no Enter after it.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    else
        type(text + '\n');
}

QStringList Session::cells(const QString &grid) const
{
    QStringList lines;
    for (const QStringList &line : find<Grid>(grid)->rows())
        lines << line.join('|');
    return lines;
}

void Session::expectTidy(const QString &pictureName) const
{
    // Layout changes still pending would give false flaws and an outdated picture.
    settle();
    if (const QString folder = qEnvironmentVariable("VELMORA_PICTURES"); !folder.isEmpty())
        scope()->window()->grab().save(folder + '/' + pictureName + ".png");
    // Each flaw is a failure of its own and does not stop the test, so one run shows them all.
    for (const QString &flaw : flawsOf(scope()))
        ADD_FAILURE() << (pictureName + ": " + flaw).toStdString();
}

} // namespace velmora::test
