#pragma once

#include "platform/controls/label.h"

#include <vector>

class QLayout;

namespace velmora::form {

/// A piece of a page on its way into a layout: a control with its label, or an arrangement of other items. A page is
/// one nested expression of items, which reads in the order of the screen and of the Tab key.
struct Item
{
    Item() = default;
    /// Any widget can stand in a page; one that expands takes a share of the spare room.
    Item(QWidget *control, const QString &caption = {});

    /// Hands the control, or its label, to the code that needs it later.
    template <typename Control>
    Item &as(Control *&variable)
    {
        variable = qobject_cast<Control *>(widget);
        Q_ASSERT(variable);
        return *this;
    }
    Item &labelAs(Label *&variable);

    Item &named(const QString &name);
    Item &labelNamed(const QString &name);
    Item &tip(const QString &text);
    /// Both hold for the label too, now and whenever the control is shown or enabled later.
    Item &hidden();
    Item &disabled();

    /// A fixed width, in digits.
    Item &width(int digits);
    /// A box as wide as this text needs, such as the longest amount, in whatever font it is given.
    Item &roomFor(const QString &widest);
    /// Its share of a row's spare width, and of a column's spare height.
    Item &wide(int share = 1);
    Item &tall(int share = 1);
    /// The least height of a memo, a list or a grid.
    Item &lines(int count);
    /// Puts the label over the control, where it may wrap, instead of before it.
    Item &above();

    Label *label = nullptr;
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int widthShare = 0;
    int heightShare = 0;
    bool labelAbove = false;
    /// The labels that stand at the left of an arrangement's lines: their controls start at one place.
    std::vector<Label *> leading;
    /// The same, of the frames that it stacks one under the other, which start one frame's border further in.
    std::vector<Label *> framed;
    /// The controls within an arrangement that take a share of the spare height.
    std::vector<QWidget *> tallControls;
};

using Items = std::vector<Item>;

} // namespace velmora::form
