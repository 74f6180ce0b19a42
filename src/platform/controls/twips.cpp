#include "platform/controls/twips.h"

#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>

namespace velmora {

int fromTwips(int twips)
{
    // The design font's line height and the width of its alphabet, in pixels.
    constexpr double designHeight = 13;
    constexpr double designWidth = 141;

    const QFontMetricsF metrics(QApplication::font());
    const double scale = std::max(
        {1.0, metrics.height() / designHeight, metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyz") / designWidth});
    return qRound(twips * scale / 15);
}

QSize fromTwips(int width, int height)
{
    return {fromTwips(width), fromTwips(height)};
}

} // namespace velmora
