#pragma once

#include "platform/database/database.h"

/// The commands on the projects of an archive. Each happens whole or not at all.
namespace velmora {

inline constexpr auto ProgettoInesistente = "Il Progetto non esiste";

struct RigheProgetto
{
    Record principale;
    Record secondario;
};

struct VoceProgetto
{
    qint64 id;
    QString testo;
};

/// Throws when either row is missing.
RigheProgetto LeggiProgetto(Database &archivio, qint64 id);
std::vector<VoceProgetto> ElencoProgetti(Database &archivio);

/// The present moment, as "UltimaModifica" holds it.
QString Adesso();

/// Both return the new project's number.
qint64 CreaProgetto(Database &archivio);
qint64 CopiaProgetto(Database &archivio, qint64 origine);

void CancellaProgetto(Database &archivio, qint64 id);
/// Everything of a project but its two main rows.
void CancellaDatiProgetto(Database &archivio, qint64 id);
/// The lines of one action in the six cost tables.
void CancellaRigheDiCosto(Database &archivio, qint64 idSez3);

/// Removes the rows that have lost their owner.
void EliminaOrfani(Database &archivio);

} // namespace velmora
