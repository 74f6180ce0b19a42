#pragma once

#include "platform/database/database.h"

#include <span>

namespace velmora {

/// The target groups and the sectors that section 3 has stored for a project, in the words of the summary sheet.
struct ScelteIntervento
{
    QStringList destinatari;
    QStringList settori;
};

ScelteIntervento LeggiScelteIntervento(Database &archivio, qint64 idProgetto);

/// The texts of the flags that are set, among those that stand one after the other from `posizione` on.
QStringList VociScelte(const Record &riga, int posizione, std::span<const char *const> testi);

} // namespace velmora
