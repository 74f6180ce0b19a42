#pragma once

class QAbstractItemView;
class QAccessibleInterface;
class QModelIndex;
class QObject;
class QString;

namespace velmora::accessible {

/// A list or a grid as assistive technology is to hear it: called by its accessible name, its items or cells with the
/// heads of their columns and rows, a cell saying whether it takes typing, and the current one focused only while its
/// view has the focus. Null for any other object.
QAccessibleInterface *describeItemView(QObject *object);

/// What a grid's cell is called before its value: the head of its line, in a grid of fixed lines, and the heading of
/// its column; nothing for the label of a line itself. An editor open on the cell is called so, and says the value
/// itself.
QString cellHeading(const QAbstractItemView *view, const QModelIndex &index);

/// Tells assistive technology that the view's current cell has the keys, counting its cells as its description does:
/// Qt's own event counts a row head and a corner that a grid without them does not have, and names another cell.
void tellCurrentCell(QAbstractItemView *view);

/// To be called as the view takes the keys: assistive technology hears once, once the keys have come, of its current
/// cell, or of the view itself when it has none; not of the view and then its cell.
void tellOnceFocused(QAbstractItemView *view);

} // namespace velmora::accessible
