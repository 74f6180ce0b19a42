#include "platform/controls/workspace.h"

#include "platform/controls/events.h"
#include "platform/controls/grid.h"
#include "platform/controls/prompts.h"
#include "platform/system/error.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProxyStyle>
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

ChildWindow *childWindowOf(QObject *object)
{
    while (object && !qobject_cast<ChildWindow *>(object))
        object = object->parent();
    return static_cast<ChildWindow *>(object);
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

Workspace::Workspace()
    : m_frameStyle(new OwnTitleBarStyle)
{
    m_frameStyle->setParent(this);
    new DropGuard(this);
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
    bringToFront(window);
    window->activate();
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
        try {
            Grid::finishEditingIn(window);
            window->unload();
        } catch (const Error &failure) {
            discarding = discarding
                || prompts::ask(this,
                    failure.description() + "\n\nLe ultime modifiche non sono state registrate. Chiudere ugualmente?");
            kept = !discarding;
        }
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

void Workspace::bringToFront(ChildWindow *window)
{
    QMdiSubWindow *frame = frameOf(window);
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

void Workspace::discard(ChildWindow *window)
{
    m_windows.removeOne(window);
    m_recent.removeOne(window);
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
    if (!guarded(this, [&] { open(frame->widget()->objectName()); }) && m_current) {
        const QScopedValueRollback switching(m_switching, true);
        bringToFront(m_current);
    }
}

} // namespace velmora
