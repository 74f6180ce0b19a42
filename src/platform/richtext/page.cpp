/*
 * Paints a laid-out sheet, the fills before the texts so that shading does not cover the words,
 * and with black for a colour that is not set.
 */
#include "platform/richtext/page.h"

#include <QPainter>

namespace velmora::richtext {

namespace {

QColor ink(const QColor &colour)
{
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace

void Page::draw(QPainter &painter) const
{
    for (const Fill &fill : fills)
        painter.fillRect(fill.area, ink(fill.colour));
    for (const PlacedText &placed : texts) {
        painter.setPen(ink(placed.colour));
        painter.setFont(placed.font);
        painter.drawText(placed.baseline, placed.text);
    }
}

} // namespace velmora::richtext
