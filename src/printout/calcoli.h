#pragma once

#include "printout/datistampa.h"

namespace velmora {

/// The value of the token "[Calcolo!chiave]".
QString TestoCalcolo(const QString &chiave, Pezzo &pezzo);

} // namespace velmora
