#include "printout/datistampa.h"

#include "frame/progetti.h"
#include "frame/valori.h"
#include "platform/regional/numbers.h"
#include "platform/system/error.h"
#include "sections/section4/archiviocosti.h"

namespace velmora {

namespace {

constexpr auto TabellaSpese = "SpeseSez3";

/// The action's figures as its sheet counts them and shows them, where another program stored them otherwise: a whole
/// number of recipients with a fraction, an amount with a fraction of a cent.
void ComeConta(AzioneStampa &azione)
{
    const auto conta = [&azione](const QString &campo, double contato) {
        if (!ConvertiColonna(azione.riga[campo], Conversione::Numero).isText())
            azione.riga.set(campo, contato);
    };
    for (const auto &[campo, testo] : azione.scheda.caselle)
        conta(campo, ValoreCasella(campo, testo));
    for (const DescrizioneGriglia &griglia : Griglie()) {
        for (qsizetype r = 0; r < griglia.righeFisse.size(); ++r) {
            for (qsizetype c = 1; c < griglia.righeFisse[r].size(); ++c) {
                if (griglia.colonne[c].fattore())
                    conta(griglia.righeFisse[r][c],
                        ValoreCella(griglia.colonne[c], azione.scheda[griglia.griglia][r][c]));
            }
        }
    }
}

AzioneStampa LeggiAzione(Database &archivio, qint64 idProgetto, const AzioneScelta &scelta)
{
    AzioneStampa azione{scelta, {}};
    try {
        azione.scheda = LeggiScheda(archivio, scelta.idSez3);
        azione.totali = CalcolaTotali(azione.scheda);
    } catch (const Error &) {
        // A figure that no total can count was stored by some other way than the cost sheet: say where it is.
        throw Error(NonSiCalcola(scelta.descrizione));
    }
    azione.riga = archivio.find(TabellaSpese, {{"IDSEZ3", scelta.idSez3}}).value_or(archivio.newRecord(TabellaSpese));
    azione.riga.set("Id", idProgetto);
    azione.riga.set("DescrizioneAzione", scelta.descrizione);
    azione.riga.set("vocispesa", azione.totali.azione);
    ComeConta(azione);
    return azione;
}

/// Near enough to how the archive compares a column with a key: null matches nothing, numbers match by value.
bool Uguali(const Value &colonna, const Value &valore)
{
    if (colonna.isNull() || valore.isNull())
        return false;
    const std::optional<double> numero = colonna.asNumber();
    const std::optional<double> altro = valore.asNumber();
    return numero && altro ? *numero == *altro : colonna.text() == valore.text();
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
        totale += azioni.emplace_back(LeggiAzione(archivio, idProgetto, scelta)).totali.azione;
    secondario.set("TotaleGenerale", regional::roundTo(totale, 2));
}

Recordset DatiStampa::Righe(const QString &tabella, const Fields &condizione) const
{
    if (tabella.compare(TabellaSpese, Qt::CaseInsensitive) != 0)
        return archivio.select(tabella, condizione);

    Recordset copie;
    for (const AzioneStampa &azione : azioni) {
        if (std::ranges::all_of(
                condizione, [&](const Field &campo) { return Uguali(azione.riga[campo.column], campo.value); }))
            copie.push_back(azione.riga);
    }
    return copie;
}

} // namespace velmora
