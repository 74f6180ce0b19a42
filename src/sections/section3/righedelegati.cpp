#include "sections/section3/righedelegati.h"

namespace velmora {

Recordset RigheDelegati(Database &archivio, qint64 idProgetto)
{
    // Begun only for a missing row, so that mere reading takes no lock.
    std::optional<Transaction> transazione;
    Recordset righe;
    for (int tipo = 1; tipo <= AttivitaDelegabili; ++tipo) {
        const Fields chiave = {{"Id", idProgetto}, {"tipo", tipo}};
        std::optional<Record> riga = archivio.find("TerziDelegati", chiave);
        if (!riga) {
            if (!transazione)
                transazione.emplace(archivio);
            archivio.insert("TerziDelegati", chiave);
            riga = archivio.find("TerziDelegati", chiave);
        }
        righe.push_back(std::move(riga).value());
    }
    if (transazione)
        transazione->commit();
    return righe;
}

} // namespace velmora
