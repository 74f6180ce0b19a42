#include "platform/controls/workspace.h"

#include "platform/controls/events.h"
#include "platform/controls/grid.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/prompts.h"
#include "platform/system/error.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>

namespace velmora {

namespace {

/// Leaves a maximised child its own title bar. Otherwise Qt merges its caption into the main window's, and later puts
/// back a remembered caption that may name another project.
class OwnTitleBarStyle : public QProxyStyle
{
public:
    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *result) const override
    {
        return hint == SH_Workspace_FillSpaceOnMaximize ? 1 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QMdiSubWindow *frameOf(const ChildWindow *window)
{
    return static_cast<QMdiSubWindow *>(window->parentWidget());
}

} // namespace

/// Refuses whatever is dragged over a window behind. A drop, unlike a click, would not bring it forward, and the
/// reload when it comes forward would discard what it took.
class Workspace::DropGuard : public QObject
{
public:
    explicit DropGuard(Workspace *workspace)
        : QObject(workspace)
        , m_workspace(workspace)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        ChildWindow *window = childWindowOf(receiver);
        if (!window || window == m_workspace->m_current || !m_workspace->m_windows.contains(window))
            return false;
        event->ignore();
        return true;
    }

private:
    Workspace *m_workspace;
};

/// Notes where each window has the keys: what the user last focused in it while it was in front, or clicked in it from
/// behind. The frame's own memory forgets a cell editor that has closed, and then it gives the keys to the first
/// control that it finds, even one on a hidden page.
class Workspace::PlaceKeeper : public QObject
{
public:
    explicit PlaceKeeper(Workspace *workspace)
        : QObject(workspace)
        , m_workspace(workspace)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *control = qobject_cast<QWidget *>(receiver);
        ChildWindow *window = control ? childWindowOf(control) : nullptr;
        if (!window || !m_workspace->m_windows.contains(window))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool chosen = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        if (chosen || (window == m_workspace->m_current && !m_workspace->m_switching))
            m_workspace->m_places[window] = placeOf(control, window);
        return false;
    }

private:
    /// A cell editor closes when its window is left, and its grid keeps the place.
    static QWidget *placeOf(QWidget *control, const ChildWindow *window)
    {
        for (QWidget *outer = control->parentWidget(); outer && outer != window; outer = outer->parentWidget()) {
            if (auto *view = qobject_cast<QAbstractItemView *>(outer))
                return view;
        }
        return control;
    }

    Workspace *m_workspace;
};

Workspace::Workspace()
    : m_frameStyle(new OwnTitleBarStyle)
{
    m_frameStyle->setParent(this);
    new DropGuard(this);
    new PlaceKeeper(this);
    setOption(DontMaximizeSubWindowOnActivation);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::followUser);
    for (const bool next : {true, false}) {
        auto *keys = new QShortcut(next ? Qt::CTRL | Qt::Key_F6 : Qt::CTRL | Qt::SHIFT | Qt::Key_F6, this);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        on(keys, &QShortcut::activated, this, [this, next] { switchWindow(next); });
    }
}

Workspace::~Workspace()
{
    m_switching = true;
    // While their members are whole, and their frames' style is still there.
    for (ChildWindow *window : std::as_const(m_windows))
        frameOf(window)->hide();
    qDeleteAll(findChildren<QMdiSubWindow *>());
}

void Workspace::define(const QString &name, const Factory &factory)
{
    m_factories.insert(name, factory);
}

QList<ChildWindow *> Workspace::shownWindows() const
{
    QList<ChildWindow *> shown = m_windows;
    shown.removeIf([this](ChildWindow *window) { return !m_recent.contains(window); });
    return shown;
}

void Workspace::open(const QString &name)
{
    if (m_current && m_current->objectName() == name)
        return;

    const QScopedValueRollback switching(m_switching, true);
    const Hourglass hourglass;
    if (m_current) {
        Grid::finishEditingIn(m_current);
        m_current->deactivate();
    }
    ChildWindow *window = load(name);
    // Its Activate may choose where the keys go; they go there at once, or else where the window had them. Each place
    // that they pass on the way is heard by assistive technology.
    const auto settle = [this, window] {
        if (!window->isAncestorOf(QApplication::focusWidget()) || !takesKeys(QApplication::focusWidget(), window))
            giveKeys(window);
        setActiveSubWindow(frameOf(window));
    };
    bringToFront(window, false);
    try {
        window->activate();
    } catch (...) {
        settle();
        throw;
    }
    settle();
}

void Workspace::loadHidden(const QString &name)
{
    const QScopedValueRollback switching(m_switching, true);
    ChildWindow *window = load(name);
    if (window != m_current) {
        m_recent.removeOne(window);
        frameOf(window)->hide();
    }
}

bool Workspace::unload(const QStringList &names)
{
    const QScopedValueRollback switching(m_switching, true);
    bool discarding = false;
    bool kept = false;
    for (const QString &name : names) {
        ChildWindow *window = loaded(name);
        if (!window)
            continue;
        kept = !release(window, discarding);
        if (kept)
            break;
        discard(window);
    }

    if (!m_current && !m_recent.isEmpty())
        guarded(this, [this] { open(m_recent.last()->objectName()); });
    return !kept;
}

bool Workspace::unloadAll()
{
    QStringList names;
    for (const ChildWindow *window : std::as_const(m_windows))
        names << window->objectName();
    return unload(names);
}

void Workspace::reopen(const QString &name)
{
    ChildWindow *old = loaded(name);
    if (!old) {
        open(name);
        return;
    }
    {
        const QScopedValueRollback switching(m_switching, true);
        bool discarding = false;
        if (!release(old, discarding))
            return;
    }
    // The new window comes up over the old one, which goes only then: the keys go straight from one to the other, and
    // no window behind comes forward in between.
    old->setObjectName({});
    if (m_current == old)
        m_current = nullptr;
    const auto gone = qScopeGuard([this, old] {
        const QScopedValueRollback switching(m_switching, true);
        discard(old);
        if (!m_current && !m_recent.isEmpty())
            guarded(this, [this] { open(m_recent.last()->objectName()); });
    });
    open(name);
}

bool Workspace::release(ChildWindow *window, bool &discarding)
{
    try {
        Grid::finishEditingIn(window);
        window->unload();
        return true;
    } catch (const Error &failure) {
        discarding = discarding
            || prompts::ask(this,
                failure.description() + "\n\nLe ultime modifiche non sono state registrate. Chiudere ugualmente?");
        if (const auto *entry = dynamic_cast<const EntryError *>(&failure); entry && !discarding)
            entry->mend();
        return discarding;
    }
}

ChildWindow *Workspace::loaded(const QString &name) const
{
    const auto found = std::ranges::find(m_windows, name, &QObject::objectName);
    return found == m_windows.end() ? nullptr : *found;
}

ChildWindow *Workspace::load(const QString &name)
{
    if (ChildWindow *window = loaded(name))
        return window;
    if (!m_factories.contains(name))
        throw Error("Finestra non disponibile: " + name);

    ChildWindow *window = m_factories[name]();
    window->setObjectName(name);
    connect(window, &ChildWindow::closeRequested, this, [this, name] { unload({name}); });

    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window->hasControlBox())
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    auto *frame = new ChildFrame(viewport(), flags);
    frame->setStyle(m_frameStyle);
    frame->setWidget(window);
    // The window in front is always the current one.
    for (QAction *entry : frame->systemMenu()->actions()) {
        if (entry->text() == QMdiSubWindow::tr("Stay on &Top"))
            frame->systemMenu()->removeAction(entry);
    }
    addSubWindow(frame, flags);
    frame->hide();
    m_windows << window;

    auto failure = qScopeGuard([&] { discard(window); });
    window->load();
    failure.dismiss();
    return window;
}

void Workspace::bringToFront(ChildWindow *window, bool keys)
{
    QMdiSubWindow *frame = frameOf(window);
    // A frame that comes forward active passes the keys itself, from the old window's control through the first ones
    // that it meets, hidden ones too: each of them would be heard. A frame that counts as disabled is never activated;
    // the attribute alone, unlike setEnabled(), leaves its controls as they are and tells nobody.
    {
        // Cleared however this ends: a frame left disabled would never be activated again.
        const auto held = qScopeGuard([frame] { frame->setAttribute(Qt::WA_Disabled, false); });
        if (!window->isAncestorOf(QApplication::focusWidget()))
            frame->setAttribute(Qt::WA_Disabled, true);
        if (!m_recent.removeOne(window)) {
            frame->setGeometry({QPoint(), viewport()->size() * 0.9});
            frame->showMaximized();
        }
        m_recent << window;
        m_current = window;
        // Nothing may stay over it: the keys go to the current window.
        for (QMdiSubWindow *other : subWindowList()) {
            if (other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                other->setWindowFlags(other->windowFlags() & ~Qt::WindowStaysOnTopHint);
        }
        setActiveSubWindow(frame);
        frame->raise();
    }
    if (keys) {
        giveKeys(window);
        // A disabled frame could not be activated.
        setActiveSubWindow(frame);
    }
}

void Workspace::giveKeys(ChildWindow *window)
{
    QWidget *place = m_places.value(window);
    if (!place || !takesKeys(place, window))
        place = firstControl(window);
    if (!place) {
        // Out of a hidden or disabled control, where a key would act unseen.
        const QWidget *focused = QApplication::focusWidget();
        if (focused && window->isAncestorOf(focused) && !takesKeys(focused, window))
            frameOf(window)->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    m_places[window] = place;
    if (!place->hasFocus())
        place->setFocus(Qt::ActiveWindowFocusReason);
}

void Workspace::discard(ChildWindow *window)
{
    m_windows.removeOne(window);
    m_recent.removeOne(window);
    m_places.remove(window);
    if (m_current == window)
        m_current = nullptr;

    // Later, because the request may come from one of the window's own controls.
    QMdiSubWindow *frame = frameOf(window);
    frame->hide();
    frame->deleteLater();
    window->disconnect(this);
}

void Workspace::switchWindow(bool next)
{
    ChildWindow *left = m_current;
    if (!left || m_recent.size() < 2)
        return;
    open((next ? m_recent[m_recent.size() - 2] : m_recent.first())->objectName());
    if (next) {
        m_recent.move(m_recent.indexOf(left), 0);
        frameOf(left)->lower();
    }
}

void Workspace::followUser(QMdiSubWindow *frame)
{
    if (m_switching || !frame || frame->isHidden() || frame->widget() == m_current)
        return;
    guarded(this, [&] {
        // Back in front before the user is told, so that the keys go back where the failure is to be mended.
        auto refused = qScopeGuard([this] {
            const QScopedValueRollback switching(m_switching, true);
            if (m_current)
                bringToFront(m_current);
        });
        open(frame->widget()->objectName());
        refused.dismiss();
    });
}

} // namespace velmora
