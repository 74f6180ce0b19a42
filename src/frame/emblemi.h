#pragma once

#include <QPixmap>

namespace velmora {

/// The program's two pictures, drawn at any size: a filled-in form, which is also its icon, and an open book.
QPixmap EmblemaFormulario(int lato);
QPixmap EmblemaFormazione(int lato);

} // namespace velmora
