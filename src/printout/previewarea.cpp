#include "printout/previewarea.h"

#include "platform/controls/accessible.h"
#include "platform/controls/twips.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include <numbers>

namespace velmora {

namespace {

constexpr int usualScrollRange = 500;
constexpr double smallScale = 0.5 / std::numbers::sqrt2;
constexpr double largeScale = 0.7;

QScrollBar *scrollBar(const QString &name, Qt::Orientation orientation)
{
    auto *bar = new QScrollBar(orientation);
    bar->setObjectName(name);
    bar->setRange(0, usualScrollRange);
    bar->setSingleStep(10);
    // The keys go to the page itself, which moves the bars.
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

QSize onScreen(QSize twips)
{
    return fromTwips(twips.width(), twips.height());
}

} // namespace

PageView::PageView(const QString &name, QSize paper, QWidget *parent)
    : QWidget(parent)
    , m_paper(paper)
{
    setObjectName(name);
    setCursor(Qt::SizeAllCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(const richtext::Page &page)
{
    m_page = page;
    update();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow({{}, m_paper});
    m_page.draw(painter);
}

void PageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

PreviewArea::PreviewArea(QSize paper, QSize printable)
    : m_backdrop(new QWidget)
    , m_views{new PageView("Pic2", paper, m_backdrop), new PageView("Pic1", paper, m_backdrop)}
    , m_currentView(m_views[Small])
    , m_horizontal(scrollBar("HScroll1", Qt::Horizontal))
    , m_vertical(scrollBar("VScroll1", Qt::Vertical))
{
    m_backdrop->setObjectName("PicZ");
    m_backdrop->setPalette(QColor(0x80, 0x80, 0x80));
    m_backdrop->setAutoFillBackground(true);
    m_views[Small]->resize(onScreen(printable * smallScale));
    m_views[Large]->resize(onScreen(paper * largeScale));

    setFocusPolicy(Qt::StrongFocus);
    // Called by the page that it shows.
    setAccessibleRole(this, QAccessible::Document);
    auto *layout = new QGridLayout(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->setSpacing(0);
    layout->addWidget(m_backdrop, 0, 0);
    layout->addWidget(m_vertical, 0, 1);
    layout->addWidget(m_horizontal, 1, 0);
    // Once the bars are in the layout: shown before, they would be windows of their own.
    ShowCurrentView(Small);

    for (const View view : {Small, Large})
        connect(m_views[view], &PageView::clicked, this, [this, view] { emit viewClicked(view); });
    for (QScrollBar *bar : {m_horizontal, m_vertical})
        connect(bar, &QScrollBar::valueChanged, this, &PreviewArea::placeCurrentView);
}

void PreviewArea::FormPreviewPage(const richtext::Page &page)
{
    for (PageView *view : m_views)
        view->setPage(page);
}

void PreviewArea::ShowCurrentView(View view)
{
    m_currentView = m_views[view];
    for (PageView *each : m_views)
        each->setVisible(each == m_currentView);
    placeCurrentView();
}

bool PreviewArea::movesWithin(int key) const
{
    if (!m_vertical->isVisible())
        return false;
    const bool down = key == Qt::Key_PageDown || key == Qt::Key_End;
    return down ? m_vertical->value() < m_vertical->maximum() : m_vertical->value() > m_vertical->minimum();
}

void PreviewArea::showHead()
{
    m_vertical->setValue(m_vertical->minimum());
}

void PreviewArea::showFoot()
{
    m_vertical->setValue(m_vertical->maximum());
}

void PreviewArea::resizeEvent(QResizeEvent *)
{
    placeCurrentView();
}

void PreviewArea::placeCurrentView()
{
    // From the whole area within the frame, not the grey part: that changes with the bars, and only later.
    const QSize area = contentsRect().size().shrunkBy(layout()->contentsMargins());
    const QSize page = m_currentView->size();
    const int barWidth = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    const bool tall = page.height() > area.height() - (page.width() > area.width() ? barHeight : 0);
    const bool wide = page.width() > area.width() - (tall ? barWidth : 0);
    const QSize room = area - QSize(tall ? barWidth : 0, wide ? barHeight : 0);

    // The bars go with the view in force; the usual range is kept, or widened to reach the far edges of the page.
    // A page of a bar is what the area shows less a line, which comes again on the other side.
    const auto fit = [](QScrollBar *bar, bool needed, int length, int space) {
        bar->setMaximum(needed ? std::max(usualScrollRange, length - space) : 0);
        bar->setPageStep(std::max(bar->singleStep(), space - bar->singleStep()));
        bar->setVisible(needed);
        return needed ? -bar->value() : (space - length) / 2;
    };
    const QSignalBlocker quietHorizontally(m_horizontal);
    const QSignalBlocker quietVertically(m_vertical);
    m_currentView->move(
        fit(m_horizontal, wide, page.width(), room.width()), fit(m_vertical, tall, page.height(), room.height()));
}

void PreviewArea::paintEvent(QPaintEvent *)
{
    // Framed as a box, which shows whether the keys scroll the page.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
}

void PreviewArea::keyPressEvent(QKeyEvent *event)
{
    using enum QAbstractSlider::SliderAction;
    const struct
    {
        int key;
        QScrollBar *bar;
        QAbstractSlider::SliderAction action;
    } moves[] = {{Qt::Key_Left, m_horizontal, SliderSingleStepSub}, {Qt::Key_Right, m_horizontal, SliderSingleStepAdd},
        {Qt::Key_Up, m_vertical, SliderSingleStepSub}, {Qt::Key_Down, m_vertical, SliderSingleStepAdd},
        {Qt::Key_PageUp, m_vertical, SliderPageStepSub}, {Qt::Key_PageDown, m_vertical, SliderPageStepAdd},
        {Qt::Key_Home, m_vertical, SliderToMinimum}, {Qt::Key_End, m_vertical, SliderToMaximum}};
    for (const auto &move : moves) {
        if (event->key() == move.key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            move.bar->triggerAction(move.action);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void PreviewArea::wheelEvent(QWheelEvent *event)
{
    // Not through sendEvent(): a bar at its end would hand the event back to this, its parent.
    QObject *bar = qAbs(event->angleDelta().x()) > qAbs(event->angleDelta().y()) ? m_horizontal : m_vertical;
    bar->event(event);
}

} // namespace velmora
