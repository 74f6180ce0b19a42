#include "platform/controls/onscreen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velmora {

namespace {

/// The frame that the window system draws around the window, or a likely one while it has not drawn any yet.
QMargins frameOf(const QWidget *window)
{
    const QWindow *native = window->windowHandle();
    if (native && (native->isExposed() || !native->frameMargins().isNull()))
        return native->frameMargins();
    // A title bar of two lines of its bold font, and thin borders.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int line = QFontMetrics(bold).height();
    return {line / 4, 2 * line, line / 4, line / 4};
}

void fit(QWidget *window, bool place)
{
    const QRect area = window->screen()->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize size = window->size().boundedTo(area.size().shrunkBy(frame));
    if (size != window->size()) {
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(size);
        else
            window->resize(size);
    }
    if (!place)
        return;
    const QRect outer = QRect(window->geometry().topLeft(), size).marginsAdded(frame);
    const QPoint corner(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()),
        std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
    if (corner != outer.topLeft())
        window->move(corner);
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
            fit(m_window, true);
            if (QWindow *native = m_window->windowHandle(); native && !native->isExposed())
                native->installEventFilter(this);
            else
                deleteLater();
        } else if (watched != m_window && event->type() == QEvent::Expose
            && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            fit(m_window, true);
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
    fit(window, false);
    new Keeper(window);
}

} // namespace velmora
