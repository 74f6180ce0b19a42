/*
 * Guards access to the open archive and keeps the chosen project's two rows in memory in step with
 * it.
 */
#include "frame/stato.h"

#include "frame/archivio.h"
#include "frame/progetti.h"
#include "platform/system/error.h"

namespace velmora {

Database &Stato::Archivio() const
{
    if (!ArchivioDB)
        throw Error(SelezionareUnArchivio);
    return *ArchivioDB;
}

bool Stato::PosizionaProgetto()
{
    // Emptied first, so that a failed search cannot leave the previous project's rows behind.
    TabPrincipale = {};
    TabSecondario = {};
    std::optional<Record> principale = Archivio().find("Principale", {{"Id", IdProgetto}});
    std::optional<Record> secondario = Archivio().find("Secondario", {{"Id", IdProgetto}});
    if (!principale || !secondario)
        return false;
    TabPrincipale = std::move(*principale);
    TabSecondario = std::move(*secondario);
    return true;
}

void Stato::ModificaProgetto(const std::function<void(Record &, Record &)> &modifica)
{
    Transaction transazione(Archivio());
    // Read afresh, so the change starts from what is stored and not from the copies in memory.
    auto [principale, secondario] = LeggiProgetto(Archivio(), IdProgetto);
    modifica(principale, secondario);
    Archivio().save(principale);
    Archivio().save(secondario);
    transazione.commit();
    // Replaced only after the commit: if modifica or a save throws, the old rows stay.
    TabPrincipale = std::move(principale);
    TabSecondario = std::move(secondario);
}

} // namespace velmora
