#pragma once

#include <QSize>

namespace velmora {

/// Design sizes in pixels: 15 twips to the pixel in a narrow 8.25 pt font, and more room for a larger or wider one.
int fromTwips(int twips);
QSize fromTwips(int width, int height);

} // namespace velmora
