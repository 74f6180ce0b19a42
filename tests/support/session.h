#pragma once

#include "application.h"
#include "support/dialogs.h"
#include "support/sandbox.h"

namespace velmora::test {

/// Runs the real windows in a Sandbox and works them as a user would, with key and mouse events.
///
/// Controls are found by name in the dialog that is open, or else in the child window in front. What a user could not
/// do, such as clicking a hidden or disabled control, throws and so fails the test.
class Session : public Sandbox, public Dialogs
{
public:
    Session();
    ~Session() override;

    Stato &state() const { return m_application->state(); }
    Velmora &mainWindow() const { return m_application->window(); }
    /// The name of the child window in front; empty when there is none.
    QString currentWindow() const;

    /// Closes the main window, so that its children save, and starts the program again.
    void restart();
    /// Chooses the project in the archive window, which opens section 1.
    void openProject(qint64 id);
    /// Runs a menu command, by its name.
    void menu(const QString &name);
    /// Clicks the arrow of the page on show.
    void forward(int times = 1);
    void back(int times = 1);
    /// The arrow on show with this meaning, "Avanti" or "Indietro"; null when there is none.
    QWidget *arrow(const QString &meaning) const;

    template <typename Control = QWidget>
    Control *find(const QString &name) const
    {
        auto *control = scope()->findChild<Control *>(name);
        if (!control)
            throw std::runtime_error("No such control: " + name.toStdString());
        return control;
    }
    bool isShown(const QString &name) const { return find(name)->isVisible(); }
    bool isEnabled(const QString &name) const { return find(name)->isEnabled(); }
    bool isChecked(const QString &name) const;
    /// The text of a box, label, button or drop-down list, or the selected item of a list.
    QString text(const QString &name) const;
    QStringList items(const QString &list) const;
    QString focusedControl() const;

    void click(const QString &name);
    void click(QWidget *control);
    /// Clicks into a box and types over what it holds.
    void enter(const QString &name, const QString &text);
    /// Both go to the control that has the focus. "\n" is Enter and "\t" is Tab.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// The auto-repeats of a held key, as the keyboard sends them, each to the control that has the focus then.
    void repeat(Qt::Key key, int times);
    /// Turns the mouse wheel by one notch towards the user, over the middle of a control.
    void wheel(const QString &name) { wheel(find(name)); }
    void wheel(QWidget *control);

    /// Chooses an item of a list or a drop-down list.
    void choose(const QString &list, int row);
    void doubleClick(const QString &list, int row);
    void showTab(const QString &tabs, int index);

    /// Rows and columns count from 0, below the header.
    void clickCell(const QString &grid, int row, int column);
    /// Types over a cell and commits it with Enter.
    void enterCell(const QString &grid, int row, int column, const QString &text);
    /// Each row's cells joined by "|".
    QStringList cells(const QString &grid) const;

    /// Types a realistic value, such as a tax code or a bank's name, over each box on show that a label names and
    /// that takes typing.
    void enterRealisticValues();
    /// Fails when the page on show scrolls or has a clipped control. With VELMORA_PICTURES set to a folder, also
    /// leaves a picture of it there.
    void expectTidy(const QString &pictureName) const;

    /// Lets pending events run.
    static void settle();

private:
    void start();
    QWidget *scope() const;
    void clickArrow(const QString &meaning);

    std::unique_ptr<Application> m_application;
};

/// Offscreen, under Italian settings. Before the QApplication is made.
void setUpEnvironment();

/// Other regional settings for as long as it lives.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~RegionalSettings() { QLocale::setDefault(m_previous); }
    Q_DISABLE_COPY_MOVE(RegionalSettings)

private:
    QLocale m_previous;
};

} // namespace velmora::test
