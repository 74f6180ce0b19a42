#pragma once

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora::test {

/// Polls until the condition holds; throws after a deadline that even a crowded machine meets.
void waitUntil(const QString &what, const std::function<bool()> &condition,
    std::chrono::microseconds pause = std::chrono::milliseconds(10));

/// A process that never outlives this one, and whose complaints appear among ours.
class ChildProcess : public QProcess
{
public:
    ChildProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
    ~ChildProcess() override;

    /// Waits for the next line that it prints.
    QString nextLine();
    /// Waits for its end; true when that reports success.
    bool succeeds();
};

/// An X server of its own, with Italian settings and no window manager, worked through its keyboard and mouse.
///
/// Input is only queued: a program takes it in order, but what comes of it has to be waited for.
class Desktop
{
public:
    explicit Desktop(const QString &homeFolder);

    /// For a program that is to run on it.
    const QProcessEnvironment &environment() const { return m_environment; }
    /// Other regional settings for the programs started next, as variables such as "LANG=C"; none gives back the
    /// Italian ones.
    void setRegionalSettings(const QStringList &variables);

    /// Waits until a program shows so many windows, its open menus included.
    void waitForWindows(const QString &program, int count) const;
    /// Waits for a window whose title matches the pattern, and directs the input to it.
    void turnTo(const QString &title);
    /// The same, for a window that takes the focus by itself.
    void waitForFocus(const QString &title);
    /// Keys by their X names, separated by blanks: "Tab ctrl+a".
    void press(const QString &keys) const;
    /// ASCII only: other characters would change the keyboard's map under the program.
    void type(const QString &text) const;
    /// Negative coordinates count from the window's right and bottom edges.
    void click(QPoint place) const;
    /// Copies from the control that has the focus, and waits until the clipboard matches the pattern. The text must
    /// differ from the one copied before.
    QString copy(const QString &pattern) const;

    /// The screen is black where no window has been painted.
    bool isBlackAt(QPoint place) const;

private:
    /// What the tool prints; nothing when it fails.
    std::optional<QString> ask(const QString &tool, const QStringList &arguments) const;
    QString xdotool(const QStringList &arguments) const;

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    ChildProcess m_server;
    QString m_window;
};

} // namespace velmora::test
