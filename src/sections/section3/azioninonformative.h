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
    void RegistraCampiAzione() { m_programma.Registra(); }
    /// Asks whether the action's changes are to be stored; without any, asks nothing.
    bool ChiediRegistrazione() { return m_programma.ChiediRegistrazione(); }
    /// Drops the changes that were not stored.
    void Ripristina() { m_programma.Ripristina(); }

private:
    Programma m_programma;
};

} // namespace velmora
