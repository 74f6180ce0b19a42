#pragma once

#include "printout/datistampa.h"

namespace velmora {

/// The value of a computed key that reads a cost sheet, which is empty where there is no action. Nothing for any
/// other key.
std::optional<QString> TestoCalcoloAzione(const QString &chiave, const AzioneStampa *azione);

} // namespace velmora
