/*
 * Turns a project's row of "Azioni" into a list by looking up, for each type in "TabAzioni", the
 * column whose position is that type's "Id". The general total is summed from this same list, so
 * the two cannot follow different rules.
 */
#include "frame/azioniscelte.h"

#include "platform/regional/numbers.h"

namespace velmora {

std::vector<AzioneScelta> AzioniScelte(Database &archivio, qint64 idProgetto)
{
    std::vector<AzioneScelta> azioni;
    const std::optional<Record> chiavi = archivio.find("Azioni", {{"Id", idProgetto}});
    if (!chiavi)
        return azioni;

    for (const Record &tipo : archivio.select("TabAzioni")) {
        const int posizione = int(tipo["Id"].integer());
        // The type with "Id" 3 reads column 3 of the project's row; zero or less there means the
        // type is not chosen.
        const qint64 idSez3 = chiavi->at(posizione).integer();
        if (idSez3 <= 0)
            continue;
        const std::optional<Record> spese = archivio.find("SpeseSez3", {{"IDSEZ3", idSez3}});
        azioni.push_back({posizione, int(tipo["Gruppo"].integer()), tipo["Descrizione"].text().trimmed(), idSez3,
            spese ? (*spese)["vocispesa"].number() : 0});
    }
    return azioni;
}

double TotaleGenerale(Database &archivio, qint64 idProgetto)
{
    double somma = 0;
    for (const AzioneScelta &azione : AzioniScelte(archivio, idProgetto))
        somma += azione.totale;
    // Rounding the finished sum drops the noise of adding doubles, so that 0.1 and 0.2 give 0.3.
    return regional::roundTo(somma, 2);
}

void AggiornaTotaleGenerale(Database &archivio, qint64 idProgetto)
{
    archivio.execute(
        "UPDATE Secondario SET TotaleGenerale = ? WHERE Id = ?", {TotaleGenerale(archivio, idProgetto), idProgetto});
}

} // namespace velmora
