#pragma once

#include "platform/controls/buttons.h"
#include "sections/form/item.h"

/// The vocabulary of a page, apart from the stored fields that a FieldMap makes.
namespace velmora::form {

/// Side by side.
Item row(const Items &items);
/// One under the other, with the short labels at their left in one column.
Item column(const Items &items);
/// Rows of cells in aligned columns. A label takes the cell before its control; `{}` leaves a cell empty.
Item table(const std::vector<Items> &rows);
/// A column in a captioned frame.
Item frame(const QString &name, const QString &caption, const Items &items);
/// The same, with a caption that the form continues over several lines: they read as one, and wrap.
Item frameOfLongCaption(const QString &name, const QStringList &caption, const Items &items);
/// A column that can be hidden or disabled as a whole.
Item panel(const QString &name, const Items &items);
/// Spare room in a row.
Item stretch();

struct Tab
{
    QString caption;
    Items items;
    QString tip;
};
/// More than six stand down the side.
Item tabs(const QString &name, const std::vector<Tab> &pages);

/// The large heading of a section.
Item title(const QString &text);
/// A bold line that wraps.
Item heading(const QString &text);
/// An instruction that wraps.
Item note(const QString &text);
/// A label that wraps, for an answer that stands apart from it.
Item question(const QString &text);
/// A word or two, such as the head of a table's row.
Item caption(const QString &text);
/// The head of a table's column.
Item columnHead(const QString &text);

Item button(const QString &name, const QString &caption, const std::function<void()> &handler);
/// A "..." button that looks for `what` in a dialog, and is called so: "Sfoglia, File Grafico".
Item browse(const QString &name, const QString &what, const std::function<void()> &handler);
/// The group's next option.
Item option(OptionGroup *group, const QString &name, const QString &caption);
/// A right-aligned box that shows a computed number and takes no typing.
Item display(const QString &name, const QString &label = {});

/// The name of an element of a control array: indexed("Text1", 17) is "Text1(17)".
QString indexed(const QString &array, int index);

} // namespace velmora::form
