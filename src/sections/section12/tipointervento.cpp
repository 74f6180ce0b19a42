/*
 * Derives the kind of intervention and the page order of section 2 from one stored number.
 */
#include "sections/section12/tipointervento.h"

namespace velmora {

void ImpostaTipoIntervento(Stato &stato, qint64 attivitaFormativa)
{
    constexpr std::array quintaPagina = {FineSequenza, AziendeCommittenti, AziendeConsorziate};
    // A value of 1 gives ContoTerzi with AziendeCommittenti as fifth page; 3 or -1 falls back to
    // index 0, Disoccupati, whose sequence ends after Risultati.
    const int indice =
        attivitaFormativa >= 0 && attivitaFormativa < std::ssize(quintaPagina) ? int(attivitaFormativa) : 0;
    stato.TipoIntervento = Disoccupati + indice;
    stato.SequenzaPagine = {Estremi, Organico, Esperienze, Risultati, quintaPagina[indice], FineSequenza};
}

} // namespace velmora
