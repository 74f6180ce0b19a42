#pragma once

class QWidget;

namespace velmora {

/// Keeps a window, its frame included, within the free area of the screen that it opens on: it shrinks to that area
/// at once, and is moved onto it when it is first on show. A window of a fixed size stays fixed.
void keepOnScreen(QWidget *window);

} // namespace velmora
