/*
 * Pairs a control with its optional label on the way into a layout. The constructor derives the
 * shares of spare room from the control's size policy. The chained setters then change the widgets
 * at once, or adjust the shares and label position that the layout functions read later.
 */
#include "sections/form/item.h"

#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/controls/textbox.h"

namespace velmora::form {

namespace {

bool takesSpareWidth(const QWidget *control)
{
    // A box drawn to its limit gets no share, even if its size policy expands.
    const auto *box = qobject_cast<const TextBox *>(control);
    return control->sizePolicy().expandingDirections().testFlag(Qt::Horizontal) && !(box && box->isDrawnToItsLimit());
}

} // namespace

// labelAbove is computed from heightShare, which must therefore stay declared before it; a later
// tall() does not move the label.
Item::Item(QWidget *control, const QString &caption)
    : widget(control)
    , widthShare(takesSpareWidth(control))
    , heightShare(control->sizePolicy().expandingDirections().testFlag(Qt::Vertical))
    , labelAbove(heightShare > 0)
{
    if (!caption.isEmpty()) {
        label = new Label(caption);
        label->setControl(control);
    }
}

Item &Item::labelAs(Label *&variable)
{
    variable = label;
    return *this;
}

Item &Item::named(const QString &name)
{
    widget->setObjectName(name);
    return *this;
}

Item &Item::labelNamed(const QString &name)
{
    // Needs an item built with a caption, since label is otherwise null.
    label->setObjectName(name);
    return *this;
}

Item &Item::tip(const QString &text)
{
    widget->setToolTip(text);
    return *this;
}

Item &Item::hidden()
{
    widget->hide();
    return *this;
}

Item &Item::disabled()
{
    widget->setEnabled(false);
    return *this;
}

Item &Item::width(int digits)
{
    // width(14) fixes 16 zeros' width in the current font; wide(0) then discards any earlier
    // share.
    widget->setFixedWidth(widget->fontMetrics().horizontalAdvance('0') * (digits + 2));
    return wide(0);
}

Item &Item::roomFor(const QString &widest)
{
    // Only for a TextBox: the cast gives null for other controls.
    qobject_cast<TextBox *>(widget)->setRoomFor(widest);
    return wide(0);
}

Item &Item::wide(int share)
{
    widthShare = share;
    return *this;
}

Item &Item::tall(int share)
{
    heightShare = share;
    return *this;
}

Item &Item::lines(int count)
{
    // Other kinds of control are left unchanged.
    if (auto *memo = qobject_cast<MemoBox *>(widget))
        memo->setMinimumLines(count);
    else if (auto *grid = qobject_cast<Grid *>(widget))
        grid->setMinimumRows(count);
    else if (auto *list = qobject_cast<ListBox *>(widget))
        list->setMinimumLines(count);
    return *this;
}

Item &Item::above()
{
    labelAbove = true;
    return *this;
}

} // namespace velmora::form
