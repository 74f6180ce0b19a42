/*
 * Paints the two pictures as vectors, so they stay sharp at any size. A shared helper prepares the
 * coloured tile and the scale, then hands its painter to the drawing function, which works in
 * fixed coordinates whatever the side asked for.
 */
#include "frame/emblemi.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

constexpr QColor Blu(24, 62, 128);
constexpr QColor Verde(32, 128, 72);

QPen Tratto(const QColor &colore, double spessore)
{
    return {colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// A rounded tile on which `disegna` paints in white, in a square of 100 units.
QPixmap Tessera(int lato, const QColor &fondo, void (*disegna)(QPainter &))
{
    // With a side of 32 and a ratio of 2 the pixmap holds 64 by 64 pixels, yet still counts as 32
    // wide.
    QPixmap immagine(QSize(lato, lato) * qGuiApp->devicePixelRatio());
    immagine.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    // A new pixmap has undefined contents, which would show outside the rounded corners.
    immagine.fill(Qt::transparent);

    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.scale(lato / 100.0, lato / 100.0);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(fondo);
    pittore.drawRoundedRect(0, 0, 100, 100, 16, 16);
    pittore.setBrush(Qt::white);
    disegna(pittore);
    return immagine;
}

} // namespace

QPixmap EmblemaFormulario(int lato)
{
    return Tessera(lato, Blu, [](QPainter &pittore) {
        pittore.drawRoundedRect(24, 14, 52, 72, 4, 4);
        pittore.setPen(Tratto(Blu, 4));
        for (const int y : {28, 39, 50})
            pittore.drawLine(33, y, 67, y);
        pittore.setPen(Tratto(Verde, 6));
        pittore.drawPolyline(QPolygon({{39, 67}, {47, 76}, {63, 60}}));
    });
}

QPixmap EmblemaFormazione(int lato)
{
    return Tessera(lato, Verde, [](QPainter &pittore) {
        for (const int verso : {-1, 1}) {
            // The sign mirrors one page into two: -1 spans x from 48 to 15 and 1 from 52 to 85,
            // which leaves a gap of 4 as the spine.
            QPainterPath pagina({50.0 + 2 * verso, 32});
            pagina.quadTo(50 + 16 * verso, 21, 50 + 35 * verso, 26);
            pagina.lineTo(50 + 35 * verso, 70);
            pagina.quadTo(50 + 16 * verso, 65, 50 + 2 * verso, 76);
            pittore.drawPath(pagina);
        }
    });
}

} // namespace velmora
