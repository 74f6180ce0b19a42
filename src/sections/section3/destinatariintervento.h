#pragma once

#include "frame/stato.h"
#include "sections/form/fieldmap.h"

#include <span>

namespace velmora {

/// The project's one row of target groups, schooling, sectors and certifications.
class DestinatariIntervento
{
public:
    explicit DestinatariIntervento(Stato &stato)
        : m_stato(stato)
    {}

    form::Items Pagina();
    /// Stands on the page of the evaluation.
    form::Item Certificazioni();

    void RiempeDestinatariIntervento();
    /// Creates the row when it is missing.
    void RegistraDestinatariIntervento();

private:
    form::Item Scolarita();
    form::Item Settori();
    form::Items Spunte(const QString &nome, const QString &colonna, std::span<const char *const> didascalie);

    Stato &m_stato;
    form::FieldMap m_campi;
};

} // namespace velmora
