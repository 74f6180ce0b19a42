/*
 * Declares the window for section 1, which holds two field maps for the project's two records and
 * pointers to the controls that its slots read or change. The pointers stay null until the
 * constructor builds the page.
 */
#pragma once

#include "sections/form/fieldmap.h"
#include "sections/form/sectionwindow.h"

namespace velmora {

class Grid;
class ListBox;

/// Section 1, the summary sheet.
class Sezione1Form : public form::SectionWindow
{
    Q_OBJECT

public:
    Sezione1Form(Stato &stato, Workspace &workspace);

    // Coming back to the window reloads it just as opening does, since other sections may have
    // changed the data meanwhile.
    void load() override { RiempiCampi(); }
    void activate() override { RiempiCampi(); }

private:
    form::Item SoggettoProponente();
    form::Item Priorita();
    form::Item CostoDelProgetto();
    form::Item TestataGrid1();
    form::Item Riepilogo();
    form::Item DatoDellaSezione3(const QString &nome, const QString &colonna);

    void RiempiCampi();
    void RiempeDestinatariIntervento();
    void RegistraTutto() override;
    void Indietro() override;
    void Avanti() override;

    void CambiaIntervento();
    void AdeguaCampi();
    bool SenzaCofinanziamento() const;
    void CalcolaGrid1();

    form::FieldMap m_principale;
    form::FieldMap m_secondario;
    // Both groups are made by m_principale in their initialisers, so that map must stay declared
    // above them.
    OptionGroup *m_intervento = m_principale.numberedOptions("AttivitaFormativa");
    OptionGroup *m_operatore = m_principale.flaggedOptions({"OperatoreDP", "OperatoreDPrivato"});
    QWidget *m_finiDiLucro = nullptr;
    TextBox *m_costoProgetto = nullptr;
    TextBox *m_cofinanziamento = nullptr;
    Grid *m_ripartizione = nullptr;
    ListBox *m_settori = nullptr;
    ListBox *m_destinatari = nullptr;
};

} // namespace velmora
