#pragma once

#include <array>

namespace velmora {

/// In per cent: all of the public funding, and the shares of the fund, of the "F.D.R." and of the region.
inline constexpr std::array QuotePubbliche = {100, 70, 21, 9};

/// How a project's cost is funded.
struct Ripartizione
{
    double percentualeCofinanziamento;
    /// The amount of each of QuotePubbliche.
    std::array<double, QuotePubbliche.size()> importi;
};

Ripartizione Ripartisci(double costo, double cofinanziamento);

} // namespace velmora
