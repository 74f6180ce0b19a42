#pragma once

#include "sections/form/sectionwindow.h"
#include "sections/section3/azioninonformative.h"
#include "sections/section3/delegati.h"
#include "sections/section3/descrizione.h"
#include "sections/section3/destinatariintervento.h"
#include "sections/section3/moduli.h"
#include "sections/section3/tipiazione.h"

namespace velmora {

/// Section 3, the project: the order of its pages, and when each of its records is loaded and saved.
class Sezione3Form : public form::SectionWindow
{
    Q_OBJECT

public:
    Sezione3Form(Stato &stato, Workspace &workspace);

    /// Leaves the project with all the rows that the printout expects.
    void load() override;
    void activate() override { RiempeTutto(); }
    /// Asks before it drops the changes of a module or an action.
    void unload() override { Registra(Schede | Azioni | ChiediModifiche()); }

private:
    /// What a save covers. `Schede` are the description, the target groups and the delegations; `Azioni` the
    /// action types.
    enum Gruppo { Schede = 1, Azioni = 2, Modulo = 4, AzioneNonFormativa = 8 };

    void RiempeTutto();
    void RegistraTutto() override { Registra(Schede | Azioni); }
    void Registra(int gruppi);
    /// The editors whose changes the user wants stored.
    int ChiediModifiche();

    void Indietro() override { Sfoglia(-1); }
    void Avanti() override { Sfoglia(1); }
    int PaginaCorrente() const { return m_pages->current(); }
    void Sfoglia(int passo);
    void PaginaVisibile(int pagina);

    TipiAzione m_tipiAzione{m_stato};
    DestinatariIntervento m_destinatari{m_stato};
    Descrizione m_descrizione{m_stato};
    Moduli m_moduli{m_stato};
    AzioniNonFormative m_azioni{m_stato};
    Delegati m_delegati{m_stato};
};

} // namespace velmora
