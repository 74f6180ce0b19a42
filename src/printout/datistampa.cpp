#include "printout/datistampa.h"

#include "frame/progetti.h"
#include "platform/regional/numbers.h"
#include "sections/section4/archiviocosti.h"

namespace velmora {

namespace {

constexpr auto TabellaSpese = "SpeseSez3";

AzioneStampa LeggiAzione(Database &archivio, const AzioneScelta &scelta)
{
    AzioneStampa azione{scelta, LeggiScheda(archivio, scelta.idSez3)};
    azione.totali = CalcolaTotali(azione.scheda);
    azione.riga = archivio.find(TabellaSpese, {{"IDSEZ3", scelta.idSez3}}).value_or(archivio.newRecord(TabellaSpese));
    azione.riga.set("DescrizioneAzione", scelta.descrizione);
    azione.riga.set("vocispesa", azione.totali.azione);
    return azione;
}

} // namespace

DatiStampa::DatiStampa(Database &archivioDB, qint64 idProgetto)
    : archivio(archivioDB)
    , scelte(LeggiScelteIntervento(archivio, idProgetto))
    , conRigaAzioni(archivio.find("Azioni", {{"Id", idProgetto}}).has_value())
{
    RigheProgetto progetto = LeggiProgetto(archivio, idProgetto);
    principale = std::move(progetto.principale);
    secondario = std::move(progetto.secondario);

    double totale = 0;
    for (const AzioneScelta &scelta : AzioniScelte(archivio, idProgetto))
        totale += azioni.emplace_back(LeggiAzione(archivio, scelta)).totali.azione;
    secondario.set("TotaleGenerale", regional::roundTo(totale, 2));
}

Recordset DatiStampa::Righe(const QString &tabella, const Fields &condizione) const
{
    Recordset registrate = archivio.select(tabella, condizione);
    if (tabella.compare(TabellaSpese, Qt::CaseInsensitive) != 0)
        return registrate;

    Recordset copie;
    for (const Record &registrata : registrate) {
        for (const AzioneStampa &azione : azioni) {
            if (azione.scelta.idSez3 == registrata["IDSEZ3"].integer())
                copie.push_back(azione.riga);
        }
    }
    return copie;
}

} // namespace velmora
