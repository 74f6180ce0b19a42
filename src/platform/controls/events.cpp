#include "platform/controls/events.h"

#include "platform/controls/prompts.h"

#include <QGuiApplication>
#include <QPointer>

namespace velmora {

bool guarded(QWidget *owner, const std::function<void()> &handler)
{
    // Taken first: the handler may close the child window that holds its control.
    const QPointer<QWidget> window = owner->window();
    QString description;
    try {
        handler();
        return true;
    } catch (const std::exception &failure) {
        description = QString::fromUtf8(failure.what());
    }
    prompts::warn(window, description);
    return false;
}

Hourglass::Hourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace velmora
