#include "sections/section3/descrizione.h"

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
        // The names under which the other sections and the printout read these four.
        secondario.set("OreTeoria", secondario["OrePrevTeoria"]);
        secondario.set("OrePratica", secondario["OrePrevPratica"]);
        secondario.set("Allievi", secondario["AllieviPrevisti"]);
        secondario.set("Allieve", secondario["AllievePreviste"]);
    });
}

} // namespace velmora
