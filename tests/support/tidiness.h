#pragma once

#include <QStringList>

class QLineEdit;
class QModelIndex;
class QTableView;
class QWidget;

namespace velmora::test {

/// What is wrong with the look of a window as it stands: a page that scrolls, a control without the room it needs, a
/// button whose caption meets its edges, a figure (a right-aligned box or cell), a code or a usual name cut short, a
/// title bar too narrow for its title.
QStringList flawsOf(const QWidget *window);

/// What a user would type in a box with this label: a usual value of its kind, such as a tax code, a telephone number
/// or the name of a bank; empty for a label that it does not know.
QString realisticValue(const QString &label);

/// The box or cell has room for all of its text.
bool showsWhole(const QLineEdit *box);
bool showsWhole(const QTableView *grid, const QModelIndex &cell);

} // namespace velmora::test
