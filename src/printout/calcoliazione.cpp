/*
 * Answers the computed keys that read an action's cost sheet. ChiaviTotali leads from a key to one
 * of the sheet's totals, ChiaviCelle to a single cell of a grid, and TestoCalcoloAzione tries them
 * in that order before it gives up on the key.
 */
#include "printout/calcoliazione.h"

#include "frame/valori.h"

namespace velmora {

namespace {

const QHash<QString, Totale> ChiaviTotali = {
    {"TIndennita", &Totali::indennita},
    {"TAssic", &Totali::assicurazioni},
    {"TResidenz", &Totali::residenzialita},
    {"TStages", &Totali::stages},
    {"T4A", &Totali::gruppo4A},
    {"TRisorse", &Totali::risorsePreparazione},
    {"TSelezione", &Totali::selezione},
    {"TCommiss", &Totali::commissione},
    {"T4B", &Totali::gruppo4B},
    {"TAttrezz", &Totali::attrezzature},
    {"TDotazioneC", &Totali::dotazioneCollettiva},
    {"TDotazioneI", &Totali::dotazioneIndividuale},
    {"TConsumo", &Totali::consumo},
    {"TGenerali", &Totali::speseGenerali},
    {"TPnonDoc", &Totali::personaleNonDocente},
    {"Tmissioni4b", &Totali::missioniGestione},
    {"TGestione", &Totali::gestione},
    {"T4C", &Totali::gruppo4C},
    {"TUmane", &Totali::risorseUmane},
    {"TmissioniR", &Totali::missioniRisorse},
    {"TR", &Totali::gruppo4D},
    {"TTotali", &Totali::azione},
};

/// A cell of one of the grids whose lines are fixed.
struct Cella
{
    Griglia griglia;
    // Counted from 0 among the grid's lines.
    int riga;
    // The role, not the position: TestoCella finds where that column stands.
    ColonnaCosti::Ruolo colonna;
};

using enum Griglia;
using enum ColonnaCosti::Ruolo;

const QHash<QString, Cella> ChiaviCelle = {
    {"Tdisoccupati", {Indennita, 0, Prodotto}},
    {"TOccupati", {Indennita, 1, Prodotto}},
    {"TSostRedd", {Indennita, 2, Prodotto}},
    {"TBorsaFor", {Indennita, 3, Prodotto}},
    {"TIncOccup", {Indennita, 4, Prodotto}},
    {"TVaucher", {Indennita, 5, Prodotto}},
    {"TProgett", {RisorsePreparazione, 0, Prodotto}},
    {"TDispense", {RisorsePreparazione, 1, Prodotto}},
    {"TFAD", {RisorsePreparazione, 2, Prodotto}},
    {"Prog", {RisorsePreparazione, 0, InternoEsterno}},
    {"Disp", {RisorsePreparazione, 1, InternoEsterno}},
    {"Fad", {RisorsePreparazione, 2, InternoEsterno}},
    {"TAmministrazione", {PersonaleNonDocente, 0, Prodotto}},
    {"TSegreteria", {PersonaleNonDocente, 1, Prodotto}},
    {"TAusiliario", {PersonaleNonDocente, 2, Prodotto}},
    {"TAltro", {PersonaleNonDocente, 3, Prodotto}},
    {"Amm", {PersonaleNonDocente, 0, InternoEsterno}},
    {"Seg", {PersonaleNonDocente, 1, InternoEsterno}},
    {"Aus", {PersonaleNonDocente, 2, InternoEsterno}},
    {"Altro", {PersonaleNonDocente, 3, InternoEsterno}},
};

QString TestoCella(const SchedaCosti &scheda, const Cella &cella)
{
    const QList<ColonnaCosti> &colonne = DescrizioneDi(cella.griglia).colonne;
    // The position found in the description is also the index into the sheet's line, so both must
    // list their columns alike, and each role named in ChiaviCelle has to exist in its grid.
    const auto colonna = std::ranges::find(colonne, cella.colonna, &ColonnaCosti::ruolo);
    return scheda[cella.griglia].at(cella.riga).at(colonna - colonne.begin());
}

} // namespace

std::optional<QString> TestoCalcoloAzione(const QString &chiave, const AzioneStampa *azione)
{
    // An unknown key yields a null member pointer, which tests false and lets the search go on.
    if (const Totale totale = ChiaviTotali.value(chiave))
        return azione ? TestoImporto(azione->totali.*totale) : QString();
    if (const auto cella = ChiaviCelle.find(chiave); cella != ChiaviCelle.end())
        return azione ? TestoCella(azione->scheda, *cella) : QString();
    // An empty text would mean a known key in a piece without an action.
    return std::nullopt;
}

} // namespace velmora
