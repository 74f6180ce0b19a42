#pragma once

#include "platform/database/database.h"

namespace velmora {

inline constexpr int AttivitaDelegabili = 6;

/// The project's row of "TerziDelegati" for each activity, in the order of "tipo". Those that are missing are added.
Recordset RigheDelegati(Database &archivio, qint64 idProgetto);

} // namespace velmora
