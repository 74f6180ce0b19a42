#pragma once

#include "frame/azioniscelte.h"
#include "sections/section12/destinatari.h"
#include "sections/section4/azioni.h"
#include "sections/section4/schedacosti.h"

namespace velmora {

/// A chosen action with its cost sheet.
struct AzioneStampa
{
    AzioneScelta scelta;
    SchedaCosti scheda;
    Totali totali;
    /// A copy of its row of "SpeseSez3" that bears its type's name and the total of the sheet.
    Record riga;
};

/// What all the pieces of one printout share. No stored total is trusted, since it may be out of date or another
/// project's: the copies of the rows hold those that follow from the cost sheets printed.
struct DatiStampa
{
    /// Throws when the project does not exist.
    DatiStampa(Database &archivioDB, qint64 idProgetto);

    /// The matching rows of a table; those of "SpeseSez3" are the printed actions' copies.
    Recordset Righe(const QString &tabella, const Fields &condizione) const;

    Database &archivio;
    Record principale;
    Record secondario;
    ScelteIntervento scelte;
    bool conRigaAzioni;
    std::vector<AzioneStampa> azioni;
};

/// What the tokens of one piece read.
struct Pezzo
{
    const DatiStampa &dati;
    /// The row that the piece is about. In a piece that has none, reading it throws.
    Record corrente;
    /// Only in the piece of an action.
    const AzioneStampa *azione = nullptr;
    /// The heading of the delegated activities has been printed in this piece.
    bool intestato = false;
};

} // namespace velmora
