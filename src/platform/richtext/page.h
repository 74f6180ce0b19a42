#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace velmora::richtext {

struct PlacedText
{
    QPointF baseline; ///< Where the text starts.
    QString text;
    QFont font;
    QColor colour;
};

/// Shading, or one side of a border.
struct Fill
{
    QRectF area;
    QColor colour;
};

/// What is on one sheet, in twips from its top left corner.
struct Page
{
    std::vector<Fill> fills;
    std::vector<PlacedText> texts;

    /// The painter's unit must be the twip.
    void draw(QPainter &painter) const;
};

} // namespace velmora::richtext
