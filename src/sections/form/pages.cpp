#include "sections/form/pages.h"

#include "platform/controls/accessible.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/twips.h"
#include "sections/form/layout.h"
#include "sections/form/naming.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include <utility>

namespace velmora::form {

namespace {

constexpr int margin = 8;
constexpr const char *everyPage = "headsEveryPage";

QIcon arrowIcon(int direction, const QColor &color)
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(32, 32);
    painter.scale(direction, 1);
    painter.setPen(QPen(color, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(-25, 0, 24, 0);
    painter.drawPolyline(QPolygon({{5, -20}, {25, 0}, {5, 20}}));
    painter.end();
    return picture;
}

/// Whoever pages with the space bar would otherwise type the next space over a value, or untick a box. Null when
/// the page has no such arrow.
QWidget *arrowOf(const QWidget *page, const QString &meaning)
{
    for (Button *button : page->findChildren<Button *>(Qt::FindDirectChildrenOnly)) {
        if (button->accessibleName() == meaning && !button->isHidden())
            return button;
    }
    return nullptr;
}

/// What a page says first, in reading order: its heading, the caption at its top or the title of its first frame; not a
/// header of every page.
QString headingIn(QLayout *layout)
{
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        QString heading = headingIn(item->layout());
        if (const QWidget *widget = item->widget(); widget && heading.isEmpty() && !widget->isHidden()) {
            const auto *caption = qobject_cast<const QLabel *>(widget);
            const auto *frame = qobject_cast<const QGroupBox *>(widget);
            if (caption && !caption->buddy() && !caption->property(everyPage).toBool())
                heading = caption->text();
            else if (frame && !frame->title().trimmed().isEmpty())
                heading = frame->title();
            else if (!caption && !frame && !widget->focusPolicy())
                heading = headingIn(widget->layout());
            else if (frame)
                heading = headingIn(frame->layout());
        }
        if (!spoken(heading).isEmpty())
            return spoken(heading);
    }
    return {};
}

/// A page turn is heard with the control that then has the keys: the new page's heading, then what the control says.
/// The heading goes with the turn: once the keys are elsewhere, the control says again only what it said before.
void tellHeading(QWidget *control, const QString &heading)
{
    const QString before = control->accessibleDescription();
    if (heading.isEmpty() || before.startsWith(heading))
        return;
    const QString own = before.isEmpty() ? control->toolTip() : before;
    control->setAccessibleDescription(
        own.isEmpty() || own == control->accessibleName() ? heading : heading + ". " + own);
    auto *turn = new QObject(control);
    QObject::connect(qApp, &QApplication::focusChanged, turn, [control, before, turn](QWidget *, QWidget *now) {
        if (now == control)
            return;
        control->setAccessibleDescription(before);
        turn->deleteLater();
    });
}

} // namespace

void headsEveryPage(QWidget *caption)
{
    caption->setProperty(everyPage, true);
}

Pages::Pages(Names names)
    : m_names(std::move(names))
{
    (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
}

void Pages::add(const Items &items, Arrows arrows)
{
    QWidget *content = panel({}, items).widget;
    content->layout()->setContentsMargins(margin, margin / 2, margin, 0);
    nameEveryControl(content);
    auto *scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);

    auto *page = new QWidget;
    page->setObjectName(indexed(m_names.frame, int(m_pages.size())));
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, margin / 2);
    box->setSpacing(margin / 2);
    box->addWidget(scroller, 1);
    if (arrows != Arrows::None)
        box->addLayout(arrowBar(arrows));

    // Hidden pages cost no layout, which is why this is not a stacked layout. The first is on show until a turn, so
    // that a window comes up with a control to give the keys to.
    if (m_shown)
        page->hide();
    else
        m_shown = page;
    layout()->addWidget(page);
    m_pages << page;
}

void Pages::turnTo(int page, QWidget *first)
{
    QWidget *next = m_pages.at(page);
    if (next == m_shown)
        return;
    const auto *pressed = qobject_cast<const Button *>(QApplication::focusWidget());
    const QString arrow = pressed && pressed->isPressedBySpace() ? pressed->accessibleName() : QString();

    QWidget *left = std::exchange(m_shown, next);
    next->show();
    // A window still being built gets the keys when it is shown: a control given them now would be announced unseen.
    QWidget *keys = arrow.isEmpty() ? nullptr : arrowOf(next, arrow);
    keys = keys ? keys : first ? first : firstControl(next);
    if (keys && isVisible()) {
        tellHeading(keys, headingIn(next->findChild<QScrollArea *>()->widget()->layout()));
        keys->setFocus(Qt::TabFocusReason);
    }
    // Whatever still has the keys on the old page would have Qt pass them on, maybe to another window, as it goes.
    if (left && left->isAncestorOf(QApplication::focusWidget()))
        setFocus();
    if (left)
        left->hide();
}

QLayout *Pages::arrowBar(Arrows arrows)
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(margin, 0, margin, 0);
    bar->addStretch();
    const auto addArrow = [&](const QString &array, const QString &meaning, int direction, void (Pages::*signal)()) {
        auto *arrow = new Button(indexed(array, int(m_pages.size())), {}, [this, signal] { emit(this->*signal)(); });
        arrow->setIcon(arrowIcon(direction, palette().color(QPalette::ButtonText)));
        arrow->setAccessibleName(meaning);
        arrow->setFixedWidth(fromTwips(700));
        QSizePolicy policy = arrow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        arrow->setSizePolicy(policy);
        bar->addWidget(arrow);
        return arrow;
    };
    addArrow(m_names.back, "Indietro", -1, &Pages::back);
    Button *forward = addArrow(m_names.forward, "Avanti", 1, &Pages::forward);
    if (arrows == Arrows::BackOnly)
        forward->hide();
    return bar;
}

} // namespace velmora::form
