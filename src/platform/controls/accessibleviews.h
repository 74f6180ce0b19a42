#pragma once

class QAccessibleInterface;
class QObject;

namespace velmora::accessible {

/// A list or a grid as assistive technology is to hear it: called by its accessible name, its items or cells with the
/// heads of their columns and rows, a cell saying whether it takes typing, and the current one focused only while its
/// view has the focus. Null for any other object.
QAccessibleInterface *describeItemView(QObject *object);

} // namespace velmora::accessible
