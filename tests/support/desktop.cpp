/*
 * Runs a private Xvfb server and works the programs on it through xdotool and xclip, reading
 * single pixels from the server's screen file. The constructor starts the server and puts its
 * display number into the environment that the tools and the tested programs get. turnTo() and
 * waitForFocus() set the window that click() then refers to, so one of them has to come first.
 * Whatever takes too long ends in an exception.
 */
#include "support/desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSize>

#include <sys/prctl.h>

#include <csignal>
#include <thread>

namespace velmora::test {

namespace {

constexpr int patienceMs = 15'000;
constexpr QSize screen(1280, 1024);

// copy() catches this very type to add to the message.
[[noreturn]] void fail(const QString &complaint)
{
    throw std::runtime_error(complaint.toStdString());
}

constexpr auto italian = "it_IT.UTF-8";

/// Nothing of the developer's own desktop, with its theme, scale and session bus, gets through.
QProcessEnvironment environmentOf(const QString &homeFolder, const QString &runtimeFolder)
{
    QProcessEnvironment environment;
    for (const char *name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        environment.insert(name, qEnvironmentVariable(name));
    environment.insert("HOME", homeFolder);
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("LANG", italian);
    // Left unset, the bus library tries to launch a bus, and leaks memory when that fails.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return environment;
}

QRegularExpression whole(const QString &pattern)
{
    // Anchored at both ends, so that "Order" does not match "Orders".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

void waitUntil(const QString &what, const std::function<bool()> &condition, std::chrono::microseconds pause)
{
    // The condition is tried at least once, and once more after each pause before the deadline
    // counts, so a late success is still accepted.
    for (const QDeadlineTimer deadline(patienceMs); !condition(); std::this_thread::sleep_for(pause)) {
        if (deadline.hasExpired())
            fail("Waited in vain for " + what);
    }
}

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    setProcessEnvironment(environment);
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child before the program is loaded. The kernel then ends the child even when the
    // tests crash and no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted(patienceMs))
        fail(program + ": " + errorString());
}

ChildProcess::~ChildProcess()
{
    // Waits for the end too: in a Desktop the server goes before the temporary folder, which holds
    // its screen file.
    terminate();
    waitForFinished(patienceMs);
}

QString ChildProcess::nextLine()
{
    // Output may arrive in pieces, so one read need not complete a line.
    while (!canReadLine()) {
        if (!waitForReadyRead(patienceMs))
            fail(program() + " printed no line");
    }
    return QString::fromUtf8(readLine()).trimmed();
}

bool ChildProcess::succeeds()
{
    // waitForFinished() also returns false for a process that has already ended, hence the look at
    // the state first. The exit code means something only after a normal exit.
    if (state() != NotRunning && !waitForFinished(patienceMs))
        fail(program() + " does not end");
    return exitStatus() == NormalExit && exitCode() == 0;
}

// "-r" switches off auto-repeat, which would multiply a key that a stalled xdotool releases late.
Desktop::Desktop(const QString &homeFolder)
    : m_environment(environmentOf(homeFolder, m_folder.path()))
    , m_server("Xvfb",
          {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-r", "-dpi", "96", "-screen", "0",
              QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-fbdir", m_folder.path()},
          m_environment)
{
    // The server picks a free display and prints its number once it is ready, so "5" becomes ":5".
    // No tool can reach the server before this line.
    m_environment.insert("DISPLAY", ':' + m_server.nextLine());
}

void Desktop::setRegionalSettings(const QStringList &variables)
{
    // keys() returns a copy, so removing entries inside the loop is fine.
    for (const QString &name : m_environment.keys()) {
        if (name == "LANG" || name.startsWith("LC_"))
            m_environment.remove(name);
    }
    // Set before the given variables, so that a "LANG=C" among them wins.
    m_environment.insert("LANG", italian);
    for (const QString &variable : variables)
        m_environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
}

void Desktop::waitForWindows(const QString &program, int count) const
{
    // Each window is one line of output. A failed search counts as none, so a count of 0 can be
    // waited for as well.
    waitUntil(QString("%1 windows of %2").arg(count).arg(program), [&] {
        return ask("xdotool", {"search", "--onlyvisible", "--class", program}).value_or("").count('\n') == count;
    });
}

void Desktop::turnTo(const QString &title)
{
    waitUntil("the window " + title, [&] {
        m_window = ask("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'}).value_or("").trimmed();
        return !m_window.isEmpty();
    });
    // Focus is set directly, as no window manager is there to do it. "--sync" returns only when it
    // has moved, so keys pressed next go to this window.
    xdotool({"windowfocus", "--sync", m_window});
}

void Desktop::waitForFocus(const QString &title)
{
    // Follows the focus without moving it: m_window is read anew on each try, until the title of
    // that window matches.
    waitUntil("the focus on " + title, [&] {
        m_window = ask("xdotool", {"getwindowfocus", "-f"}).value_or("").trimmed();
        return whole(title).match(ask("xdotool", {"getwindowname", m_window}).value_or("").trimmed()).hasMatch();
    });
}

void Desktop::press(const QString &keys) const
{
    xdotool(QStringList{"key", "--delay", "0"} + keys.split(' '));
}

void Desktop::type(const QString &text) const
{
    // "--" ends the options, so a text that starts with a hyphen is typed as it is.
    xdotool({"type", "--delay", "0", "--", text});
}

void Desktop::click(QPoint place) const
{
    static const QRegularExpression geometry(R"(Geometry: (\d+)x(\d+))");
    const QRegularExpressionMatch size = geometry.match(xdotool({"getwindowgeometry", m_window}));
    // Axis 1 is the width and 2 the height. In a window 800 wide, -10 becomes 790, while 10 stays
    // 10.
    const auto coordinate = [&size](int offset, int axis) {
        return QString::number(offset < 0 ? size.captured(axis).toInt() + offset : offset);
    };
    xdotool({"mousemove", "--window", m_window, coordinate(place.x(), 1), coordinate(place.y(), 2), "click", "1"});
}

QString Desktop::copy(const QString &pattern) const
{
    press("ctrl+c");
    QString text;
    try {
        // The program handles the key in its own time, so the clipboard is read until it matches;
        // on failure, text still holds what was read last.
        waitUntil("the text " + pattern, [&] {
            text = ask("xclip", {"-out", "-selection", "clipboard"}).value_or("");
            return whole(pattern).match(text).hasMatch();
        });
    } catch (const std::runtime_error &failure) {
        fail(failure.what() + ("; the clipboard holds " + text));
    }
    return text;
}

bool Desktop::isBlackAt(QPoint place) const
{
    // The server's file ends with the pixels, row by row, each as blue, green, red and a spare byte.
    QFile pixels(m_folder.filePath("Xvfb_screen0"));
    // Counting from the end makes the length of the file's header irrelevant. The place is on the
    // screen, not in a window: 0,0 lies 5242880 bytes before the end, the whole picture, and
    // 1279,1023 lies 4 bytes before it.
    const int fromEnd = 4 * ((screen.height() - place.y()) * screen.width() - place.x());
    if (!pixels.open(QIODevice::ReadOnly) || !pixels.seek(pixels.size() - fromEnd))
        fail("Cannot read the screen: " + pixels.errorString());
    return pixels.read(3) == QByteArray(3, 0);
}

// A tool that cannot start or does not end throws, while one that runs and reports failure gives
// nothing. Polling relies on this: "not found yet" just leads to another try.
std::optional<QString> Desktop::ask(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(patienceMs))
        fail(tool + ": " + process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Desktop::xdotool(const QStringList &arguments) const
{
    const std::optional<QString> output = ask("xdotool", arguments);
    if (!output)
        fail("Failed: xdotool " + arguments.join(' '));
    return *output;
}

} // namespace velmora::test
