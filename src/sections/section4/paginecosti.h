#pragma once

#include "sections/form/item.h"

namespace velmora {

class VistaScheda;

/// The pages on which a cost sheet is entered, in their order.
std::vector<form::Items> PagineCosti(VistaScheda &vista);

} // namespace velmora
