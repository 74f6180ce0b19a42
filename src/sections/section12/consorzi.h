#pragma once

#include "sections/form/recordlist.h"

class QTabWidget;

namespace velmora {

class Triennio;

/// Section 2/B, the page of the kind "Occupati": one company, or the several companies of a group.
class Consorzi
{
public:
    explicit Consorzi(Stato &stato);

    /// `piuAziende` is the check box that switches between the two.
    form::Items Pagina(Triennio &triennio, form::Item piuAziende);
    /// Run whenever the page comes on show.
    void Mostra();
    /// Where the keys go when the page comes: the group's code while there is a group.
    QWidget *PrimoControllo() const;

    void RiempeConsorzi() { m_aziende.reload(); }
    void RegistraConsorzi();

private:
    form::Item Elenco();
    bool VerificaCodice();
    void ChiediDenominazione(bool nuova);
    void CambiaModo();
    void Aggiungi();
    void Elimina();

    // In consorzischede.cpp.
    form::Item Schede(Triennio &triennio);
    form::Items SchedaEstremi();
    form::Items SchedaOrganico(Triennio &triennio);
    form::Items SchedaInterventi(Triennio &triennio);

    form::RecordList m_aziende;
    QCheckBox *m_piuAziende = nullptr;
    QTabWidget *m_schede = nullptr;
    TextBox *m_codice = nullptr;
    TextBox *m_denominazione = nullptr;
    Label *m_richiesta = nullptr;
    /// While the check box for several companies is handled.
    bool m_cambioModo = false;
};

} // namespace velmora
