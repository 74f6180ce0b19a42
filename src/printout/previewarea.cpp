#include "printout/previewarea.h"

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

QScrollBar *scrollBar(const QString &name, Qt::Orientation orientation, int pageStep)
{
    auto *bar = new QScrollBar(orientation);
    bar->setObjectName(name);
    bar->setRange(0, usualScrollRange);
    bar->setSingleStep(10);
    bar->setPageStep(pageStep);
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
    , m_horizontal(scrollBar("HScroll1", Qt::Horizontal, 30))
    , m_vertical(scrollBar("VScroll1", Qt::Vertical, 50))
{
    m_backdrop->setObjectName("PicZ");
    m_backdrop->setPalette(QColor(0x80, 0x80, 0x80));
    m_backdrop->setAutoFillBackground(true);
    m_views[Small]->setGeometry({{fromTwips(2160), fromTwips(360)}, onScreen(printable * smallScale)});
    m_views[Large]->setGeometry({{0, 0}, onScreen(paper * largeScale)});
    ShowCurrentView(Small);

    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QGridLayout(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->setSpacing(0);
    layout->addWidget(m_backdrop, 0, 0);
    layout->addWidget(m_vertical, 0, 1);
    layout->addWidget(m_horizontal, 1, 0);

    for (const View view : {Small, Large})
        connect(m_views[view], &PageView::clicked, this, [this, view] { emit viewClicked(view); });
    connect(
        m_horizontal, &QScrollBar::valueChanged, this, [this](int x) { m_currentView->move(-x, m_currentView->y()); });
    connect(
        m_vertical, &QScrollBar::valueChanged, this, [this](int y) { m_currentView->move(m_currentView->x(), -y); });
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
}

void PreviewArea::resizeEvent(QResizeEvent *)
{
    // With a large font or a small window the usual range would not reach the far edges of the page.
    const QSize hidden = m_views[Large]->size() - m_backdrop->size();
    m_horizontal->setMaximum(std::max(usualScrollRange, hidden.width()));
    m_vertical->setMaximum(std::max(usualScrollRange, hidden.height()));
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
