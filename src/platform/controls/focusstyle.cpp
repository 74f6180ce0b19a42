#include "platform/controls/focusstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextEdit>

namespace velmora {

namespace {

bool isTextArea(const QWidget *widget)
{
    return qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

/// Some styles, Fusion among them, show an unfocused list's selection as they show a focused one's.
QPalette withInactiveSelection(QPalette colours)
{
    constexpr QPalette::ColorGroup inactive = QPalette::Inactive;
    if (colours.color(inactive, QPalette::Highlight) == colours.color(QPalette::Active, QPalette::Highlight)) {
        colours.setColor(inactive, QPalette::Highlight, colours.color(inactive, QPalette::Midlight));
        colours.setColor(inactive, QPalette::HighlightedText, colours.color(inactive, QPalette::Text));
    }
    return colours;
}

/// Dotted in the colour of the item's text, so that it shows on a selection as well.
void drawItemFocus(const QStyleOption *option, QPainter *painter)
{
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    QPen dots(option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine);
    dots.setCosmetic(true);
    painter->save();
    painter->setPen(dots);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

class FocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (element == PE_Frame && isTextArea(widget))
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        else if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView *>(widget))
            drawItemFocus(option, painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        const bool focused = widget && widget->hasFocus();
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        const auto *title = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_ItemViewItem && item && !focused) {
            QStyleOptionViewItem unfocused = *item;
            unfocused.state &= ~State_Active;
            unfocused.palette = withInactiveSelection(item->palette);
            QProxyStyle::drawControl(element, &unfocused, painter, widget);
        } else if (element == CE_MenuBarItem && title && title->state.testFlag(State_Selected) && focused) {
            // Otherwise only the title of an open menu is lit, not one that the keys have reached.
            QStyleOptionMenuItem reached = *title;
            reached.state |= State_Sunken;
            QProxyStyle::drawControl(element, &reached, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }
};

} // namespace

void showWhereTheKeysGo()
{
    // With no base given, the proxy makes the desktop's own style, once.
    QApplication::setStyle(new FocusStyle);
}

} // namespace velmora
