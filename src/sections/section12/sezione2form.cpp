/*
 * Runs section 2 as a sequence of steps over six pages built once. PassoCorrente counts steps, and
 * m_stato.SequenzaPagine turns a step into a page number, ending with FineSequenza. Moving between
 * steps saves everything first, then shows the new page.
 */
#include "sections/section12/sezione2form.h"

#include "frame/finestre.h"
#include "platform/controls/workspace.h"
#include "sections/section12/tipointervento.h"

namespace velmora {

Sezione2Form::Sezione2Form(Stato &stato, Workspace &workspace)
    : SectionWindow(stato, workspace, "Sezione 2", {.frame = "Frame2", .back = "Command2", .forward = "Command1"})
    , m_proponente(stato, m_triennio)
    , m_organismi(stato)
    , m_committenti(stato)
    , m_consorzi(stato)
{
    // The order of these calls fixes the page numbers that SequenzaPagine refers to.
    m_pages->add(m_proponente.PaginaEstremi(m_organismi.Riquadro()));
    m_pages->add(m_proponente.PaginaOrganico());
    m_pages->add(m_proponente.PaginaEsperienze());
    m_pages->add(m_proponente.PaginaRisultati());
    m_pages->add(m_committenti.Pagina(m_triennio));
    m_pages->add(m_consorzi.Pagina(m_triennio, m_proponente.PiuAziende()));
}

void Sezione2Form::load()
{
    RiempeTutto();
    // The printout counts on this to turn empty columns into the values that the boxes show.
    m_proponente.RegistraCampi();
    PaginaVisibile();
}

void Sezione2Form::activate()
{
    // Must come first: it sets the kind of intervention on which the sequence tested below
    // depends. If the user stood on step 4 and only steps 0 to 3 remain, step 4 now reads
    // FineSequenza and the window falls back to step 3.
    RiempeTutto();
    // Section 1 may have changed the kind of intervention, and with it the last page.
    if (m_stato.SequenzaPagine[PassoCorrente] == FineSequenza)
        --PassoCorrente;
    if (m_stato.SequenzaPagine[PassoCorrente] != m_pages->current())
        PaginaVisibile();
}

void Sezione2Form::RiempeTutto()
{
    if (m_stato.PosizionaProgetto())
        ImpostaTipoIntervento(m_stato, m_stato.TabPrincipale["AttivitaFormativa"].integer());
    m_proponente.RiempeCampi();
    m_proponente.AdeguaRisultati();
    m_organismi.ElencaATS();
    m_committenti.ElencaCommittenti();
    m_consorzi.RiempeConsorzi();
}

void Sezione2Form::RegistraTutto()
{
    // One transaction spans the four saves, and commit is reached only after the last of them.
    Transaction transazione(m_stato.Archivio());
    m_proponente.RegistraCampi();
    m_organismi.RegistraATs();
    m_committenti.RegistraCommittenti();
    m_consorzi.RegistraConsorzi();
    transazione.commit();
}

void Sezione2Form::Indietro()
{
    if (PassoCorrente == 0)
        m_workspace.open(finestre::Sezione1);
    else
        VaiAlPasso(PassoCorrente - 1);
}

void Sezione2Form::Avanti()
{
    if (m_stato.SequenzaPagine[PassoCorrente + 1] == FineSequenza)
        m_workspace.open(finestre::Sezione3);
    else
        VaiAlPasso(PassoCorrente + 1);
}

void Sezione2Form::VaiAlPasso(int passo)
{
    // Saving must precede the reload, which would otherwise overwrite what was just typed with the
    // stored values.
    RegistraTutto();
    m_proponente.RiempeCampi();
    PassoCorrente = passo;
    PaginaVisibile();
}

void Sezione2Form::PaginaVisibile()
{
    const int pagina = m_stato.SequenzaPagine[PassoCorrente];
    // The page gives the keys once, to the control that its own rule chooses.
    m_pages->turnTo(pagina, pagina == AziendeConsorziate ? m_consorzi.PrimoControllo() : nullptr);
    if (pagina == AziendeCommittenti)
        m_committenti.Mostra();
    else if (pagina == AziendeConsorziate)
        m_consorzi.Mostra();
}

} // namespace velmora
