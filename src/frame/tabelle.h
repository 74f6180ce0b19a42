#pragma once

#include <array>

namespace velmora {

/// The tables whose rows belong to a project through their column "Id", besides its two main rows.
inline constexpr std::array TabelleDelProgetto = {"ATS", "Azioni", "Committenti", "Consorzi", "DestinatariIntervento",
    "ElencoAllegati", "ProgrammaAzione", "ProgrammaDidattico", "TerziDelegati", "SpeseSez3"};

/// The tables whose rows belong to an action through their column "IdSez3".
inline constexpr std::array TabelleDeiCosti = {"MaterialiServizi", "SpeseRaggiungimento", "SpeseRisorse", "SpeseStages",
    "SpeseViaggioDocenti", "AttrezzatureMateriale"};

} // namespace velmora
