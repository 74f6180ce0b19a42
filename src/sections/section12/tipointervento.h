#pragma once

#include "frame/stato.h"

namespace velmora {

/// The values of Stato::TipoIntervento; "AttivitaFormativa" holds one less.
enum TipoDiIntervento { Disoccupati = 1, ContoTerzi, Occupati };

/// The pages of section 2, as Stato::SequenzaPagine names them.
enum PaginaSezione2 { Estremi, Organico, Esperienze, Risultati, AziendeCommittenti, AziendeConsorziate, FineSequenza };

/// Sets TipoIntervento and SequenzaPagine from a value of "AttivitaFormativa". An unknown one counts as the first.
void ImpostaTipoIntervento(Stato &stato, qint64 attivitaFormativa);

} // namespace velmora
