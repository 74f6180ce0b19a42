#pragma once

#include "frame/stato.h"

namespace velmora {

inline constexpr auto SelezionareUnArchivio = "Selezionare un Archivio (Es. Formulario.Mdb)";

/// Whether the database holds projects of ours. Throws when the file cannot be opened at all.
bool ContieneFormulario(const QString &percorso);

/// Opens PercorsoDB for all windows, with no project chosen. After a failure no archive is open.
void ApriArchivio(Stato &stato);
void ChiudiArchivio(Stato &stato);

} // namespace velmora
