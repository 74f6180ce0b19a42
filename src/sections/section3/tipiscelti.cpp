/*
 * Reads the project's "Azioni" row as a set of bits, and brings the row and the cost sheets in
 * line with a new set. Each type has a column with the key of its row in "SpeseSez3"; 0 or less
 * means that the type is not chosen.
 */
#include "sections/section3/tipiscelti.h"

#include "frame/azioniscelte.h"
#include "frame/progetti.h"

namespace velmora {

namespace {

// Type 0 is in column 1 and type 18 in column 19; column 0 belongs to no type.
int Posizione(size_t tipo)
{
    return int(tipo) + 1;
}

void CancellaAzione(Database &archivio, qint64 idSez3)
{
    const Fields chiave = {{"IDSEZ3", idSez3}};
    if (archivio.find("SpeseSez3", chiave)) {
        archivio.remove("SpeseSez3", chiave);
        CancellaRigheDiCosto(archivio, idSez3);
    }
}

} // namespace

TipiScelti LeggiTipiScelti(Database &archivio, qint64 idProgetto)
{
    TipiScelti scelte;
    if (const std::optional<Record> azioni = archivio.find("Azioni", {{"Id", idProgetto}})) {
        for (size_t tipo = 0; tipo < scelte.size(); ++tipo)
            scelte[tipo] = azioni->at(Posizione(tipo)).integer() > 0;
    } else {
        archivio.insert("Azioni", {{"Id", idProgetto}});
    }
    return scelte;
}

bool RegistraTipiScelti(Database &archivio, qint64 idProgetto, TipiScelti scelte)
{
    // Sezione3Form::Registra already has a transaction open when it gets here through TipiAzione,
    // so this one is nested.
    Transaction transazione(archivio);
    std::optional<Record> azioni = archivio.find("Azioni", {{"Id", idProgetto}});
    if (!azioni)
        return false;

    bool cambiate = false;
    for (size_t tipo = 0; tipo < scelte.size(); ++tipo) {
        // A type that stays chosen matches neither branch and keeps its sheet: key 57 is still 57
        // afterwards.
        const qint64 idSez3 = azioni->at(Posizione(tipo)).integer();
        if (scelte[tipo] && idSez3 <= 0) {
            azioni->setAt(Posizione(tipo),
                archivio.insert("SpeseSez3", {{"Id", idProgetto}, {"DescrizioneAzione", "Azione da definire"}}));
            cambiate = true;
        } else if (!scelte[tipo] && idSez3 > 0) {
            azioni->setAt(Posizione(tipo), 0);
            CancellaAzione(archivio, idSez3);
            cambiate = true;
        }
    }
    archivio.save(*azioni);
    if (cambiate)
        AggiornaTotaleGenerale(archivio, idProgetto);
    transazione.commit();
    return true;
}

} // namespace velmora
