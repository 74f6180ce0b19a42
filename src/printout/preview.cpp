#include "printout/preview.h"

#include "frame/stato.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combobox.h"
#include "platform/controls/events.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "platform/regional/numbers.h"
#include "platform/richtext/pagination.h"
#include "platform/richtext/printing.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/paths.h"
#include "printout/previewarea.h"
#include "printout/previewdialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>

namespace velmora {

namespace {

/// The same whatever paper the printer holds.
constexpr QSize previewPaper(12240, 16200);

QMargins toTwips(const QMarginsF &millimetres)
{
    return (millimetres * richtext::twipsPerInch / 25.4).toMargins();
}

QIcon printerIcon()
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor body(24, 62, 128);
    painter.setPen(QPen(body, 4));
    painter.setBrush(body);
    painter.drawRoundedRect(4, 24, 56, 24, 4, 4);
    painter.setBrush(Qt::white);
    painter.drawRect(16, 4, 32, 20);
    painter.drawRect(16, 38, 32, 22);
    painter.drawLine(25, 49, 39, 49);
    return picture;
}

Button *boldButton(const QString &name, const QString &caption, const std::function<void()> &handler)
{
    auto *button = new Button(name, caption, handler);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

QComboBox *dropDown(const QString &name, const QString &meaning)
{
    auto *list = new ComboBox;
    list->setObjectName(name);
    list->setAccessibleName(meaning);
    list->setMinimumWidth(fromTwips(825));
    // Otherwise some styles open a list of all the pages, as high as the screen.
    list->setStyleSheet("combobox-popup: 0");
    return list;
}

} // namespace

Preview::Preview(const Stato &stato)
    : m_path(paths::resolve(stato.CartellaProgramma + stato.FileStampa))
    , m_area(new PreviewArea(previewPaper, QPrinter().pageLayout().paintRectPixels(richtext::twipsPerInch).size()))
{
    setWindowTitle("Anteprima");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(makeToolbar());
    layout->addWidget(makeMarginStrip());
    layout->addWidget(m_area, 1);
    // Made first, the page would come first in the Tab order too.
    setTabOrder(findChild<QWidget *>("cmdClose"), m_area);
    // The keys that turn pages do so from whatever has the focus here, the page count too, which a click focuses.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus || control == m_pageCount)
            control->installEventFilter(this);
    }

    connect(m_pageList, &QComboBox::currentIndexChanged, this, &Preview::showPage);
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_area->ShowCurrentView(PreviewArea::View(index)); });
    connect(m_area, &PreviewArea::viewClicked, this, [this](PreviewArea::View view) {
        m_zoom->setCurrentIndex(view == PreviewArea::Small ? PreviewArea::Large : PreviewArea::Small);
    });
}

QLayout *Preview::makeToolbar()
{
    auto *printButton = new Button("cmdPrint", {}, [this] { print(); });
    printButton->setIcon(printerIcon());
    printButton->setIconSize(fromTwips(240, 240));
    printButton->setToolTip("Print");
    printButton->setAccessibleName("Stampa");

    m_zoom = dropDown("cboScale", "Ingrandimento");
    m_zoom->addItems({"150", "100"});
    m_zoom->setCurrentIndex(PreviewArea::Small);

    const auto stepBy = [this](int pages) {
        return [this, pages] { m_pageList->setCurrentIndex(m_pageList->currentIndex() + pages); };
    };
    m_previous = boldButton("cmdPrevPage", "Pagina Indietro", stepBy(-1));
    m_next = boldButton("cmdNextPage", "Pagina Avanti", stepBy(1));
    for (Button *button : {m_previous, m_next})
        button->setMinimumWidth(std::max(fromTwips(1455), button->sizeHint().width()));
    m_pageList = dropDown("cboPageNo", "Pagina");
    m_pageCount = new TextBox("txtTotalPages");
    m_pageCount->setReadOnly(true);
    m_pageCount->setAccessibleName("Totale pagine");
    m_pageCount->setFixedWidth(fromTwips(1395));

    auto *toolbar = new QHBoxLayout;
    for (QWidget *control :
        std::initializer_list<QWidget *>{printButton, m_zoom, m_previous, m_next, m_pageList, m_pageCount})
        toolbar->addWidget(control);
    toolbar->addStretch();
    toolbar->addWidget(boldButton("cmdClose", "Esci", [this] { emit closeRequested(); }));
    return toolbar;
}

QWidget *Preview::makeMarginStrip()
{
    using enum richtext::Side;
    auto *strip = new QFrame;
    strip->setObjectName("Picture1");
    strip->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(fromTwips(90), fromTwips(30), fromTwips(90), fromTwips(30));
    for (const auto &[side, name] :
        {std::pair(Left, "LabLeft"), {Right, "LabRight"}, {Top, "LabTop"}, {Bottom, "LabBottom"}}) {
        m_marginLabels[side] = new Label({}, name);
        m_marginLabels[side]->setColor(Qt::blue);
        layout->addWidget(m_marginLabels[side]);
    }
    return strip;
}

void Preview::load()
{
    m_margins = previewdialogs::askMargins(this);
    showMargins();

    m_document = richtext::readRtfFile(m_path);
    m_pages = richtext::paginate(m_document, {previewPaper, toTwips(m_margins)});
    m_pageCount->setText(QString("Tot. %1 pagine").arg(m_pages.size()));
    for (std::size_t number = 1; number <= m_pages.size(); ++number)
        m_pageList->addItem(QString::number(number));
}

void Preview::activate()
{
    m_pageList->setFocus();
}

bool Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool turns = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_Home
        || key->key() == Qt::Key_End;
    if (!turns || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Within a page too long for the area, they first move it to its foot or its head.
    if (watched == m_area && m_area->movesWithin(key->key()))
        return false;
    turnPage(key->key());
    return true;
}

void Preview::turnPage(int key)
{
    const int current = m_pageList->currentIndex();
    const int last = m_pageList->count() - 1;
    const int next = key == Qt::Key_PageDown ? std::min(current + 1, last)
        : key == Qt::Key_PageUp              ? std::max(current - 1, 0)
        : key == Qt::Key_Home                ? 0
                                             : last;
    const bool step = key == Qt::Key_PageDown || key == Qt::Key_PageUp;
    if (next < 0 || (step && next == current))
        return;
    m_pageList->setCurrentIndex(next);
    // Reading on: the next page from its head, the one before from its foot.
    if (key == Qt::Key_PageDown || key == Qt::Key_Home)
        m_area->showHead();
    else
        m_area->showFoot();
}

void Preview::showMargins()
{
    const auto show = [this](richtext::Side side, const char *caption, double millimetres) {
        m_marginLabels[side]->setText(caption + regional::plainNumber(millimetres) + " mm");
    };
    show(richtext::Left, "Left Margin = ", m_margins.left());
    show(richtext::Right, "Right Margin = ", m_margins.right());
    show(richtext::Top, "Top Margin = ", m_margins.top());
    show(richtext::Bottom, "Bottom Margin = ", m_margins.bottom());
}

void Preview::showPage(int index)
{
    SetPageButtons();
    m_area->FormPreviewPage(m_pages[std::size_t(index)]);
    m_area->setAccessibleName(QString("Pagina %1 di %2").arg(index + 1).arg(m_pages.size()));
}

void Preview::SetPageButtons()
{
    m_previous->setEnabled(m_pageList->currentIndex() > 0);
    m_next->setEnabled(std::size_t(m_pageList->currentIndex()) + 1 < m_pages.size());
}

void Preview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(m_path).completeBaseName());
    if (!previewdialogs::setUpPrinter(this, printer, m_margins))
        return;

    const Hourglass hourglass;
    richtext::StampaDocumentoRTF(printer, m_document, toTwips(m_margins));
    emit closeRequested();
}

} // namespace velmora
