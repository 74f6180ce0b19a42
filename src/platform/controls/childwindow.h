#pragma once

#include <QCloseEvent>
#include <QWidget>

namespace velmora {

/// A window of the Workspace, which alone runs its four events. Each of them may throw.
class ChildWindow : public QWidget
{
    Q_OBJECT

public:
    /// Whether the title bar lets the user restore and close the window.
    virtual bool hasControlBox() const { return true; }

    /// Once, before it is first shown. A failure discards the window.
    virtual void load() {}
    /// Each time it becomes the current child. A dialog, another application or minimising is no event.
    virtual void activate() {}
    /// Before another child becomes the current one. A failure keeps this one in front.
    virtual void deactivate() {}
    /// Before it is destroyed. After a failure the user decides whether it stays.
    virtual void unload() {}

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        emit closeRequested();
    }
};

/// The child window that holds the object, or null.
inline ChildWindow *childWindowOf(const QObject *object)
{
    while (object && !qobject_cast<const ChildWindow *>(object))
        object = object->parent();
    return static_cast<ChildWindow *>(const_cast<QObject *>(object));
}

} // namespace velmora
