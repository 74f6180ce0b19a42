#pragma once

class QAbstractItemView;
class QAccessibleInterface;
class QObject;

namespace velmora::accessible {

/// A list or a grid as assistive technology is to hear it: called by its accessible name, its items or cells with the
/// heads of their columns and rows, a cell saying whether it takes typing, and the current one focused only while its
/// view has the focus. Null for any other object.
QAccessibleInterface *describeItemView(QObject *object);

/// Tells assistive technology that the view's current cell has the keys, counting its cells as its description does:
/// Qt's own event counts a row head and a corner that a grid without them does not have, and names another cell.
void tellCurrentCell(QAbstractItemView *view);

/// To be called as the view takes the keys: assistive technology hears once, once the keys have come, of its current
/// cell, or of the view itself when it has none; not of the view and then its cell.
void tellOnceFocused(QAbstractItemView *view);

} // namespace velmora::accessible
