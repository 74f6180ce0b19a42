#pragma once

#include "frame/stato.h"

namespace velmora {

inline constexpr auto SelezionareUnArchivio = "Selezionare un Archivio (Es. Formulario.Mdb)";

/// Opens PercorsoDB for all windows, with no project chosen, and remembers it for the next run. A file that is no
/// archive, or that another copy of the program holds, is refused and leaves the previous one open; after one that
/// lacks a table, none is open. The lock of another machine that the user was shown, and said was a crash's, is
/// taken over.
void ApriArchivio(Stato &stato, const Holder *lasciato = nullptr);
void ChiudiArchivio(Stato &stato);

} // namespace velmora
