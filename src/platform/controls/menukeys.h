#pragma once

class QMenuBar;

namespace velmora {

/// Lets F10 light the first title of the menu bar, as Alt does, for the arrows and Enter; F10 again or Escape gives the
/// keys back to the control that had them.
void openMenusByF10(QMenuBar *bar);

} // namespace velmora
