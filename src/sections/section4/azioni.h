#pragma once

#include "platform/database/record.h"

namespace velmora {

/// The size of the project, as section 3 stored it in the project's row of "Secondario".
struct DatiGenerali
{
    explicit DatiGenerali(const Record &secondario);

    /// Per recipient; nothing when there are none.
    std::optional<double> CostoMedio(double totaleGenerale) const;

    double destinatari;
    double ore;
    double corsi;
};

} // namespace velmora
