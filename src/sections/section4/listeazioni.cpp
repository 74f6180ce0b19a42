/*
 * Shows the project's actions in three list boxes, one per group, and tells which action a
 * selection stands for. One vector holds the actions of all groups; a row carries only the
 * action's idSez3 as its key, and each lookup goes through that key back to the vector. Riquadro
 * has to run before Riempi and Selezionata, because it makes the lists that they use.
 */
#include "sections/section4/listeazioni.h"

#include "frame/valori.h"
#include "platform/controls/listbox.h"
#include "sections/form/layout.h"

namespace velmora {

using namespace form;

Item ListeAzioni::Riquadro()
{
    return frame({}, "Azioni",
        {Lista(1, "Azioni rivolte a sistemi", 8), Lista(2, "Azioni rivolte a persone", 9),
            Lista(3, "Azioni di diffusione", 2)});
}

Item ListeAzioni::Lista(int gruppo, const QString &titolo, int tipi)
{
    auto *lista = new ListBox(indexed("List1", gruppo));
    lista->setTextElideMode(Qt::ElideMiddle); // the total is at the end
    // Looks in the list that sent the signal, not through Selezionata(), which would prefer the
    // selection of an earlier list.
    connect(lista, &ListBox::opened, this, [this, lista] { emit aperta(*SelezionataIn(lista)); });
    m_liste.at(gruppo - 1) = lista;
    return Item(lista, titolo).labelNamed(indexed("Label6", gruppo)).tall(tipi);
}

void ListeAzioni::Riempi(std::vector<AzioneScelta> azioni)
{
    m_azioni = std::move(azioni);
    for (int gruppo = 1; ListBox * lista : m_liste) {
        lista->clear();
        for (const AzioneScelta &azione : m_azioni) {
            // An action whose total is zero or less shows its description alone.
            const QString totale = azione.totale > 0 ? " ->Tot €. " + TestoImporto(azione.totale) : QString();
            if (azione.gruppo == gruppo)
                lista->add(azione.descrizione + totale, azione.idSez3);
        }
        // An empty list shows no sign of having the focus.
        lista->setFocusPolicy(lista->count() > 0 ? Qt::StrongFocus : Qt::NoFocus);
        ++gruppo;
    }
}

std::optional<AzioneScelta> ListeAzioni::Selezionata() const
{
    for (const ListBox *lista : m_liste) {
        if (const std::optional<AzioneScelta> azione = SelezionataIn(lista))
            return azione;
    }
    return std::nullopt;
}

std::optional<AzioneScelta> ListeAzioni::SelezionataIn(const ListBox *lista) const
{
    // The first match wins, so idSez3 must be unique across all three groups.
    const auto azione = std::ranges::find(m_azioni, lista->selectedKey(), &AzioneScelta::idSez3);
    return azione == m_azioni.end() ? std::nullopt : std::optional(*azione);
}

} // namespace velmora
