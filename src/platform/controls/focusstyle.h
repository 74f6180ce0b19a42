#pragma once

namespace velmora {

/// Makes the desktop's style show where the keys go: a box of several lines has the focus frame of a one-line box, a
/// list's selection looks inactive while the list has not the focus and its current item is marked while it has, and
/// the title that the keys walk in the menu bar is lit. Once, after the QApplication is made and before any window.
void showWhereTheKeysGo();

} // namespace velmora
