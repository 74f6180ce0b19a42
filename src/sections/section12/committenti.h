#pragma once

#include "sections/form/recordlist.h"

namespace velmora {

class Triennio;

/// The companies on whose commission the body trains: the page of the kind "Conto di Soggetti Terzi".
class Committenti
{
public:
    explicit Committenti(Stato &stato);

    form::Items Pagina(Triennio &triennio);
    /// Run whenever the page comes on show.
    void Mostra();

    void ElencaCommittenti() { m_aziende.relist(); }
    void RegistraCommittenti() { m_aziende.save(); }

private:
    form::Item Azienda();
    form::Item Schede(Triennio &triennio);
    form::Items Risultati(Triennio &triennio);
    void Aggiungi();

    form::RecordList m_aziende;
    TextBox *m_denominazione = nullptr;
    TextBox *m_settore = nullptr;
};

} // namespace velmora
