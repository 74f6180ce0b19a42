#pragma once

#include "platform/database/database.h"

#include <bitset>

namespace velmora {

/// Which of the action types a project includes; the first type is bit 0.
using TipiScelti = std::bitset<19>;

/// Creates the project's "Azioni" row when it is missing.
TipiScelti LeggiTipiScelti(Database &archivio, qint64 idProgetto);

/// Gives each newly chosen type a cost sheet and deletes the sheets of those no longer chosen, with the project's
/// general total, all or nothing. False, with nothing written, when the project has no "Azioni" row.
[[nodiscard]] bool RegistraTipiScelti(Database &archivio, qint64 idProgetto, TipiScelti scelte);

} // namespace velmora
