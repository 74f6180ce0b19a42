/*
 * Splits a project's cost into the co-financed percentage and the public shares: 1000 with 200
 * co-financed gives 20 per cent, then 800, 560, 168 and 72.
 */
#include "sections/section12/ripartizione.h"

#include <algorithm>

namespace velmora {

Ripartizione Ripartisci(double costo, double cofinanziamento)
{
    // Without the test a cost of zero would become the divisor.
    Ripartizione risultato{
        .percentualeCofinanziamento = costo > 0 && cofinanziamento > 0 ? 100 * cofinanziamento / costo : 0};
    const double pubblico = costo - cofinanziamento;
    std::ranges::transform(
        QuotePubbliche, risultato.importi.begin(), [pubblico](int quota) { return quota * pubblico / 100; });
    return risultato;
}

} // namespace velmora
