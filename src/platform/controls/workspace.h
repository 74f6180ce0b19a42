#pragma once

#include "platform/controls/childwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>

namespace velmora {

/// The frame around a child window, which tells assistive technology of the window's title.
class ChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    ChildFrame(QWidget *parent, Qt::WindowFlags flags)
        : QMdiSubWindow(parent, flags)
    {
        // Tab goes round the window's own controls: a frame with the focus would pass it on, and be announced after.
        setFocusPolicy(Qt::ClickFocus);
    }
};

/// The main window's child windows, known by name, and the exact order of their events. QMdiArea's own notion of
/// activation also follows the application's focus, so it serves only to notice the user's choice of a window.
/// The current window is the one in front, with the keys: no other stays over it, and a window behind takes no drop.
/// Ctrl+F6 sends it to the back and brings forward the one behind it; Ctrl+Shift+F6 brings forward the one at the back.
/// A window that comes forward gives the keys to the control that had them, or else to the first one on show.
class Workspace : public QMdiArea
{
    Q_OBJECT

public:
    using Factory = std::function<ChildWindow *()>;

    Workspace();
    ~Workspace() override;

    /// Says how to make the window that has this object name.
    void define(const QString &name, const Factory &factory);

    /// The window in front, if any.
    ChildWindow *current() const { return m_current; }
    /// The windows on show, in the order of their loading.
    QList<ChildWindow *> shownWindows() const;

    /// Deactivates the current window, then loads this one if need be, brings it to the front and activates it.
    void open(const QString &name);
    /// Loads the window if need be and, unless it is the current one, takes it off the screen.
    void loadHidden(const QString &name);

    /// Unloads those that are loaded. False when one could not save and the user chose to keep it.
    bool unload(const QStringList &names);
    bool unloadAll();
    /// Unloads the window, if it is loaded, and opens it afresh.
    void reopen(const QString &name);

private:
    class DropGuard;
    class PlaceKeeper;

    ChildWindow *loaded(const QString &name) const;
    /// Runs the window's Unload. False when it failed and the user chose to keep the window; `discarding` says that the
    /// user already chose to close whatever fails.
    bool release(ChildWindow *window, bool &discarding);
    ChildWindow *load(const QString &name);
    void bringToFront(ChildWindow *window, bool keys = true);
    void giveKeys(ChildWindow *window);
    void discard(ChildWindow *window);
    void followUser(QMdiSubWindow *frame);
    void switchWindow(bool next);

    QHash<QString, Factory> m_factories;
    QList<ChildWindow *> m_windows;
    QList<ChildWindow *> m_recent; // the windows on show, the last used last
    QHash<const ChildWindow *, QPointer<QWidget>> m_places;
    ChildWindow *m_current = nullptr;
    QStyle *m_frameStyle;
    bool m_switching = false;
};

} // namespace velmora
