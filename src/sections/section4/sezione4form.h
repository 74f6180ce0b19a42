#pragma once

#include "sections/form/sectionwindow.h"
#include "sections/section4/listeazioni.h"
#include "sections/section4/paginatotale.h"
#include "sections/section4/vistascheda.h"

namespace velmora {

class PaginaStampa;

/// The financial plan: the project's actions, the cost sheet of the one that is open, the general total and the
/// attachments. Its last page is the one on which the printout is built.
class Sezione4Form : public form::SectionWindow
{
    Q_OBJECT

public:
    /// Takes the print page over.
    Sezione4Form(Stato &stato, Workspace &workspace, PaginaStampa *paginaStampa);

    void activate() override;

protected:
    void RegistraTutto() override;
    void Indietro() override;
    void Avanti() override;

private:
    form::Items ElencoAzioni();
    form::Item AltreAzioni();

    /// Saves before a turn to the page, as RegistraTutto() does.
    void RegistraVoltando(int pagina);
    void PaginaVisibile(int pagina);
    void VoltaPagina(int pagina);
    void Stampa();

    void RiempeTutto();
    void RiempeListAzioni();
    void RiempeTotaleGenerale();
    void ContaAzioni();

    std::optional<AzioneScelta> RichiediAzione(const QString &titolo);
    void ApriAzione(const AzioneScelta &azione, int pagina);
    void VaiATotaleGenerale();
    void EliminaValoriSez4();

    ListeAzioni m_liste;
    VistaScheda m_vista;
    PaginaTotale m_paginaTotale;
    PaginaStampa *m_paginaStampa;
    Label *m_altreAzioni = nullptr;

    int PaginaCorrente = 0;
    /// The open action; 0 and empty until one is opened.
    qint64 IdSez3Corrente = 0;
    QString DescrizioneAzioneCorrente;
    /// The sheet and the attachments were loaded whole, for the open action. Nothing is saved unless they were.
    bool m_caricata = false;
};

} // namespace velmora
