#include "platform/controls/events.h"

#include "platform/controls/prompts.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

namespace velmora {

EntryError::EntryError(QWidget *box, const QString &description)
    : Error(description)
    , m_mend([box = QPointer(box)] {
        if (!box || !box->isVisible() || !box->isEnabled())
            return;
        box->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(box.data()))
            line->selectAll();
    })
{}

bool guarded(QWidget *owner, const std::function<void()> &handler)
{
    // Taken first: the handler may close the child window that holds its control.
    const QPointer<QWidget> window = owner->window();
    QString description;
    std::function<void()> mend;
    try {
        handler();
        return true;
    } catch (const EntryError &failure) {
        description = failure.description();
        mend = [failure] { failure.mend(); };
    } catch (const std::exception &failure) {
        description = QString::fromUtf8(failure.what());
    }
    prompts::warn(window, description);
    if (mend)
        mend();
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
