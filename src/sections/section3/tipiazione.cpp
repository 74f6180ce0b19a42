/*
 * Builds the check boxes of the action types and moves their ticks to and from the project's
 * stored choices. A box's place in m_spunte is the number of its type and the bit of TipiScelti
 * that it stands for. Pagina must run once before the boxes are filled or saved, since both steps
 * index m_spunte without a check.
 */
#include "sections/section3/tipiazione.h"

#include "sections/form/layout.h"
#include "sections/section3/tipiscelti.h"

namespace velmora {

using namespace form;

Items TipiAzione::Pagina()
{
    // A braced list is evaluated from left to right, so the frames number their boxes 0 to 7, 8 to
    // 16, then 17 and 18, which are the 19 bits of TipiScelti. A caption moved elsewhere would
    // take over another type's stored choice.
    return {
        title("SEZIONE 3"),
        frame("Frame2(0)", "Azioni rivolte a sistemi",
            Spunte({"Formazione", "Supporto alla integrazione sistemi", "Orientamento / Consulenza",
                       "Progettazione di modelli e strumenti, Analisi, Studi e Ricerche"},
                {"Potenziamento attrezzature strutture", "Accompagnamento alle politiche occupazionali",
                    "Sperimentazione figure integrazione", "Progettazione di percorsi"})),
        frame("Frame2(1)", "Azioni rivolte a persone",
            Spunte({"Orientamento / Consulenza", "Work experience", "Formazione",
                       "Consulenza ed accompagnamento alla creazione d'impresa e/o Lavoro Autonomo"},
                {"Percorsi integrati di inserimento lavorativo", "Moduli professionalizzanti", "Borse di formazione",
                    "Sostegno alla creazione d'impresa (incentivi)", "Sostegno al reddito (borse lavoro)"})),
        frame("Frame2(2)", "Azioni di accompagnamento",
            Spunte({"Sensibilizzazione, informazione e pubblicità", "Supporto all'efficacia del progetto"}, {})),
    };
}

/// The boxes of the next types. The hidden ones cannot be chosen, but keep a choice that is already stored.
Items TipiAzione::Spunte(const QStringList &mostrate, const QStringList &nascoste)
{
    Items gruppo;
    for (const QString &didascalia : mostrate + nascoste) {
        m_spunte.push_back(new CheckBox(indexed("Check3", int(m_spunte.size())), didascalia));
        Item spunta(m_spunte.back());
        // The size is read before the push: with four captions to show, items 0 to 3 of the group
        // are visible and the rest hidden.
        gruppo.push_back(std::ssize(gruppo) < mostrate.size() ? spunta : spunta.hidden());
    }
    return gruppo;
}

void TipiAzione::RiempeCheckAzioni()
{
    const TipiScelti scelte = LeggiTipiScelti(m_stato.Archivio(), m_stato.IdProgetto);
    for (size_t tipo = 0; tipo < scelte.size(); ++tipo)
        m_spunte[tipo]->setChecked(scelte[tipo]);
}

bool TipiAzione::RegistraCheckAzioni()
{
    // The hidden boxes are read as well; without them their bits would stay 0 and their cost
    // sheets would be deleted.
    TipiScelti scelte;
    for (size_t tipo = 0; tipo < scelte.size(); ++tipo)
        scelte[tipo] = m_spunte[tipo]->isChecked();
    return RegistraTipiScelti(m_stato.Archivio(), m_stato.IdProgetto, scelte);
}

} // namespace velmora
