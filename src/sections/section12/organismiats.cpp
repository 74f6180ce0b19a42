#include "sections/section12/organismiats.h"

#include "sections/form/layout.h"
#include "sections/form/naming.h"
#include "sections/section12/blocchi.h"

namespace velmora {

using namespace form;

OrganismiAts::OrganismiAts(Stato &stato)
    : m_organismi(stato, {"List1", "ATS", "Progressivo", "Denominazione", "L'Azienda non esiste!"})
{}

Item OrganismiAts::Riquadro()
{
    Item testa = row({
        panel({}, {Item(m_organismi.list()).lines(2), Item(new TextBox("Text1(136)", 120)).hidden().as(m_nuovoNome)}),
        button("Command4", "Aggiungi Azienda", [this] { ChiediNome(true); }),
        button("Command5", "Elimina Azienda", [this] { m_organismi.remove(); }),
    });
    testa.label = m_intestazione = new Label("Denominazioni", "Label1(211)");
    // The list and the box for a new name take turns under this one label.
    nameAfter(m_organismi.list(), {m_intestazione});
    nameAfter(m_nuovoNome, {m_intestazione});

    const Items anagrafica = blocchi::Anagrafica(m_organismi.fields(), testa,
        {
            .sedeLegale = {135, 122, 121, 120, 119, 118},
            .sedeRegionale = {134, 133, 132, 131, 130, 129},
            .rappresentante = {128, 127, 126, 125, 124, 123},
            .limiteCap = 5,
            .limiteLuoghi = 50,
            .limiteRappresentante = 50,
        });

    m_organismi.fields().setValidation([this] {
        RegistraATs();
        return true;
    });
    m_nuovoNome->setValidation([this] {
        Aggiungi();
        return true;
    });

    Item riquadro = frame("Frame14", "2.1/A  Estremi degli Organismi appartenenti all'ATS.", anagrafica);
    // Enter confirms the name by moving on to the member's first box.
    QObject::connect(m_nuovoNome, &TextBox::returnPressed, riquadro.widget->findChild<TextBox *>("Text1(135)"),
        qOverload<>(&QWidget::setFocus));
    return riquadro;
}

/// A name being typed for a new member stays: the window may just have been in the background.
void OrganismiAts::ElencaATS()
{
    m_organismi.relist();
}

/// The box for a new member's name and the list share one place.
void OrganismiAts::ChiediNome(bool chiedi)
{
    m_intestazione->setText(chiedi ? "Denominazione nuova Azienda ATS" : "Denominazioni");
    // One goes before the other comes, or the page would shift under a click that is on its way.
    if (chiedi) {
        m_organismi.list()->hide();
        m_nuovoNome->clear();
        m_nuovoNome->show();
        m_nuovoNome->setFocus();
    } else {
        m_nuovoNome->hide();
        m_organismi.list()->show();
    }
}

void OrganismiAts::Aggiungi()
{
    if (m_nuovoNome->text().isEmpty()) {
        // Or the click that gives up the addition could delete a member whose selection was out of sight.
        RegistraATs();
        m_organismi.show(std::nullopt);
    } else {
        m_organismi.add({{"Denominazione", m_nuovoNome->text()}});
    }
    ChiediNome(false);
    m_organismi.list()->scrollToItem(m_organismi.list()->currentItem());
}

} // namespace velmora
