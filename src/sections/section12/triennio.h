#pragma once

#include "sections/form/item.h"

#include <array>

namespace velmora {

/// The boxes and captions, all over section 2, that show the three years reported on. They are not stored.
class Triennio
{
public:
    /// What a box or caption of the year says in the names of its boxes while no year is chosen: "primo anno".
    static QString Posto(int scarto);

    /// `scarto` is 0 for the first year, 1 and 2 for the next ones.
    form::Item Casella(const QString &nome, int scarto);
    /// One for each year: boxes of the array Text3, or captions of the array Label1 from an index on.
    form::Items Caselle(const std::array<int, 3> &indici);
    form::Items Didascalie(int primoIndice);

    /// With no first year they are all empty.
    void Mostra(const QString &primoAnno) const;

private:
    std::vector<std::pair<QWidget *, int>> m_controlli;
};

} // namespace velmora
