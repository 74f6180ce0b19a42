#pragma once

#include "sections/form/sectionwindow.h"
#include "sections/section12/committenti.h"
#include "sections/section12/consorzi.h"
#include "sections/section12/organismiats.h"
#include "sections/section12/soggettoproponente.h"
#include "sections/section12/triennio.h"

namespace velmora {

/// Section 2, the proposing body: six pages, of which the kind of intervention picks four or five.
class Sezione2Form : public form::SectionWindow
{
    Q_OBJECT

public:
    Sezione2Form(Stato &stato, Workspace &workspace);

    void load() override;
    void activate() override;

private:
    void RiempeTutto();
    void RegistraTutto() override;
    void Indietro() override;
    void Avanti() override;
    void VaiAlPasso(int passo);
    void PaginaVisibile();

    Triennio m_triennio;
    SoggettoProponente m_proponente;
    OrganismiAts m_organismi;
    Committenti m_committenti;
    Consorzi m_consorzi;
    int PassoCorrente = 0;
};

} // namespace velmora
