#pragma once

#include "sections/section3/programma.h"

namespace velmora {

/// The project's non-training actions.
class AzioniNonFormative
{
public:
    explicit AzioniNonFormative(Stato &stato);

    form::Items Pagina();
    void CaricaAzioni() { m_programma.Ricarica(); }

private:
    Programma m_programma;
};

} // namespace velmora
