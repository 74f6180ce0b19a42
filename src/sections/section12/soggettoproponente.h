#pragma once

#include "frame/stato.h"
#include "sections/form/fieldmap.h"

namespace velmora {

class Triennio;

/// Section 2's main record: its first four pages, kept in the project's own two rows.
class SoggettoProponente
{
public:
    SoggettoProponente(Stato &stato, Triennio &triennio);

    /// `organismi` takes the place of the body's own details when it leads an association.
    form::Items PaginaEstremi(const form::Item &organismi);
    form::Items PaginaOrganico();
    form::Items PaginaEsperienze();
    form::Items PaginaRisultati();
    /// The one control of this record that stands on the page of section 2/B.
    form::Item PiuAziende();

    /// The results that are asked for depend on the kind of intervention.
    void AdeguaRisultati();

    void RiempeCampi();
    void RegistraCampi();

private:
    form::Item SceltaAnno();

    /// The boxes of Text1 for one year's courses, and the limits that differ from year to year.
    struct Corsi
    {
        std::array<int, 8> numeri;
        std::array<int, 4> progetti;
        int limiteOre;
        int limiteImporti;
        int limiteUltimoProgetto;
    };
    form::Items CorsiDellAnno(int anno, const form::Item &testa, const Corsi &corsi);

    Stato &m_stato;
    Triennio &m_triennio;
    form::FieldMap m_principale;
    form::FieldMap m_secondario;
    QWidget *m_occupazioneMantenuta = nullptr;
    QWidget *m_relazione = nullptr;
};

} // namespace velmora
