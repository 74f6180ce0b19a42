// How the walker moves between pages, windows and projects.
#include "program/walker.h"

#include "frame/finestre.h"
#include "platform/controls/listbox.h"
#include "platform/controls/workspace.h"
#include "sections/form/pages.h"
#include "support/printdialogs.h"

#include <QMenuBar>
#include <QTest>

namespace velmora::test {

using namespace finestre;

namespace {

constexpr int printPage = 11;

} // namespace

// The model starts as a copy of what the archive holds now, so any sample data must be there
// before the walker is made. No project is open yet, and switchProject() opens the first.
Walker::Walker(Session &session, unsigned seed)
    : m_session(session)
    , m_random(seed)
    , m_model(session.archivePath())
    , m_lastActionKey(session.row("SELECT max(IDSEZ3) FROM SpeseSez3").toInt())
{
    switchProject();
}

void Walker::step()
{
    // The shares must add up to 100, or a high draw would find no entry.
    static constexpr std::pair<int, void (Walker::*)()> shares[] = {{32, &Walker::workOnPage}, {31, &Walker::turnPages},
        {14, &Walker::useMenu}, {6, &Walker::useWindowList}, {7, &Walker::closeWindow}, {2, &Walker::failToSave},
        {2, &Walker::print}, {4, &Walker::switchProject}, {2, &Walker::restart}};
    int draw = below(100);
    // Each share is taken off the draw until it falls below zero. A draw of 70 becomes 38, then 7,
    // then -7, which picks useMenu().
    const auto *chosen = std::ranges::find_if(shares, [&](const auto &share) { return (draw -= share.first) < 0; });
    (this->*chosen->second)();
}

void Walker::finish()
{
    note("menu Uscita");
    // Expected questions are announced before the command that raises them. Only after it has run
    // does the model take over the ticked action types, ready for the comparison.
    expectQuestionsOnClosing();
    m_session.menu("Uscita");
    saveActionTypes();
    check();
}

/// Whatever takes the user away from a page has saved it.
void Walker::move(const QString &description, const std::function<void()> &action)
{
    // Noted before the action, so that the step carries the place where it began.
    note(description);
    // An unchanged place means that no page was left: what was typed may still be unsaved, and
    // comparing the archive with the model would be premature.
    const QString before = place();
    action();
    if (place() == before)
        return;
    saveActionTypes();
    check();
    // A new window of section 3 starts with no drafts and no edited editors. Coming back to the
    // one still open keeps them.
    if (m_session.currentWindow() == Sezione3 && m_editors.window != window())
        m_editors = {window()};
    giveGroupCode();
}

void Walker::turnPages()
{
    const bool forward = chance(80);
    const QString arrow = forward ? "Avanti" : "Indietro";
    if (forward && isAt(Sezione4, 0))
        useActionLists();
    // One to six turns, fewer if the arrow is no longer available. It is asked for again at each
    // turn, as the entries made in between may have led to another window.
    for (int turns = 1 + below(6); turns > 0 && m_session.arrow(arrow); --turns) {
        expectQuestionsOnTurning();
        move(arrow, [&] { forward ? m_session.forward() : m_session.back(); });
        // Most can go wrong with the lists and the costs, so the walker lingers there.
        const int interest = listOnShow() ? 8 : m_session.currentWindow() == Sezione4 ? 4 : 2;
        // Up to seven entries on a page with a list, three elsewhere in section 4, and one on
        // other pages.
        for (int entries = below(interest); entries > 0; --entries)
            workOnPage();
    }
}

void Walker::useMenu()
{
    // Repeated names weigh the choice: sections 3 and 4 come up three times in ten each, section 2
    // twice, the others once.
    const QString command = anyOf(QStringList{"Introduzione", "Sezione1", "Sezione2", "Sezione2", "Sezione3",
        "Sezione3", "Sezione3", "Sezione4", "Sezione4", "Sezione4"});
    move("menu " + command, [&] { m_session.menu(command); });
}

void Walker::useWindowList()
{
    const QList<ChildWindow *> windows = m_session.mainWindow().workspace().shownWindows();
    if (windows.isEmpty())
        return;
    // The same index serves the window and its menu entry, so both lists must have the same order.
    // The check after the move would reveal a difference.
    const int entry = below(windows.size());
    move("window list: " + windows[entry]->objectName(), [&] {
        QMenuBar *bar = m_session.mainWindow().menuBar();
        auto *list = bar->findChild<QMenu *>("Finestre");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(list->menuAction()).center());
        Session::settle();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(list->actions().at(entry)).center());
        Session::settle();
    });
    require(window() == windows[entry], "Another window came to the front");
}

void Walker::closeWindow()
{
    if (!window())
        return;
    if (m_session.currentWindow() == Sezione3)
        expectQuestionsOnClosing();
    move("close the window", [this] {
        window()->parentWidget()->close();
        Session::settle();
    });
}

/// Tries to leave while another program holds the archive. What was typed must stay, to be saved later.
void Walker::failToSave()
{
    if (page() < 0 || isAt(Sezione4, printPage))
        return;
    const QString before = place();
    // Held until the function returns, so the place is compared while the archive is still locked.
    // The model is left alone: a later check() finds out whether the entries survived.
    const Sandbox::Lock lock = m_session.lockArchive();
    // Section 3 would first ask about its editors, and only then fail.
    const bool edited = m_editors.window && !m_editors.edited.empty();
    // With edited editors the first and last branches are ruled out, leaving the menu
    // Introduzione. Otherwise the three come up in 40, 30 and 30 cases out of 100.
    if (chance(40) && !edited) {
        const QString command = anyOf(QStringList{"Archiviazione", "Uscita"});
        note("archive locked: menu " + command);
        m_session.expectMessage("Chiudere ugualmente?", QMessageBox::No);
        m_session.menu(command);
    } else if (chance(50) || edited) {
        note("archive locked: menu Introduzione");
        m_session.expectMessage("locked");
        m_session.menu("Introduzione");
    } else {
        note("archive locked: Indietro");
        m_session.expectMessage("locked");
        m_session.back();
    }
    requireEqual(place(), before, "The page on show");
}

void Walker::switchProject()
{
    note("menu Archiviazione");
    expectQuestionsOnClosing();
    saveActionTypes();
    // The handler must be in place before the menu opens the dialog. It first checks what leaving
    // the old project saved; on the very first call there is none to check.
    m_session.expectDialog("ArchiviazioneForm", [this](QDialog &) {
        if (!m_project.isEmpty())
            check();
        const auto *list = m_session.find<ListBox>("List1");
        // Additions stop at four projects and deletions at two, so there is always one to open and
        // another that must stay unchanged.
        if (list->count() < 4 && chance(20)) {
            note("add a project");
            m_session.click("Command1");
            m_model.add(
                "Principale", {{"Id", QString::number(list->keyAt(list->count() - 1))}, {"oggetto", "Nuovo Progetto"}});
        } else if (list->count() > 2 && chance(30)) {
            // The key is read before the deletion, while the row still stands for that project.
            const int row = below(list->count());
            note(QString("delete project %1").arg(list->keyAt(row)));
            m_model.removeAll("Principale", {{"Id", QString::number(list->keyAt(row))}});
            m_session.choose("List1", row);
            m_session.click("Command4");
        }
        // Drawn afresh, since an addition or a deletion has changed the number of rows.
        const int row = below(list->count());
        m_project = QString::number(list->keyAt(row));
        // Read from the archive after any addition or deletion and before the project opens. From
        // here on, check() takes any difference in the other projects as an error.
        m_otherProjects = ArchiveModel(m_session.archivePath()).otherProjects(m_project);
        note("open project " + m_project);
        m_session.doubleClick("List1", row);
    });
    m_session.menu("Archiviazione");
    require(m_session.currentWindow() == Sezione1, "The project did not open");
}

void Walker::restart()
{
    // Half of the restarts come without leaving by the menu first. What they saved is still
    // checked, as switchProject() compares the archive before it opens a project.
    if (chance(50))
        finish();
    note("restart");
    expectQuestionsOnClosing();
    m_session.restart();
    switchProject();
}

void Walker::print()
{
    move("menu Stampa", [this] { m_session.menu("Stampa"); });
    requireEqual(m_session.text("Label8"), "Completata", "The printout");
    checkPrintedTotals();
    usePrintPage();
}

void Walker::workOnPage()
{
    // The order matters: the special windows and pages come first, and fillField() takes what is
    // left. A list with nothing selected is used nine times in ten, otherwise less than half the
    // time, so that the controls behind it get their turn.
    if (m_session.currentWindow() == Anteprima)
        usePreview();
    else if (page() < 0)
        useMenu();
    else if (isAt(Sezione3, 0))
        tickActionType();
    else if (const Listed *list = listOnShow(); list && chance(selectedKey(*list).isEmpty() ? 90 : 45))
        useList(*list);
    else if (isAt(Sezione4, 0))
        useActionLists();
    else if (isUsable("VSFlexGrid3"))
        enterAttachment();
    else if (isAt(Sezione4, printPage))
        usePrintPage();
    else if (m_session.currentWindow() == Sezione4 && chance(70))
        enterCost();
    else
        fillField();
}

void Walker::usePrintPage()
{
    if (isUsable("AvviaStampa") && chance(70)) {
        expectPageSetUp(m_session);
        move("Avvia Stampa", [this] { m_session.click("AvviaStampa"); });
    } else {
        move("Chiudi", [this] { m_session.click("Annulla"); });
    }
}

void Walker::usePreview()
{
    if (isUsable("cmdNextPage") && chance(50)) {
        note("next page");
        m_session.click("cmdNextPage");
    } else if (chance(40)) {
        // The number of steps names the file. It grows with each note, so every print gets a file
        // of its own.
        expectPrinterChoice(m_session, m_session.homeFolder() + QString("/%1.pdf").arg(m_steps.size()));
        expectPaperChoice(m_session);
        move("print", [this] { m_session.click("cmdPrint"); });
    } else {
        move("Esci", [this] { m_session.click("cmdClose"); });
    }
}

void Walker::check()
{
    // Read anew at each check, so that the comparison is with the archive as it stands and not
    // with an earlier reading.
    ArchiveModel stored(m_session.archivePath());
    requireEqual(stored.orphans().join(", "), {}, "The list of orphans");
    const QStringList differences = m_model.differences(stored);
    require(differences.isEmpty(), differences.join('\n'));
    require(stored.otherProjects(m_project) == m_otherProjects, "Another project has changed");
    checkTotals(stored);
}

void Walker::require(bool condition, const QString &complaint)
{
    // The exception ends the walk: it leaves step() or finish() and is reported by the test along
    // with the steps.
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

void Walker::requireEqual(const QString &found, const QString &expected, const QString &what)
{
    require(found == expected, QString("%1 is '%2' and not '%3'").arg(what, found, expected));
}

QWidget *Walker::window() const
{
    // Null when no window is open, which the callers have to allow for.
    return m_session.mainWindow().workspace().current();
}

/// -1 where there are no pages.
int Walker::page() const
{
    const auto *pages = window() ? window()->findChild<form::Pages *>() : nullptr;
    return pages ? pages->current() : -1;
}

QString Walker::place() const
{
    // For example "Sezione4 p.11", or the window's name alone where there are no pages. move()
    // compares these texts to tell whether a page was left.
    return m_session.currentWindow() + (page() < 0 ? QString() : QString(" p.%1").arg(page()));
}

bool Walker::isAt(const char *window, int page) const
{
    return m_session.currentWindow() == window && this->page() == page;
}

bool Walker::isUsable(const QString &control) const
{
    const auto *widget = window() ? window()->findChild<QWidget *>(control) : nullptr;
    // A control without a readOnly property, such as a button, counts as writable, because the
    // missing value converts to false.
    return widget && widget->isVisible() && widget->isEnabled() && !widget->property("readOnly").toBool();
}

/// Never the same twice, and short enough for any box that the walker types into.
QString Walker::newText()
{
    // The counter makes each text unique. The prefixes bring in an accent, the euro sign, and the
    // quote and braces that have a meaning of their own in SQL and RTF.
    return anyOf(QStringList{"a", "è'", "€ ", "}{"}) + QString::number(++m_texts);
}

} // namespace velmora::test
