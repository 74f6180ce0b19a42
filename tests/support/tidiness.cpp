#include "support/tidiness.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

namespace velmora::test {

namespace {

bool isClipped(const QWidget *widget)
{
    if (qobject_cast<const QTabBar *>(widget))
        return widget->width() < widget->sizeHint().width();
    if (!qobject_cast<const QLabel *>(widget) && !qobject_cast<const QAbstractButton *>(widget)
        && !qobject_cast<const QGroupBox *>(widget))
        return false;
    const bool fixed = widget->minimumWidth() == widget->maximumWidth();
    return (!fixed && widget->width() < widget->minimumSizeHint().width())
        || widget->height() < widget->heightForWidth(widget->width())
        || !widget->parentWidget()->rect().contains(widget->geometry());
}

} // namespace

QStringList flawsOf(const QWidget *window)
{
    QStringList flaws;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QString name = widget->objectName() + ' ' + widget->property("text").toString().left(40);
        if (const auto *page = qobject_cast<const QScrollArea *>(widget)) {
            if (const int excess = page->horizontalScrollBar()->maximum(); excess > 0)
                flaws << QString("the page is %1 pixels too wide").arg(excess);
            if (const int excess = page->verticalScrollBar()->maximum(); excess > 0)
                flaws << QString("the page is %1 pixels too tall").arg(excess);
        } else if (const auto *grid = qobject_cast<const QTableView *>(widget)) {
            if (grid->horizontalScrollBar()->maximum() > 0)
                flaws << "scrolls sideways: " + name;
        } else if (isClipped(widget)) {
            flaws << "clipped: " + name;
        }
    }
    return flaws;
}

} // namespace velmora::test
