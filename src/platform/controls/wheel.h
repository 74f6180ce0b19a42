#pragma once

namespace velmora {

/// Lets the mouse wheel change a drop-down list, a spin box or a slider only while it has the focus: a wheel turned
/// over one on the way down a page neither takes the focus nor changes the choice, and goes on to scroll the page.
/// Once, after the QApplication is made, for every such control of the program.
void keepTheWheelToTheFocus();

} // namespace velmora
