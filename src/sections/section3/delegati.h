#pragma once

#include "frame/stato.h"
#include "sections/form/fieldmap.h"
#include "sections/section3/righedelegati.h"

namespace velmora {

/// The six activities that can be delegated to third parties, each on a tab and in a row of its own.
class Delegati
{
public:
    explicit Delegati(Stato &stato)
        : m_stato(stato)
    {}

    /// `deroga` is the check box that opens the tabs.
    form::Items Pagina(form::Item deroga);

    void RiempeDelegati();
    void RegistraTerziDelegati();

private:
    form::Item Attivita(int tipo, const QString &didascalia, const QString &nota);

    Stato &m_stato;
    std::array<form::FieldMap, AttivitaDelegabili> m_campi;
};

} // namespace velmora
