#pragma once

#include "frame/stato.h"
#include "sections/form/item.h"
#include "sections/section4/paginastampa.h"

#include <QDeadlineTimer>

class QProgressBar;

namespace velmora {

class Button;
class OptionGroup;
class Workspace;

/// Shows the printout being built, and then lets the user print it or leave it to a word processor.
class PaginaStampaProgetto : public PaginaStampa
{
    Q_OBJECT

public:
    PaginaStampaProgetto(Stato &stato, Workspace &workspace);

    void Mostra() override;
    void PreparaStampa() override;

private:
    form::Item Intestazione();
    form::Item Spiegazione();
    form::Item Scelta();
    form::Item Lavoro();
    form::Item Comandi();

    void Costruisci();
    void Avanza(const QString &fase);
    void Disegna();

    void AvviaStampa();
    void MostraAnteprima();
    void Annulla();

    Stato &m_stato;
    Workspace &m_workspace;

    Label *m_numero = nullptr;
    Label *m_oggetto = nullptr;
    OptionGroup *m_destinazione;
    Label *m_statoLavoro = nullptr;
    Label *m_fase = nullptr;
    QProgressBar *m_barra = nullptr;
    Button *m_avvia = nullptr;

    int m_passi = 0;
    QDeadlineTimer m_prossimoDisegno;
};

} // namespace velmora
