#pragma once

#include "platform/database/database.h"

/// A project's actions are the rows of "SpeseSez3" that its row of "Azioni" names, one at the position of each chosen
/// type; no other row counts, whatever its "Id" says. The lists, the general total and the printout all go by these.
namespace velmora {

struct AzioneScelta
{
    /// Its type's "Id" in "TabAzioni", which is its position in the project's "Azioni" row.
    int tipo = 0;
    /// 1 for systems, 2 for persons, 3 for dissemination.
    int gruppo = 0;
    /// Its type's name, trimmed.
    QString descrizione;
    qint64 idSez3 = 0;
    /// As last stored; 0 when the action has no row.
    double totale = 0;
};

/// In the order of their types; none when the project has no "Azioni" row.
std::vector<AzioneScelta> AzioniScelte(Database &archivio, qint64 idProgetto);

/// The sum of the stored totals of the project's actions.
double TotaleGenerale(Database &archivio, qint64 idProgetto);

/// Stores the general total in the project's row of "Secondario": for whatever changes its actions or their totals.
void AggiornaTotaleGenerale(Database &archivio, qint64 idProgetto);

} // namespace velmora
