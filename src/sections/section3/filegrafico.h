#pragma once

#include "sections/form/item.h"

namespace velmora {

/// Item 3.7 around `percorso`, the box for the picture's path, with the buttons that choose and open the file.
form::Item FileGrafico(form::Item percorso, const QString &cartellaProgramma);

} // namespace velmora
