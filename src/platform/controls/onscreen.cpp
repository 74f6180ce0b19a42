#include "platform/controls/onscreen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

/// The frame that the window system has drawn around the window, once it has drawn one, or none at all.
std::optional<QMargins> knownFrame(const QWidget *window)
{
    const QWindow *native = window->windowHandle();
    if (native && (native->isExposed() || !native->frameMargins().isNull()))
        return native->frameMargins();
    return std::nullopt;
}

/// A title bar of two lines of its bold font, and thin borders.
QMargins likelyFrame()
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int line = QFontMetrics(bold).height();
    return {line / 4, 2 * line, line / 4, line / 4};
}

/// Shrinks the window to the free area of its screen and, once its frame is known, moves it onto that area. False
/// while the frame is not known.
bool fit(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const std::optional<QMargins> known = knownFrame(window);
    const QMargins frame = known.value_or(likelyFrame());
    const QSize size = window->size().boundedTo(area.size().shrunkBy(frame));
    if (size != window->size()) {
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(size);
        else
            window->resize(size);
    }
    if (!known)
        return false;
    const QRect outer = QRect(window->geometry().topLeft(), size).marginsAdded(frame);
    const QPoint corner(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()),
        std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
    if (corner != outer.topLeft())
        window->move(corner);
    return true;
}

/// Fits the window again once the window system has framed and placed it, and then goes.
class Keeper : public QObject
{
public:
    explicit Keeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            QWindow *native = m_window->windowHandle();
            if (!fit(m_window) && native)
                native->installEventFilter(this);
            else
                deleteLater();
        } else if (watched != m_window && event->type() == QEvent::Expose
            && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fit(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void keepOnScreen(QWidget *window)
{
    // One that has no size yet takes its own when shown; a size given now would keep it from doing so.
    if (window->testAttribute(Qt::WA_Resized))
        fit(window);
    new Keeper(window);
}

} // namespace velmora
