#include "sections/section4/azioni.h"

namespace velmora {

// Whatever their names say, "AllievePreviste" counts the pupils and "AllieviPrevisti" the courses.
DatiGenerali::DatiGenerali(const Record &secondario)
    : destinatari(secondario["AllievePreviste"].number())
    , ore(secondario["OreTeoria"].number() + secondario["OrePratica"].number() + secondario["OrePrevEsercit"].number())
    , corsi(secondario["AllieviPrevisti"].number())
{}

std::optional<double> DatiGenerali::CostoMedio(double totaleGenerale) const
{
    return destinatari > 0 ? std::optional(totaleGenerale / destinatari) : std::nullopt;
}

} // namespace velmora
