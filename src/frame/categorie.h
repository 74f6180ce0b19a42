#pragma once

#include <array>

namespace velmora {

/// The target groups, in the order of their columns: section 3 offers them and section 1 lists the chosen ones.
inline constexpr std::array TestiDestinatari = {"Occupati Lavoratori Dipendenti", "Disoccupati/Inoccupati",
    "Disoccupati senza Titoli di Studio o Qualifica Professionale",
    "Disoccupati con Titoli di Studio o Qualifica Professionale debole", "Apprendisti", "Assunti con C.F.L.",
    "Personale in mobilità", "C.I.G.", "Giovani disoccupati da meno di 6 mesi", "Giovani disoccupati da più di 6 mesi",
    "Adulti disoccupati da meno di 12 mesi", "Adulti disoccupati da più di 12 mesi", "Laureati (con meno di 27 anni)",
    "Lavoratori Autonomi", "Donne", "Portatori di Handicap", "Detenuti/ ExDetenuti", "Ex Tossicodipendenti",
    "Migranti / Immigrati"};

} // namespace velmora
