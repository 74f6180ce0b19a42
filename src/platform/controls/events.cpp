#include "platform/controls/events.h"

#include "platform/controls/prompts.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

namespace velmora {

bool guarded(QWidget *owner, const std::function<void()> &handler)
{
    // Taken first: the handler may close the child window that holds its control.
    const QPointer<QWidget> window = owner->window();
    QString description;
    QPointer<QWidget> mended;
    try {
        handler();
        return true;
    } catch (const EntryError &failure) {
        description = failure.description();
        mended = failure.box();
    } catch (const std::exception &failure) {
        description = QString::fromUtf8(failure.what());
    }
    prompts::warn(window, description);
    if (mended && mended->isVisible() && mended->isEnabled()) {
        mended->setFocus(Qt::OtherFocusReason);
        if (auto *box = qobject_cast<QLineEdit *>(mended))
            box->selectAll();
    }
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
