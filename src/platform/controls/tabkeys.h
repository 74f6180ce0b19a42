#pragma once

namespace velmora {

/// Lets Ctrl+PageDown and Ctrl+PageUp turn the tabs of the innermost tab widget around the focus, wherever it is in
/// it, round from the last tab to the first. Like a click on the tab, the turn takes the focus to the tab bar first, so
/// that a box that refuses its entry keeps the page. Once, for the whole application.
void turnTabsByCtrlPageKeys();

} // namespace velmora
