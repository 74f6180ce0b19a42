#include "platform/controls/events.h"

#include "platform/controls/childwindow.h"
#include "platform/controls/prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <optional>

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

/// The window whose entries take turns: the child window that holds the control, or else its top-level window.
QWidget *turnWindowOf(const QWidget *control)
{
    for (QWidget *widget = const_cast<QWidget *>(control); widget; widget = widget->parentWidget()) {
        if (qobject_cast<ChildWindow *>(widget) || widget->isWindow())
            return widget;
    }
    return nullptr;
}

constexpr auto turnProperty = "velmoraRefusalTurn";

QPointer<QWidget> holderOf(const QWidget *window)
{
    return window ? window->property(turnProperty).value<QPointer<QWidget>>() : nullptr;
}

} // namespace

bool RefusalTurn::isFreeFor(const QWidget *control)
{
    const QPointer<QWidget> holder = holderOf(turnWindowOf(control));
    return !holder || holder == control;
}

bool RefusalTurn::take(QWidget *control)
{
    if (!isFreeFor(control))
        return false;
    if (QWidget *window = turnWindowOf(control))
        window->setProperty(turnProperty, QVariant::fromValue(QPointer(control)));
    return true;
}

void RefusalTurn::release(QWidget *control)
{
    QWidget *window = turnWindowOf(control);
    if (window && holderOf(window) == control)
        window->setProperty(turnProperty, QVariant());
}

RefusalTurn::RefusalTurn(QWidget *control)
    : m_control(control)
{
    if (holderOf(turnWindowOf(control)) != control && take(control))
        m_window = turnWindowOf(control);
}

RefusalTurn::~RefusalTurn()
{
    if (m_window && holderOf(m_window) == m_control)
        m_window->setProperty(turnProperty, QVariant());
}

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
    // Until the entry is put back before the user, no other refusal of the window comes between.
    const std::optional<RefusalTurn> turn = mend ? std::optional<RefusalTurn>(std::in_place, owner) : std::nullopt;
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
