/*
 * Push buttons, wrapping check boxes and groups of option buttons, built on Qt's own widgets with
 * sizes, keys and focus adjusted. A button's click, by mouse or key, ends in the clicked signal,
 * whose handler runs guarded, so that a failure becomes a message box. The check box measures,
 * paints and tests clicks from one caption measurement, which keeps layout and drawing in step.
 * The option group moves its tab stop whenever an option is toggled, by the user or by code.
 */
#include "platform/controls/buttons.h"

#include "platform/controls/events.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace velmora {

namespace {

constexpr int captionFlags = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextWordWrap;

} // namespace

Button::Button(const QString &name, const QString &caption, const std::function<void()> &handler)
    : QPushButton(caption)
{
    setObjectName(name);
    setAutoDefault(false);
    on(this, &QPushButton::clicked, this, handler);
}

QSize Button::sizeHint() const
{
    // Styles count their button margin once for both sides, which leaves the caption against the frame.
    QSize hint = QPushButton::sizeHint();
    if (text().isEmpty())
        return hint;
    // Margin and frame count on both sides: with 6 and 2 from the style, a caption 100 wide asks
    // for at least 116.
    const int side = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this)
        + style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    int content = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    if (!icon().isNull())
        content += iconSize().width() + 4;
    hint.setWidth(std::max(hint.width(), content + 2 * side));
    return hint;
}

bool Button::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && text().isEmpty() && toolTip().isEmpty() && !accessibleName().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), accessibleName(), this);
        return true;
    }
    return QPushButton::event(event);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // Goes through clicked as a mouse click does; the space bar stays with Qt, which clicks on its
    // release.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

void Button::keyReleaseEvent(QKeyEvent *event)
{
    // Qt emits clicked inside the call below, so the handler sees the flag, which falls back once
    // the release is handled.
    const QScopedValueRollback bySpace(m_pressedBySpace, event->key() == Qt::Key_Space);
    QPushButton::keyReleaseEvent(event);
}

void Button::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt treats the second press of a double click as a press by default; dropped here, its
    // release has nothing to click.
    if (!m_ignoresDoubleClicks)
        QPushButton::mouseDoubleClickEvent(event);
}

CheckBox::CheckBox(const QString &name, const QString &caption)
    : QCheckBox(caption)
{
    setObjectName(name);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::CheckBox);
    // Layouts ask for heightForWidth only when the policy says so.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CheckBox::sizeHint() const
{
    return captionSize(QWIDGETSIZE_MAX) + QSize(captionIndent(), 0);
}

QSize CheckBox::minimumSizeHint() const
{
    // A width of 1 breaks the caption wherever it may, leaving its longest word as the widest
    // line.
    const int longestWord = captionSize(1).width();
    return {captionIndent() + longestWord, sizeHint().height()};
}

int CheckBox::heightForWidth(int width) const
{
    return captionSize(width - captionIndent()).height();
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the indicator; the wrapped caption and its focus frame follow below.
    option.text.clear();
    option.state.setFlag(QStyle::State_HasFocus, false);
    painter.drawControl(QStyle::CE_CheckBox, option);

    const QRect caption = rect().adjusted(captionIndent(), 0, 0, 0);
    painter.drawItemText(caption, captionFlags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(caption, captionFlags, text()).adjusted(-2, 0, 2, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool CheckBox::hitButton(const QPoint &position) const
{
    // Space to the right of the unwrapped caption does not toggle the box.
    return rect().contains(position) && position.x() < sizeHint().width();
}

int CheckBox::captionIndent() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QSize CheckBox::captionSize(int width) const
{
    // At least 1, since a box narrower than its indent would give a negative width.
    const QSize size = fontMetrics().boundingRect(0, 0, std::max(width, 1), 0, captionFlags, text()).size();
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return {size.width() + 2, std::max(size.height(), indicator) + 1};
}

OptionGroup::OptionGroup(QObject *parent)
    : QButtonGroup(parent)
{
    connect(this, &QButtonGroup::idToggled, this, &OptionGroup::placeTabStop);
}

// Tab stops at the chosen option. Qt sees to that only once the group has had the focus.
void OptionGroup::placeTabStop()
{
    const QList<QAbstractButton *> options = buttons();
    const bool none = std::ranges::none_of(options, &QAbstractButton::isChecked);
    // With none chosen, Tab can reach every option; otherwise the unchosen ones take focus only by
    // click.
    for (QAbstractButton *option : options)
        option->setFocusPolicy(none || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionGroup::choose(int index)
{
    if (QAbstractButton *chosen = button(index)) {
        chosen->setChecked(true);
    } else if (QAbstractButton *previous = checkedButton()) {
        // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted
        // meanwhile.
        setExclusive(false);
        previous->setChecked(false);
        setExclusive(true);
    }
}

} // namespace velmora
