#include "sections/section3/sezione3form.h"

#include "frame/finestre.h"
#include "frame/progetti.h"
#include "platform/controls/prompts.h"

namespace velmora {

namespace {

enum Pagina { PrimaPagina = 0, PrimaDeiModuli = 7, PrimaDelleAzioni = 10, Deleghe = 14, UltimaPagina = 16 };

} // namespace

Sezione3Form::Sezione3Form(Stato &stato, Workspace &workspace)
    : SectionWindow(stato, workspace, "Sezione 3")
{
    m_pages->add(m_tipiAzione.Pagina());
    m_pages->add(m_destinatari.Pagina());
    m_pages->add(m_descrizione.Contesto());
    m_pages->add(m_descrizione.Coerenza());
    m_pages->add(m_descrizione.Occupazione());
    m_pages->add(m_descrizione.Imprese());
    m_pages->add(m_descrizione.Professionalita());
    m_pages->add(m_descrizione.AzioniFormative());
    m_pages->add(m_moduli.Pagina());
    m_pages->add(m_descrizione.StagesEVisite());
    m_pages->add(m_descrizione.ProjectsWork());
    m_pages->add(m_azioni.Pagina());
    m_pages->add(m_descrizione.Ricerca());
    m_pages->add(m_descrizione.Valutazione(m_destinatari.Certificazioni()));
    m_pages->add(m_delegati.Pagina(m_descrizione.Deroga()));
    m_pages->add(m_descrizione.CoordinamentoETutor());
    m_pages->add(m_descrizione.RicercatoriESegreteria());
    m_pages->turnTo(PrimaPagina);
}

void Sezione3Form::load()
{
    Transaction transazione(m_stato.Archivio());
    // Throws for a missing project: a window that was never filled must not stay, to save its blanks later.
    LeggiProgetto(m_stato.Archivio(), m_stato.IdProgetto);
    RiempeTutto();
    m_destinatari.RegistraDestinatariIntervento();
    transazione.commit();
}

void Sezione3Form::RiempeTutto()
{
    if (!m_stato.PosizionaProgetto())
        return;
    m_descrizione.RiempeCampi();
    m_tipiAzione.RiempeCheckAzioni();
    m_delegati.RiempeDelegati();
    m_destinatari.RiempeDestinatariIntervento();
}

void Sezione3Form::Registra(int gruppi)
{
    Transaction transazione(m_stato.Archivio());
    if (gruppi & Modulo)
        m_moduli.RegistraCampiModulo();
    if (gruppi & AzioneNonFormativa)
        m_azioni.RegistraCampiAzione();
    if (gruppi & Schede) {
        m_descrizione.RegistraCampi();
        m_destinatari.RegistraDestinatariIntervento();
        m_delegati.RegistraTerziDelegati();
    }
    const bool incongruente = (gruppi & Azioni) && !m_tipiAzione.RegistraCheckAzioni();
    transazione.commit();
    // Not a failure, or the user could neither save the rest nor leave; the next load makes the row anew.
    if (incongruente)
        prompts::warn(this, "TabAzioni incongruente");
}

int Sezione3Form::ChiediModifiche()
{
    const int modulo = m_moduli.ChiediRegistrazione() ? Modulo : 0;
    return modulo | (m_azioni.ChiediRegistrazione() ? AzioneNonFormativa : 0);
}

void Sezione3Form::Sfoglia(int passo)
{
    Registra((PaginaCorrente() == PrimaPagina ? Azioni : Schede) | ChiediModifiche());
    // Once all is stored, the editors show what is, and ask no more about changes that the user did not want.
    m_moduli.Ripristina();
    m_azioni.Ripristina();

    const int pagina = PaginaCorrente() + passo;
    if (pagina < PrimaPagina)
        VaiA(finestre::Sezione2);
    else if (pagina > UltimaPagina)
        VaiA(finestre::Sezione4);
    else
        PaginaVisibile(pagina);
}

/// What it reloads has just been saved by the arrow, so no typing is lost.
void Sezione3Form::PaginaVisibile(int pagina)
{
    switch (pagina) {
    case PrimaPagina:
        m_tipiAzione.RiempeCheckAzioni();
        m_destinatari.RiempeDestinatariIntervento();
        break;
    case PrimaDeiModuli:
        m_moduli.CaricaModuli();
        break;
    case PrimaDelleAzioni:
        m_azioni.CaricaAzioni();
        break;
    case Deleghe:
        m_delegati.RiempeDelegati();
        break;
    }
    m_pages->turnTo(pagina);
}

} // namespace velmora
