#include "sections/form/layout.h"

#include "platform/controls/frame.h"
#include "platform/controls/sidetabs.h"
#include "platform/controls/textbox.h"
#include "sections/form/naming.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QTabBar>

namespace velmora::form {

namespace {

constexpr int rowSpacing = 6;
/// Between the lines of a column: close enough that the longest pages fit a screen of 1280 by 1024 at 144 dpi.
constexpr int lineSpacing = 3;
/// Check boxes and options carry room around their marks already, so a list of them stands closer.
constexpr int choiceSpacing = 2;
constexpr QColor accent(24, 62, 128);
constexpr QColor noteColor(72, 80, 96);

/// Marks a caption, which heads a line like a control's label.
constexpr const char *rowHead = "rowHead";

/// In average characters: a longer label wraps, within no less than the narrower width.
constexpr int longestLabel = 36;
constexpr int narrowestWrap = 16;
/// Against this, a layout's closing spacer gets the spare room only when nothing on show wants it.
constexpr int shareWeight = 1000;

Item arrangement(QLayout *layout, int widthShare, int heightShare)
{
    Item item;
    item.layout = layout;
    return item.wide(widthShare).tall(heightShare);
}

void add(QBoxLayout *box, const Item &item, int share)
{
    if (item.widget)
        box->addWidget(item.widget, share * shareWeight);
    else if (item.layout)
        box->addLayout(item.layout, share * shareWeight);
    else
        box->addStretch(share * shareWeight);
}

std::vector<QWidget *> tallControlsOf(const Item &item)
{
    if (item.heightShare <= 0)
        return {};
    if (!item.tallControls.empty() || !item.widget)
        return item.tallControls;
    return {item.widget};
}

void gatherTallControls(Item &into, const Item &item)
{
    const std::vector<QWidget *> more = tallControlsOf(item);
    into.tallControls.insert(into.tallControls.end(), more.begin(), more.end());
}

/// An arrangement takes its share of the spare height only while one of its tall controls is on show: a frame whose
/// memo is hidden shrinks to what is left in it.
class ShareWhileShown : public QObject
{
public:
    ShareWhileShown(QBoxLayout *box, const Item &item, std::vector<QWidget *> tall)
        : QObject(box)
        , m_box(box)
        , m_widget(item.widget)
        , m_layout(item.layout)
        , m_share(item.heightShare * shareWeight)
        , m_tall(std::move(tall))
    {
        for (QWidget *control : m_tall)
            control->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            update();
        return false;
    }

private:
    void update()
    {
        const bool shown = std::any_of(m_tall.begin(), m_tall.end(), [](QWidget *w) { return !w->isHidden(); });
        const int share = shown ? m_share : 0;
        if (m_widget)
            m_box->setStretchFactor(m_widget, share);
        else
            m_box->setStretchFactor(m_layout, share);
    }

    QBoxLayout *m_box;
    QWidget *m_widget;
    QLayout *m_layout;
    int m_share;
    std::vector<QWidget *> m_tall;
};

/// What a line's controls leave, when none of them can grow any further, stays empty at the right.
void closeLine(QBoxLayout *line)
{
    line->addStretch(1);
}

/// The lines of a label that wraps stay clear of the lines above and below it.
void keepApart(Label *label)
{
    label->setContentsMargins(0, 2, 0, 2);
}

/// Merges a label that stands over its control into the item.
Item stacked(const Item &item)
{
    if (!item.label || !item.labelAbove)
        return item;
    auto *box = new QVBoxLayout;
    box->setSpacing(2);
    item.label->setWordWrap(true);
    keepApart(item.label);
    box->addWidget(item.label);
    add(box, item, item.heightShare);
    return arrangement(box, item.widthShare, item.heightShare);
}

/// Merges the label, wherever it stands, into the item.
Item whole(const Item &item)
{
    if (!item.label || item.labelAbove)
        return stacked(item);
    auto *box = new QHBoxLayout;
    box->setSpacing(rowSpacing);
    // Beside a list or a memo, the label stands at its top.
    box->addWidget(item.label, 0, item.heightShare > 0 ? Qt::AlignTop : Qt::Alignment());
    add(box, item, item.widthShare);
    closeLine(box);
    return arrangement(box, item.widthShare, item.heightShare);
}

int naturalWidth(const Label *label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
}

/// Gives the labels one width, so that the controls after them start at one place. A label much longer than the
/// others wraps within that width, unless that would make a tower of it; then it keeps its own.
void alignLabels(const std::vector<Label *> &labels)
{
    const auto isLong = [](const Label *label) {
        return naturalWidth(label) > label->fontMetrics().averageCharWidth() * longestLabel;
    };
    int width = 0;
    for (const Label *label : labels) {
        if (!isLong(label) && !label->text().isEmpty())
            width = std::max(width, naturalWidth(label));
    }
    for (Label *label : labels) {
        // One that the program fills later has no width of its own yet.
        if (label->text().isEmpty())
            continue;
        const bool tower = width < label->fontMetrics().averageCharWidth() * narrowestWrap;
        if (isLong(label) && (width == 0 || tower))
            continue;
        label->setColumnWidth(width);
        keepApart(label);
    }
}

void append(std::vector<Label *> &labels, const std::vector<Label *> &more)
{
    labels.insert(labels.end(), more.begin(), more.end());
}

Item container(QWidget *widget, const Item &content)
{
    Item item(widget);
    item.tallControls = content.tallControls;
    return item.wide().tall(content.heightShare);
}

Label *wrapping(const QString &text, const QColor &color = {})
{
    auto *label = new Label(text);
    label->setWordWrap(true);
    if (color.isValid())
        label->setColor(color);
    keepApart(label);
    return label;
}

} // namespace

Item row(const Items &items)
{
    auto *box = new QHBoxLayout;
    box->setSpacing(rowSpacing);
    Item result = arrangement(box, 0, 0);
    for (const Item &each : items) {
        const Item item = stacked(each);
        if (&each == &items.front()) {
            result.label = item.label; // left to the column, which aligns it
            result.leading = item.leading;
            if (auto *caption = qobject_cast<Label *>(item.widget); caption && caption->property(rowHead).toBool())
                result.leading.push_back(caption);
        } else if (item.label) {
            item.label->setIndent(rowSpacing);
            box->addWidget(item.label);
        }
        add(box, item, item.widthShare);
        gatherTallControls(result, item);
        result.widthShare += item.widthShare;
        result.heightShare = std::max(result.heightShare, item.heightShare);
    }
    closeLine(box);
    return result;
}

Item column(const Items &items)
{
    auto *box = new QVBoxLayout;
    box->setSpacing(lineSpacing);
    Item result = arrangement(box, 0, 0);
    for (const Item &item : items) {
        if (item.label && !item.labelAbove)
            result.leading.push_back(item.label);
        append(result.leading, item.leading);
        append(result.framed, item.framed);
        const Item line = whole(item);
        add(box, line, item.heightShare);
        if (const std::vector<QWidget *> tall = tallControlsOf(item); !tall.empty() && tall.front() != item.widget)
            new ShareWhileShown(box, line, tall);
        gatherTallControls(result, item);
        result.widthShare = std::max(result.widthShare, item.widthShare);
        result.heightShare += item.heightShare;
    }
    const bool choices = !items.empty() && std::all_of(items.begin(), items.end(), [](const Item &item) {
        return qobject_cast<QCheckBox *>(item.widget) || qobject_cast<QRadioButton *>(item.widget);
    });
    if (choices)
        box->setSpacing(choiceSpacing);
    box->addStretch(1);
    // Again at each level out, so that the outermost column of a frame or page sets the width.
    alignLabels(result.leading);
    alignLabels(result.framed);
    return result;
}

Item table(const std::vector<Items> &rows)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(2 * rowSpacing);
    grid->setVerticalSpacing(lineSpacing);
    Item result = arrangement(grid, 0, 0);
    for (int line = 0; line < int(rows.size()); ++line) {
        int cell = 0;
        int heightShare = 0;
        for (const Item &each : rows[line]) {
            const Item item = stacked(each);
            if (cell == 0) {
                // The heads of the rows stand in the column of the frame's labels, a wrapping question apart.
                if (item.label)
                    result.leading.push_back(item.label);
                else if (auto *head = qobject_cast<Label *>(item.widget); head && head->property(rowHead).toBool())
                    result.leading.push_back(head);
                append(result.leading, item.leading);
            }
            if (item.label)
                grid->addWidget(item.label, line, cell++);
            if (item.widget)
                grid->addWidget(item.widget, line, cell);
            else if (item.layout)
                grid->addLayout(item.layout, line, cell);
            // A row's head wraps rather than keep its figures far from it.
            const bool head = qobject_cast<Label *>(item.widget);
            if (!head)
                grid->setColumnStretch(cell, std::max(grid->columnStretch(cell), item.widthShare * shareWeight));
            result.widthShare = std::max(result.widthShare, item.widthShare);
            heightShare = std::max(heightShare, item.heightShare);
            gatherTallControls(result, item);
            ++cell;
        }
        grid->setRowStretch(line, heightShare);
        result.heightShare += heightShare;
    }
    nameAfterHeads(grid);
    grid->setColumnStretch(grid->columnCount(), 1);
    return result;
}

Item frame(const QString &name, const QString &caption, const Items &items)
{
    const Item content = column(items);
    Item result = container(new Frame(name, caption, content.layout), content);
    result.framed = content.leading;
    return result;
}

Item frameOfLongCaption(const QString &name, const QStringList &caption, const Items &items)
{
    // Over a frame of no caption of its own, where a frame's caption stands, in its font.
    Label *lines = wrapping(caption.join(' '));
    lines->setEmphasis(QFont::Bold);
    Item framed = frame(name, QString(), items);
    nameAfter(framed.widget, {lines});
    auto *box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(lines);
    add(box, framed, 1);
    Item result = arrangement(box, framed.widthShare, framed.heightShare);
    result.framed = framed.framed;
    result.tallControls = tallControlsOf(framed);
    return result;
}

Item panel(const QString &name, const Items &items)
{
    const Item content = column(items);
    auto *widget = new QWidget;
    widget->setObjectName(name);
    content.layout->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(content.layout);
    Item result = container(widget, content);
    result.leading = content.leading;
    result.framed = content.framed;
    return result;
}

Item stretch()
{
    return Item().wide();
}

Item tabs(const QString &name, const std::vector<Tab> &pages)
{
    QTabWidget *widget = pages.size() > 6 ? static_cast<QTabWidget *>(new SideTabs) : new Tabs;
    widget->setObjectName(name);
    // So that a click on a tab validates the box being left, before it is hidden.
    widget->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (const Tab &page : pages) {
        QWidget *content = panel({}, page.items).widget;
        content->layout()->setContentsMargins(rowSpacing, rowSpacing, rowSpacing, rowSpacing);
        widget->setTabToolTip(widget->addTab(content, page.caption), page.tip);
    }
    return widget;
}

Item title(const QString &text)
{
    auto *label = new Label(text);
    label->setColor(accent);
    label->setEmphasis(QFont::Bold, 1.4);
    return label;
}

Item heading(const QString &text)
{
    Label *label = wrapping(text, accent);
    label->setEmphasis(QFont::Bold);
    return Item(label).wide();
}

Item note(const QString &text)
{
    return Item(wrapping(text, noteColor)).wide();
}

Item question(const QString &text)
{
    return Item(wrapping(text)).wide();
}

Item caption(const QString &text)
{
    auto *label = new Label(text);
    label->setProperty(rowHead, true);
    return label;
}

Item columnHead(const QString &text)
{
    auto *label = new Label(text);
    label->setColor(accent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

Item button(const QString &name, const QString &caption, const std::function<void()> &handler)
{
    return new Button(name, caption, handler);
}

Item browse(const QString &name, const QString &what, const std::function<void()> &handler)
{
    auto *command = new Button(name, "...", handler);
    command->setAccessibleName("Sfoglia, " + what);
    return command;
}

Item option(OptionGroup *group, const QString &name, const QString &caption)
{
    auto *radio = new QRadioButton(caption);
    radio->setObjectName(name);
    group->add(radio);
    return radio;
}

Item display(const QString &name, const QString &label)
{
    auto *box = new TextBox(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only rather than disabled, so that a screen reader reads it with its label; out of the Tab order all the
    // same.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return Item(box, label).width(14);
}

QString indexed(const QString &array, int index)
{
    return QString("%1(%2)").arg(array).arg(index);
}

} // namespace velmora::form
