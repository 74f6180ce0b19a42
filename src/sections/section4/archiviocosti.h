#pragma once

#include "platform/database/database.h"
#include "sections/section4/schedacosti.h"

/// Cost sheets in the archive: an action's row of "SpeseSez3" and its lines in the six cost tables.
namespace velmora {

/// Blank when no action has this key.
SchedaCosti LeggiScheda(Database &archivio, qint64 idSez3);

/// Replaces the action's amounts, lines and total, makes it the project's, and brings the project's stored general
/// total up to date. Lines that cost nothing are left out. Writes nothing when no action has this key.
void RegistraScheda(
    Database &archivio, qint64 idProgetto, qint64 idSez3, const QString &descrizione, const SchedaCosti &scheda);

/// Removes the action's lines, and stores the total of the fixed amounts that remain and the project's new total.
void EliminaValori(Database &archivio, qint64 idProgetto, qint64 idSez3);

} // namespace velmora
