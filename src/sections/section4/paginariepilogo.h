#pragma once

#include "sections/form/item.h"

namespace velmora {

class VistaScheda;

/// The summary of a cost sheet in its four groups. `comandi` stands beside the action's total.
form::Items PaginaRiepilogo(VistaScheda &vista, const form::Item &comandi);

} // namespace velmora
