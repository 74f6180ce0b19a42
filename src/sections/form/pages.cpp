#include "sections/form/pages.h"

#include "platform/controls/keyboard.h"
#include "platform/controls/twips.h"
#include "sections/form/layout.h"
#include "sections/form/naming.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace velmora::form {

namespace {

constexpr int margin = 8;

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

/// Whoever pages with the space bar would otherwise type the next space over a value, or untick a box. False when
/// the page has no such arrow.
bool focusArrow(const QWidget *page, const QString &meaning)
{
    for (Button *button : page->findChildren<Button *>(Qt::FindDirectChildrenOnly)) {
        if (button->accessibleName() == meaning && !button->isHidden()) {
            button->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace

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

    // Hidden pages cost no layout, which is why this is not a stacked layout.
    page->hide();
    layout()->addWidget(page);
    m_pages << page;
}

void Pages::turnTo(int page)
{
    QWidget *next = m_pages.at(page);
    if (next == m_shown)
        return;
    const auto *pressed = qobject_cast<const Button *>(QApplication::focusWidget());
    const QString arrow = pressed && pressed->isPressedBySpace() ? pressed->accessibleName() : QString();

    // First, so that Qt does not pass the focus on, maybe to another window, when the old page goes.
    setFocus();
    if (m_shown)
        m_shown->hide();
    m_shown = next;
    m_shown->show();
    if (!arrow.isEmpty() && focusArrow(m_shown, arrow))
        return;
    if (QWidget *first = firstControl(m_shown))
        first->setFocus(Qt::TabFocusReason);
}

QLayout *Pages::arrowBar(Arrows arrows)
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(margin, 0, margin, 0);
    bar->addStretch();
    const auto addArrow = [&](const QString &array, const QString &meaning, int direction, void (Pages::*signal)()) {
        auto *arrow = new Button(indexed(array, int(m_pages.size())), {}, [this, signal] { emit(this->*signal)(); });
        arrow->setIcon(arrowIcon(direction, palette().color(QPalette::ButtonText)));
        arrow->setToolTip(meaning);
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
