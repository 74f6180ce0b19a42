#pragma once

#include "platform/database/database.h"

namespace velmora {

/// The target groups and the sectors that section 3 has stored for a project, in the words of the summary sheet.
struct ScelteIntervento
{
    QStringList destinatari;
    QStringList settori;
};

ScelteIntervento LeggiScelteIntervento(Database &archivio, qint64 idProgetto);

} // namespace velmora
