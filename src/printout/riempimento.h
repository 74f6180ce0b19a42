#pragma once

#include "printout/datistampa.h"
#include "printout/modello.h"

namespace velmora {

/// The template with each token replaced by its value. The Error that it throws names the file and the token.
richtext::Document RiempeRText(const Modello &modello, Pezzo pezzo);

} // namespace velmora
