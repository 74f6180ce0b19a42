#pragma once

namespace velmora {

/// Every total of one action's cost sheet, to the cent. On a line of several, the last is the sum.
struct Totali
{
    double indennita = 0;
    double assicurazioni = 0;
    double viaggiDestinatari = 0, vittoDestinatari = 0, alloggioDestinatari = 0, residenzialita = 0;
    double viaggiStage = 0, soggiorniStage = 0, stages = 0;
    double gruppo4A = 0;

    double risorsePreparazione = 0;
    double promozione = 0;
    double selezione = 0;
    double commissione = 0;
    double gruppo4B = 0;

    double attrezzature = 0;
    double dotazioneCollettiva = 0;
    double dotazioneIndividuale = 0;
    double consumo = 0;
    double speseGenerali = 0;
    double viaggiGestione = 0, vittoGestione = 0, pensioneGestione = 0, missioniGestione = 0;
    double personaleNonDocente = 0;
    double gestione = 0; ///< the missions and the staff together
    double gruppo4C = 0;

    double risorseUmane = 0;
    double viaggiRisorse = 0, vittoRisorse = 0, pensioneRisorse = 0, missioniRisorse = 0;
    double gruppo4D = 0;

    double azione = 0;
};

/// Names one of the totals.
using Totale = double Totali::*;

} // namespace velmora
