#pragma once

#include "sections/form/item.h"
#include "sections/section4/azioni.h"

namespace velmora {

class Grid;
class TextBox;

/// The page of the whole project: its general total and the documents attached to the application.
class PaginaTotale
{
public:
    /// Makes the controls.
    form::Items Contenuto();

    void MostraTotale(double totaleGenerale, const DatiGenerali &dati);
    void RiempeAllegati(QList<QStringList> allegati);
    const QList<QStringList> &Allegati() const;

private:
    form::Item ElencoAllegati();

    TextBox *m_totaleGenerale = nullptr;
    TextBox *m_destinatari = nullptr;
    TextBox *m_ore = nullptr;
    TextBox *m_corsi = nullptr;
    TextBox *m_costoMedio = nullptr;
    Grid *m_allegati = nullptr;
};

} // namespace velmora
