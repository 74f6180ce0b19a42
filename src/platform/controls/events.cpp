#include "platform/controls/events.h"

#include "platform/controls/prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace velmora {

namespace {

/// Eats the mouse press that is being delivered. After a message box its release never comes, and a button that got
/// the press would stay down.
class PressEater : public QObject
{
public:
    explicit PressEater(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { retire(); }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (press)
            retire();
        return press;
    }

private:
    void retire()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }
};

} // namespace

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

void swallowPress(QObject *owner)
{
    new PressEater(owner);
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
