#include "sections/form/naming.h"

#include "platform/controls/accessible.h"
#include "platform/controls/label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace velmora::form {

namespace {

/// Set on a source that shows a value: what it says in a name while it shows none.
constexpr const char *standIn = "spokenWhenEmpty";

QString textOf(const QWidget *source)
{
    if (const auto *label = qobject_cast<const QLabel *>(source))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(source))
        return frame->title();
    if (const auto *box = qobject_cast<const QLineEdit *>(source))
        return box->text();
    if (const auto *list = qobject_cast<const QComboBox *>(source))
        return list->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(source))
        return button->text();
    return {};
}

/// What a source contributes to a name now.
QString spokenTextOf(const QWidget *source)
{
    const QString text = spoken(textOf(source));
    return text.isEmpty() ? source->property(standIn).toString() : text;
}

/// The sources of a control's name, kept by the control; the name follows their texts.
class Naming : public QObject
{
public:
    explicit Naming(QWidget *control)
        : QObject(control)
        , m_control(control)
    {}

    static Naming *find(const QWidget *control)
    {
        for (QObject *child : control->children()) {
            if (auto *naming = dynamic_cast<Naming *>(child))
                return naming;
        }
        return nullptr;
    }
    static Naming *of(QWidget *control)
    {
        Naming *naming = find(control);
        return naming ? naming : new Naming(control);
    }

    const std::vector<QPointer<QWidget>> &sources() const { return m_sources; }

    void setSources(const std::vector<QWidget *> &sources, const QString &fixed = {})
    {
        for (const QPointer<QWidget> &source : m_sources) {
            if (source)
                disconnect(source, nullptr, this, nullptr);
        }
        m_sources.assign(sources.begin(), sources.end());
        m_fixed = fixed;
        for (QWidget *source : sources) {
            if (auto *label = qobject_cast<Label *>(source))
                connect(label, &Label::textChanged, this, &Naming::refresh);
            else if (auto *box = qobject_cast<QLineEdit *>(source))
                connect(box, &QLineEdit::textChanged, this, &Naming::refresh);
            else if (auto *list = qobject_cast<QComboBox *>(source))
                connect(list, &QComboBox::currentTextChanged, this, &Naming::refresh);
        }
        refresh();
    }

    QString fixed() const { return m_fixed; }

private:
    void refresh()
    {
        QStringList parts;
        for (const QPointer<QWidget> &source : m_sources) {
            if (const QString text = source ? spokenTextOf(source) : QString(); !text.isEmpty())
                parts << text;
        }
        if (!m_fixed.isEmpty())
            parts << m_fixed;
        m_control->setAccessibleName(parts.join(", "));
    }

    QWidget *m_control;
    std::vector<QPointer<QWidget>> m_sources;
    QString m_fixed;
};

/// A control that takes the keys, or that shows what is to be read: a locked box, a grid of figures.
bool isControl(const QWidget *widget)
{
    const bool ours = !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
    const bool reached = widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
    return ours && reached && !widget->focusProxy() && !qobject_cast<const QLabel *>(widget);
}

/// A label that is no control's own: a caption, a heading, a question.
Label *freeLabel(QWidget *widget)
{
    auto *label = qobject_cast<Label *>(widget);
    return label && !label->buddy() && !label->text().trimmed().isEmpty() ? label : nullptr;
}

/// The first widget that the item holds, in its own layouts too, of those that pass the test.
QWidget *firstIn(QLayoutItem *item, bool (*passes)(const QWidget *))
{
    if (QWidget *widget = item->widget())
        return passes(widget) ? widget : nullptr;
    if (QLayout *layout = item->layout()) {
        for (int index = 0; index < layout->count(); ++index) {
            if (QWidget *widget = firstIn(layout->itemAt(index), passes))
                return widget;
        }
    }
    return nullptr;
}

QWidget *firstWidgetIn(QLayoutItem *item)
{
    return firstIn(item, [](const QWidget *) { return true; });
}

QWidget *firstControlIn(QLayoutItem *item)
{
    return firstIn(item, isControl);
}

Label *buddyIn(QLayout *layout, const QWidget *control)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (auto *label = qobject_cast<Label *>(item->widget()); label && label->buddy() == control)
            return label;
        if (Label *label = item->layout() ? buddyIn(item->layout(), control) : nullptr)
            return label;
    }
    return nullptr;
}

/// The layout under `layout` that holds the widget or layout `target` itself, and its place there.
bool locate(QLayout *layout, const QObject *target, QLayout *&holder, int &place)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() == target || item->layout() == target) {
            holder = layout;
            place = index;
            return true;
        }
        if (item->layout() && locate(item->layout(), target, holder, place))
            return true;
    }
    return false;
}

/// The caption that heads the control's line, or the line just over it.
Label *headOf(QWidget *control)
{
    QLayout *root = control->parentWidget() ? control->parentWidget()->layout() : nullptr;
    const QObject *target = control;
    QLayout *holder = nullptr;
    int place = 0;
    for (int level = 0; level < 2 && root && locate(root, target, holder, place); ++level) {
        const auto *box = qobject_cast<QBoxLayout *>(holder);
        if (!box)
            break;
        if (box->direction() == QBoxLayout::LeftToRight) {
            for (int index = 0; index < place; ++index) {
                if (Label *head = freeLabel(holder->itemAt(index)->widget()))
                    return head;
            }
        } else if (place > 0) {
            QLayoutItem *above = holder->itemAt(place - 1);
            QLayoutItem *lead = above->layout() && above->layout()->count() > 0 ? above->layout()->itemAt(0) : above;
            if (Label *head = freeLabel(lead->widget()))
                return head;
        }
        if (holder == root)
            break;
        target = holder;
    }
    return nullptr;
}

/// The last caption in the item that is no control's own, or the last frame's: looking into its layouts but not into
/// widgets.
QWidget *lastCaptionIn(QLayoutItem *item)
{
    if (QLayout *layout = item->layout()) {
        for (int index = layout->count() - 1; index >= 0; --index) {
            if (QWidget *caption = lastCaptionIn(layout->itemAt(index)))
                return caption;
        }
        return nullptr;
    }
    if (auto *frame = qobject_cast<QGroupBox *>(item->widget()); frame && !frame->title().trimmed().isEmpty())
        return frame;
    return freeLabel(item->widget());
}

/// The caption or frame nearest above the control on its page.
QWidget *captionBefore(QWidget *control)
{
    QLayout *root = control->parentWidget() ? control->parentWidget()->layout() : nullptr;
    const QObject *target = control;
    QLayout *holder = nullptr;
    int place = 0;
    while (root && locate(root, target, holder, place)) {
        for (int index = place - 1; index >= 0; --index) {
            if (QWidget *caption = lastCaptionIn(holder->itemAt(index)))
                return caption;
        }
        if (holder == root)
            break;
        target = holder;
    }
    return nullptr;
}

/// A caption that the form continues with what it heads, such as "Spese per...": a control called after it alone
/// would be heard as half a phrase.
bool trailsOff(const QString &caption)
{
    static const QRegularExpression leaders(R"((\.\s*){2,}$)");
    return leaders.match(caption).hasMatch();
}

/// The caption of the frame around the control, or the lines over a frame of no caption of its own, or over one whose
/// caption trails off.
QWidget *frameOf(QWidget *control)
{
    for (QWidget *widget = control->parentWidget(); widget; widget = widget->parentWidget()) {
        auto *frame = qobject_cast<QGroupBox *>(widget);
        if (!frame)
            continue;
        if (trailsOff(frame->title())) {
            if (QWidget *heading = captionBefore(frame))
                return heading;
        }
        if (!frame->title().trimmed().isEmpty())
            return frame;
        QLayout *root = frame->parentWidget() ? frame->parentWidget()->layout() : nullptr;
        QLayout *holder = nullptr;
        int place = 0;
        if (root && locate(root, frame, holder, place) && place > 0) {
            if (Label *caption = freeLabel(holder->itemAt(place - 1)->widget()))
                return caption;
        }
    }
    return nullptr;
}

QLabel *buddyOf(const QWidget *control, const QWidget *page)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

/// What the control is called now, as a list of what it is called after.
std::vector<QWidget *> sourcesOf(QWidget *control, const QWidget *page)
{
    if (const Naming *naming = Naming::find(control))
        return {naming->sources().begin(), naming->sources().end()};
    if (QLabel *label = buddyOf(control, page))
        return {label};
    if (qobject_cast<QAbstractButton *>(control) && !textOf(control).isEmpty())
        return {control};
    return {};
}

/// Puts `more` in front of the control's name, unless it is there already: a frame before everything, a row's head
/// before the control's own label.
void prepend(QWidget *control, const QWidget *page, QWidget *more)
{
    std::vector<QWidget *> sources = sourcesOf(control, page);
    const bool fixedName = sources.empty() && !control->accessibleName().isEmpty();
    if (!more || std::find(sources.begin(), sources.end(), more) != sources.end())
        return;
    const Naming *naming = Naming::find(control);
    const QString fixed = fixedName ? control->accessibleName() : naming ? naming->fixed() : QString();
    const bool frame = qobject_cast<QGroupBox *>(more) || frameOf(control) == more;
    auto place = sources.begin();
    while (!frame && place != sources.end() && (qobject_cast<QGroupBox *>(*place) || frameOf(control) == *place))
        ++place;
    sources.insert(place, more);
    Naming::of(control)->setSources(sources, fixed);
}

QString nameOf(const QWidget *control, const QWidget *page)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (const QLabel *label = buddyOf(control, page))
        return spoken(label->text());
    return qobject_cast<const QAbstractButton *>(control) ? spoken(textOf(control)) : QString();
}

/// What Qt would call the control by itself: the text of its label, or a button's own.
QString ownTextOf(const QWidget *control, const QWidget *page)
{
    if (const QLabel *label = buddyOf(control, page))
        return label->text().simplified();
    return qobject_cast<const QAbstractButton *>(control) ? textOf(control).simplified() : QString();
}

/// What tells a control's name from another's: the texts of its labels and frames, and which box or caption shows a
/// year in it, whatever year that is now.
QString keyOf(QWidget *control, const QWidget *page)
{
    const Naming *naming = Naming::find(control);
    if (!naming)
        return nameOf(control, page);
    QStringList parts;
    for (const QPointer<QWidget> &source : naming->sources()) {
        const auto *label = qobject_cast<const QLabel *>(source);
        const bool showsAValue = qobject_cast<const QLineEdit *>(source) || qobject_cast<const QComboBox *>(source)
            || (label && label->text().isEmpty());
        if (source)
            parts << (showsAValue ? QString("#%1").arg(quintptr(source.data())) : spoken(textOf(source)));
    }
    parts << naming->fixed();
    parts.removeAll(QString());
    return parts.join(", ");
}

/// The controls that share a name, each group in the order of the page.
std::vector<std::vector<QWidget *>> alike(const std::vector<QWidget *> &controls, const QWidget *page)
{
    QMap<QString, std::vector<QWidget *>> byName;
    for (QWidget *control : controls)
        byName[keyOf(control, page)].push_back(control);
    std::vector<std::vector<QWidget *>> groups;
    for (auto group = byName.cbegin(); group != byName.cend(); ++group) {
        if (group.value().size() > 1 || group.key().isEmpty())
            groups.push_back(group.value());
    }
    return groups;
}

} // namespace

void nameAfter(QWidget *control, const std::vector<QWidget *> &sources, const QString &last)
{
    Naming::of(control)->setSources(sources, last);
}

void sayWhenEmpty(QWidget *source, const QString &text)
{
    source->setProperty(standIn, text);
}

void nameAfterHeads(QGridLayout *table)
{
    // A head may be a box that shows a year, with a label of its own.
    const auto headAt = [table](int line, int cell) -> QWidget * {
        QLayoutItem *item = table->itemAtPosition(line, cell);
        if (!item)
            return nullptr;
        QWidget *control = firstControlIn(item);
        return control ? control : firstWidgetIn(item);
    };
    for (int line = 1; line < table->rowCount(); ++line) {
        for (int cell = 1; cell < table->columnCount(); ++cell) {
            QLayoutItem *item = table->itemAtPosition(line, cell);
            QWidget *control = item ? firstControlIn(item) : nullptr;
            QLayoutItem *top = table->itemAtPosition(0, cell);
            QWidget *columnHead = top ? qobject_cast<Label *>(firstWidgetIn(top)) : nullptr;
            if (!control || !columnHead)
                continue;
            Label *label = buddyIn(table, control);
            std::vector<QWidget *> heads;
            for (QWidget *head : {headAt(0, 0), headAt(line, 0), columnHead, static_cast<QWidget *>(label)}) {
                if (head && head != control && std::find(heads.begin(), heads.end(), head) == heads.end())
                    heads.push_back(head);
            }
            nameAfter(control, heads);
        }
    }
}

void nameEveryControl(QWidget *page)
{
    std::vector<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (isControl(widget))
            controls.push_back(widget);
    }
    for (QWidget *control : controls) {
        if (nameOf(control, page).isEmpty()) {
            Label *head = headOf(control);
            prepend(control, page, head ? head : frameOf(control));
        } else if (Label *head = qobject_cast<QRadioButton *>(control) ? headOf(control) : nullptr) {
            // An option's own text is one answer to the caption that heads its line: "Operatore di Diritto, Pubblico".
            prepend(control, page, head);
        } else if (!Naming::find(control) && control->accessibleName().isEmpty()
            && nameOf(control, page) != ownTextOf(control, page)) {
            // Qt would read the label's dot leaders out.
            nameAfter(control, sourcesOf(control, page));
        }
    }
    // A strip of tabs is called by its frame, the caption of its line or the heading over it; its tabs, by their own
    // texts.
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        QWidget *source = frameOf(tabs);
        source = source ? source : headOf(tabs);
        source = source ? source : captionBefore(tabs);
        if (QTabBar *bar = tabs->tabBar(); source && bar->accessibleName().isEmpty())
            nameAfter(bar, {source});
    }
    for (const auto &telling : {frameOf, +[](QWidget *control) -> QWidget * { return headOf(control); }}) {
        for (const std::vector<QWidget *> &group : alike(controls, page)) {
            QSet<QString> contexts;
            for (QWidget *control : group) {
                const QWidget *context = telling(control);
                contexts << (context ? textOf(context) : QString());
            }
            if (contexts.size() < 2)
                continue;
            for (QWidget *control : group)
                prepend(control, page, telling(control));
        }
    }
}

} // namespace velmora::form
