#pragma once

#include "frame/stato.h"

namespace velmora {

/// The settings file beside the program remembers one thing: PercorsoDB.
void LeggiImpostazioni(Stato &stato);
void ScriviImpostazioni(const Stato &stato);

} // namespace velmora
