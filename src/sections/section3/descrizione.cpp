#include "sections/section3/descrizione.h"

#include "frame/valori.h"

namespace velmora {

void Descrizione::RiempeCampi()
{
    m_principale.load(m_stato.TabPrincipale);
    m_secondario.load(m_stato.TabSecondario);
}

void Descrizione::RegistraCampi()
{
    m_stato.ModificaProgetto([this](Record &principale, Record &secondario) {
        m_principale.save(principale);
        m_secondario.save(secondario);
        // The names under which the other sections and the printout read these four, as they count there: a box
        // that nobody typed into keeps even a text that no number reads, which counts 0.
        for (const auto &[copia, previsto] : {std::pair("OreTeoria", "OrePrevTeoria"), {"OrePratica", "OrePrevPratica"},
                 {"Allievi", "AllieviPrevisti"}, {"Allieve", "AllievePreviste"}}) {
            const Value &valore = secondario[previsto];
            secondario.set(copia, valore.isNull() ? valore : ConvertiColonna(valore, Conversione::Numero).number());
        }
    });
}

} // namespace velmora
