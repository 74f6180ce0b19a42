#pragma once

#include "frame/azioniscelte.h"
#include "sections/form/item.h"

#include <array>

namespace velmora {

class ListBox;

/// The project's actions in the lists of their three groups, each with its total once it has one.
class ListeAzioni : public QObject
{
    Q_OBJECT

public:
    /// Makes the lists.
    form::Item Riquadro();

    void Riempi(std::vector<AzioneScelta> azioni);
    int Quante() const { return int(m_azioni.size()); }
    /// That of the first list which has a selection.
    std::optional<AzioneScelta> Selezionata() const;

signals:
    /// A double click on an action, or Enter.
    void aperta(velmora::AzioneScelta azione);

private:
    form::Item Lista(int gruppo, const QString &titolo, int tipi);
    std::optional<AzioneScelta> SelezionataIn(const ListBox *lista) const;

    std::array<ListBox *, 3> m_liste{};
    std::vector<AzioneScelta> m_azioni;
};

} // namespace velmora
