/*
 * Shows plain text and keeps its accessible name, its wrapping and the names of certain labelled
 * controls in step with it. A change runs through setText, which emits textChanged last, so that
 * listeners read the new text. The label also filters its control's events to follow its
 * visibility and enabled state.
 */
#include "platform/controls/label.h"

#include "platform/controls/accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace velmora {

namespace {

/// Set while its accessible name is its text without dot leaders.
constexpr const char *dotless = "spokenWithoutDots";

} // namespace

Label::Label(const QString &text, const QString &name)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Label::setText(const QString &text)
{
    // Compared before the base class stores the text, or no call would count as a change.
    const bool changed = text != this->text();
    QLabel::setText(text);
    // Without the dots that lead the eye on, which a screen reader would read out.
    if (const QString said = spoken(text); said != text.simplified() || property(dotless).toBool()) {
        // The property remembers that the name was set here, so a name given otherwise survives a
        // text without leaders.
        setProperty(dotless, said != text.simplified());
        setAccessibleName(said != text.simplified() ? said : QString());
    }
    if (minimumWidth() == maximumWidth())
        wrapIfTooLong();
    if (changed)
        emit textChanged();
}

void Label::setColumnWidth(int width)
{
    setFixedWidth(width);
    wrapIfTooLong();
}

void Label::wrapIfTooLong()
{
    // With a maximum width of 200 and a margin of 3, a text of 194 pixels already wraps: 194 + 6
    // reaches 200.
    setWordWrap(fontMetrics().horizontalAdvance(text()) + 2 * margin() >= maximumWidth());
}

void Label::setControl(QWidget *control)
{
    setBuddy(control);
    control->installEventFilter(this);
    // Assistive technology takes a box's name from its label, but a list's only from its accessible name.
    if (qobject_cast<QAbstractItemView *>(control) || qobject_cast<QComboBox *>(control)) {
        control->setAccessibleName(spoken(text()));
        connect(
            this, &Label::textChanged, control, [this, control] { control->setAccessibleName(spoken(this->text())); });
    }
}

void Label::setColor(const QColor &color)
{
    QPalette colors = palette();
    const bool dark = colors.color(QPalette::Window).lightness() < 128;
    // Hue and saturation stay; only the lightness becomes 190. The Disabled group is left alone,
    // so a disabled label stays grey.
    const QColor ink = dark ? QColor::fromHsl(color.hslHue(), color.hslSaturation(), 190) : color;
    colors.setColor(QPalette::Active, QPalette::WindowText, ink);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    setPalette(colors);
}

void Label::setEmphasis(QFont::Weight weight, double sizeFactor, bool italic)
{
    QFont emphasised = font();
    emphasised.setWeight(weight);
    emphasised.setItalic(italic);
    emphasised.setPointSizeF(emphasised.pointSizeF() * sizeFactor);
    setFont(emphasised);
}

bool Label::eventFilter(QObject *watched, QEvent *event)
{
    // WA_ForceDisabled marks a control disabled by itself, not merely through a parent.
    if (event->type() == QEvent::HideToParent)
        hide();
    else if (event->type() == QEvent::ShowToParent && parentWidget())
        show();
    else if (event->type() == QEvent::EnabledChange)
        setEnabled(!static_cast<QWidget *>(watched)->testAttribute(Qt::WA_ForceDisabled));
    return false;
}

} // namespace velmora
