#pragma once

#include <QString>

#include <vector>

class QGridLayout;
class QWidget;

/// What assistive technology calls each control: the texts that a sighted user reads beside it.
namespace velmora::form {

/// Names the control after the texts of these widgets (labels, frames, boxes that show a year), in this order, and
/// after `last`, again whenever one of them changes. A box may be one of its own sources.
void nameAfter(QWidget *control, const std::vector<QWidget *> &sources, const QString &last = {});

/// What a source of names that shows a value, such as a box that shows a year, says in them while it shows none:
/// "primo anno", so that the boxes of three years' frames are told apart before a year is chosen.
void sayWhenEmpty(QWidget *source, const QString &text);

/// Names each control of a table after the heads of its row and column, what the corner shows (a year), and its own
/// label.
void nameAfterHeads(QGridLayout *table);

/// Names the controls of a finished page that have no name after their row or frame, and tells apart the ones that
/// share a name by their frame, then by their row. A strip of tabs is called by its caption or frame. No name reads
/// out a label's dot leaders.
void nameEveryControl(QWidget *page);

} // namespace velmora::form
