/*
 * Inspects the laid-out widgets under a window and returns a line of text for each flaw found in
 * how they look. flawsOf drives it: it judges the title, then sends each visible descendant by its
 * type to small predicates that compare the pixels it has with the pixels its text needs, and last
 * compares the widgets of each group box with one another. The predicates keep no state and change
 * no widget, so they can run in any order, but they read live geometry and fonts, so the window
 * must be shown and laid out first. realisticValue stands apart as a lookup table of sample input,
 * to be typed in before the window is judged.
 */
#include "support/tidiness.h"

#include "platform/controls/textbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

namespace velmora::test {

namespace {

// Types other than tab bars, labels, buttons and group boxes are never clipped here. A tab bar is
// held to its full size hint, which has room for all its tabs.
bool isClipped(const QWidget *widget)
{
    if (qobject_cast<const QTabBar *>(widget))
        return widget->width() < widget->sizeHint().width();
    if (!qobject_cast<const QLabel *>(widget) && !qobject_cast<const QAbstractButton *>(widget)
        && !qobject_cast<const QGroupBox *>(widget))
        return false;
    // Equal minimum and maximum mean that the width was set on purpose, so the size hint is not
    // held against it.
    const bool fixed = widget->minimumWidth() == widget->maximumWidth();
    // heightForWidth is -1 for a widget whose height does not depend on its width, so the second
    // test then cannot fail. The third works in the parent's coordinates and catches a widget that
    // sticks out of its parent.
    return (!fixed && widget->width() < widget->minimumSizeHint().width())
        || widget->height() < widget->heightForWidth(widget->width())
        || !widget->parentWidget()->rect().contains(widget->geometry());
}

bool isFigure(Qt::Alignment alignment)
{
    return alignment.testFlag(Qt::AlignRight);
}

/// The cells of a figure's column that are on show and cut short, by their row.
QStringList figuresCutShort(const QTableView *grid)
{
    QStringList cut;
    const QAbstractItemModel *cells = grid->model();
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < cells->columnCount(); ++column) {
            const QModelIndex cell = cells->index(row, column);
            // A model that gives no alignment yields 0 here, which has no right flag, so the cell
            // is not taken for a figure.
            const auto alignment = Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
            // visualRect is empty for a cell in a hidden row or column, which is thus passed over.
            if (isFigure(alignment) && !grid->visualRect(cell).isEmpty() && !showsWhole(grid, cell))
                cut << QString("(%1, %2) %3").arg(row).arg(column).arg(cell.data().toString());
        }
    }
    return cut;
}

int roomIn(const QLineEdit *box)
{
    // Within its frame, a line edit keeps two pixels on either side of its text.
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    // A box 100 pixels wide with a frame of 2 and no text margins has 100 - 4 - 4 = 92 pixels for
    // its text.
    return box->contentsRect().width() - 2 * frame - 4 - margins.left() - margins.right();
}

/// A box drawn to a width of its own, for a code or a number, shows as many digits as it takes.
bool hasRoomForItsLimit(const TextBox *box)
{
    // A limit above this is taken for that of a free text, which may scroll within its box.
    constexpr int longestCode = 20;
    const bool drawnToMeasure = box->minimumWidth() == box->maximumWidth();
    if (!drawnToMeasure || box->limit() <= 0 || box->limit() > longestCode)
        return true;
    // Zeros stand for any digits: a limit of 5 with digits 7 pixels wide needs 35 pixels.
    return box->fontMetrics().horizontalAdvance(QString(box->limit(), '0')) <= roomIn(box);
}

// The search starts at the parent, so a group box gets the one around it, not itself. Null when
// there is none.
const QGroupBox *frameOf(const QWidget *widget)
{
    for (widget = widget->parentWidget(); widget; widget = widget->parentWidget()) {
        if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            return frame;
    }
    return nullptr;
}

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractScrollArea *>(widget);
}

/// Within each frame, the controls that follow the labels at the left edge of its lines start at one place.
QStringList misaligned(const QWidget *window)
{
    // mapTo needs the frame to be an ancestor of the widget. frameOf ensures it for the widget it
    // was asked about; a label's buddy must lie in the label's frame too.
    const auto placeIn = [](const QGroupBox *frame, const QWidget *widget) {
        return QRect(widget->mapTo(frame, QPoint()), widget->size());
    };
    // The leftmost control of each frame, in the frame's coordinates. It must be complete before
    // the labels are compared with it.
    QHash<const QGroupBox *, int> leftEdge;
    for (const auto *widget : window->findChildren<QWidget *>()) {
        if (const QGroupBox *frame = frameOf(widget); frame && widget->isVisible() && isControl(widget)) {
            const int left = placeIn(frame, widget).left();
            leftEdge[frame] = leftEdge.contains(frame) ? std::min(leftEdge[frame], left) : left;
        }
    }
    // For each frame, the names of the controls by the x at which they start. The inner map is
    // sorted, so places are reported from left to right.
    QHash<const QGroupBox *, QMap<int, QStringList>> starts;
    for (const auto *label : window->findChildren<QLabel *>()) {
        const QWidget *control = label->buddy();
        const QGroupBox *frame = frameOf(label);
        // A label of a sentence or more may keep its own width, rather than wrap into a tower.
        const bool sentence =
            label->fontMetrics().horizontalAdvance(label->text()) > 36 * label->fontMetrics().averageCharWidth();
        if (!frame || !control || !label->isVisible() || !control->isVisible()
            || label->alignment().testFlag(Qt::AlignRight) || (sentence && !label->wordWrap()))
            continue;
        const QRect place = placeIn(frame, label);
        const QRect controlPlace = placeIn(frame, control);
        // The control starts no further left than the label's last pixel and shares some height
        // with it, so a box placed below its label does not count.
        const bool beside = controlPlace.left() >= place.right() && controlPlace.top() < place.bottom()
            && controlPlace.bottom() > place.top();
        // Two pixels of slack for the label's own place. The frame is sure to be in leftEdge, as
        // this visible label was itself counted there.
        if (beside && place.left() <= leftEdge[frame] + 2)
            starts[frame][controlPlace.left()] << control->objectName();
    }
    QStringList flaws;
    for (auto frame = starts.cbegin(); frame != starts.cend(); ++frame) {
        // One key means that all start together. Starts of 120, 120 and 124 make two keys and one
        // flaw, since here even a pixel counts.
        if (frame.value().size() < 2)
            continue;
        QStringList places;
        for (auto start = frame.value().cbegin(); start != frame.value().cend(); ++start)
            places << QString("%1 at %2").arg(start.value().join(", ")).arg(start.key());
        flaws << "boxes of one column start apart in " + frame.key()->title() + ": " + places.join("; ");
    }
    return flaws;
}

/// A box for a short text grows to its limit, of characters as wide as an "x", and no further.
bool isWiderThanItsLimit(const TextBox *box)
{
    const bool sizedForItsUse = box->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
    // A limit of zero or less is treated as no limit at all.
    if (box->limit() <= 0 || box->limit() >= TextBox::shortLimit || sizedForItsUse)
        return false;
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const int room = box->fontMetrics().horizontalAdvance(u'x') * box->limit() + 4 + 2 * frame;
    const int fixed = box->minimumWidth() == box->maximumWidth() ? box->minimumWidth() : 0;
    // Eight pixels of slack: a limit of 10 with an "x" of 7 pixels and a frame of 1 gives a room
    // of 76, so the box is flagged from 85 on. A box of fixed width is never wider than that width
    // and passes.
    return box->width() > std::max(room + 8, fixed);
}

/// A push button keeps the style's margin and its frame on either side of its caption and icon.
bool crampsItsCaption(const QPushButton *button)
{
    if (button->text().isEmpty())
        return false;
    const QStyle *style = button->style();
    const int side = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
        + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // With TextShowMnemonic the ampersand that marks a shortcut adds no width, as it is not drawn.
    int content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        content += button->iconSize().width() + 4;
    // A caption of 60 pixels with an icon of 16 makes 80; with a side of 8 the button needs 96.
    return button->width() < content + 2 * side;
}

/// A title bar shows the window's title in a bold font beside an icon and up to three buttons.
bool cutsItsTitle(const QWidget *window)
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    // Four squares, each one and a half times the font's height: a height of 16 gives 96 pixels.
    // Multiplying by 4 first keeps the halving exact.
    const int controls = 4 * QFontMetrics(bold).height() * 3 / 2;
    return window->width() < QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + controls;
}

/// A box drawn to no measure of its own leaves room to see what is typed in it.
bool isSqueezed(const QLineEdit *box)
{
    constexpr int fewestCharacters = 8;
    const auto *limited = qobject_cast<const TextBox *>(box);
    // A box limited to 5 characters need show only 5; one limited to 30, or without a limit, must
    // show 8.
    const int characters =
        limited && limited->limit() > 0 ? std::min(limited->limit(), fewestCharacters) : fewestCharacters;
    // The line edit of an editable combo box gets its width from the combo box, so the combo box
    // tells whether that width was set.
    const QWidget *holder = qobject_cast<const QComboBox *>(box->parentWidget()) ? box->parentWidget() : box;
    const bool drawnToMeasure = holder->minimumWidth() == holder->maximumWidth()
        || holder->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
    return !drawnToMeasure && roomIn(box) < box->fontMetrics().averageCharWidth() * characters;
}

/// A code is shown whole, and so is a text no longer than a usual name.
bool cutsItsValue(const TextBox *box)
{
    // A longer text that is not a code may run past the edge of its box without being a flaw.
    const bool usual = box->isCode() || box->text().size() <= TextBox::usualCharacters;
    return !box->text().isEmpty() && usual && !showsWhole(box);
}

} // namespace

QString realisticValue(const QString &label)
{
    // Built once, at the first call. Keys must match a label to the letter, with its dots, slashes
    // and accents.
    static const QHash<QString, QString> values = {
        {"Codice Fiscale", "RSSMRA70A01H501U"},
        {"Partita IVA", "IT02345670225"},
        {"Telefono", "+39 0461 123456"},
        {"FAX", "+39 0461 123456"},
        {"Telefono/Fax", "+39 0461 123456"},
        {"C.A.P.", "38122"},
        {"ABI", "08178"},
        {"CAB", "35320"},
        // An IBAN, where the box takes one.
        {"Numero Conto Corrente", "IT60X0542811101000000123456"},
        {"Banca", "Cassa Rurale di Trento"},
        {"Sede", "Filiale di Pergine"},
        {"Indirizzo Banca", "Via Giuseppe Verdi, 14"},
        {"Sede Legale", "Via Giuseppe Garibaldi 24"},
        {"Sede nella Regione Levanta", "Via Giuseppe Garibaldi 24"},
        {"Indirizzo", "Via Giuseppe Garibaldi 24"},
        {"Sede Svolgimento", "Via Giuseppe Garibaldi 24"},
        {"Città", "San Michele all'Adige"},
        {"Comune", "San Michele all'Adige"},
        {"Nato a...", "San Michele all'Adige"},
        {"Residente a...", "San Michele all'Adige"},
        {"Provincia", "TN"},
        {"Legale Rappresentante", "Maria Cristina Bortolotti"},
        {"Denominazione / Ragione Sociale", "Centro Servizi Valsugana"},
        {"E-Mail", "segreteria@cfp-trento.it"},
        {"Numero iscrizione C.C.I.A.A.", "TN-123456"},
        {"Numero CCIAA", "TN-123456"},
    };
    return values.value(label);
}

bool showsWhole(const QLineEdit *box)
{
    // A text that fills the room exactly still counts as whole.
    return box->fontMetrics().horizontalAdvance(box->text()) <= roomIn(box);
}

bool showsWhole(const QTableView *grid, const QModelIndex &cell)
{
    // An item view keeps a focus frame's margin and a pixel on either side of a cell's text.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // With a focus margin of 2 the margin is 3, so a cell 80 pixels wide has 74 for its text.
    const int room = grid->visualRect(cell).width() - 2 * margin;
    return grid->fontMetrics().horizontalAdvance(cell.data().toString()) <= room;
}

QStringList flawsOf(const QWidget *window)
{
    QStringList flaws;
    // A widget embedded in another has no title bar of its own to judge.
    if (window->isWindow() && cutsItsTitle(window))
        flaws << "too narrow for its title: " + window->windowTitle();
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Widgets count as visible only while their window is shown, so pages of a tab that is not
        // in front are left out; show each one and call again to judge it.
        if (!widget->isVisible())
            continue;
        // Tells widgets apart in the report; the text is empty for a type without such a property.
        const QString name = widget->objectName() + ' ' + widget->property("text").toString().left(40);
        if (const auto *page = qobject_cast<const QScrollArea *>(widget)) {
            // A scroll area's bar runs from 0 to the pixels that do not fit, so its maximum is the
            // excess itself.
            if (const int excess = page->horizontalScrollBar()->maximum(); excess > 0)
                flaws << QString("the page is %1 pixels too wide").arg(excess);
            if (const int excess = page->verticalScrollBar()->maximum(); excess > 0)
                flaws << QString("the page is %1 pixels too tall").arg(excess);
        } else if (const auto *grid = qobject_cast<const QTableView *>(widget)) {
            if (grid->horizontalScrollBar()->maximum() > 0)
                flaws << "scrolls sideways: " + name;
            for (const QString &cell : figuresCutShort(grid))
                flaws << "cut short: " + name + cell;
        } else if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
            const auto *limited = qobject_cast<const TextBox *>(box);
            // A figure cut short is reported once, even if it is also a code. The checks below are
            // independent, so one box can add several flaws.
            if (isFigure(box->alignment()) && !showsWhole(box))
                flaws << "cut short: " + name;
            else if (limited && cutsItsValue(limited))
                flaws << "cuts its value: " + name;
            if (limited && !hasRoomForItsLimit(limited))
                flaws << QString("narrower than its %1 characters: ").arg(limited->limit()) + name;
            if (limited && isWiderThanItsLimit(limited))
                flaws << QString("wider than its %1 characters: ").arg(limited->limit()) + name;
            if (isSqueezed(box))
                flaws << "squeezed: " + name;
        } else if (isClipped(widget)) {
            // Comes before the caption check, so a clipped button is not reported a second time
            // for its caption.
            flaws << "clipped: " + name;
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget); button && crampsItsCaption(button)) {
            flaws << "caption against the edges: " + name;
        }
    }
    return flaws + misaligned(window);
}

} // namespace velmora::test
