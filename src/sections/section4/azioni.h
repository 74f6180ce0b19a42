#pragma once

#include "platform/database/database.h"

/// The actions that a project has chosen, and what they add up to.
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

/// In the order of their types.
std::vector<AzioneScelta> AzioniScelte(Database &archivio, qint64 idProgetto);

/// The sum of the stored totals of the project's actions.
double TotaleGenerale(Database &archivio, qint64 idProgetto);

/// The size of the project, as section 3 stored it in the project's row of "Secondario".
struct DatiGenerali
{
    explicit DatiGenerali(const Record &secondario);

    /// Per recipient; nothing when there are none.
    std::optional<double> CostoMedio(double totaleGenerale) const;

    double destinatari;
    double ore;
    double corsi;
};

} // namespace velmora
