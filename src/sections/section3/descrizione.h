#pragma once

#include "frame/stato.h"
#include "sections/form/fieldmap.h"

namespace velmora {

/// The project's description: the pages of section 3 that are stored in the project's two main rows.
class Descrizione
{
public:
    explicit Descrizione(Stato &stato)
        : m_stato(stato)
    {}

    // Why the project is proposed: descrizioneprogetto.cpp
    form::Items Contesto();
    form::Items Coerenza();
    form::Items Occupazione();
    form::Items Imprese();
    form::Items Professionalita();

    // How it is carried out: descrizioneformazione.cpp
    form::Items AzioniFormative();
    form::Items StagesEVisite();
    form::Items ProjectsWork();
    form::Items Ricerca();
    form::Items Valutazione(const form::Item &certificazioni);

    // By whom: descrizionepersonale.cpp
    form::Item Deroga();
    form::Items CoordinamentoETutor();
    form::Items RicercatoriESegreteria();

    /// From the rows that the last PosizionaProgetto() read.
    void RiempeCampi();
    void RegistraCampi();

private:
    form::Item Prospettive();
    form::Item Esigenza(int spunta, const QString &didascalia, const QString &colonna, const form::Item &risposta);
    form::Item Durata();
    form::Item Indicatori();
    form::Item Lingua();
    form::Item Periodo(int primaOpzione, const QString &colonna);
    form::Item Ruolo(const QString &didascalia, const QString &sigla, int primaCasella, int primaOpzione);
    form::Item Appartenenza(int primaOpzione, const QString &colonna);

    Stato &m_stato;
    form::FieldMap m_principale;
    form::FieldMap m_secondario;
};

} // namespace velmora
