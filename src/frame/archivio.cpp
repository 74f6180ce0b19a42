#include "frame/archivio.h"

#include "frame/impostazioni.h"
#include "frame/tabelle.h"
#include "platform/system/error.h"

namespace velmora {

void ApriArchivio(Stato &stato)
{
    auto archivio = std::make_unique<Database>(stato.PercorsoDB, Database::Use::Own, [](const QStringList &tabelle) {
        if (!tabelle.contains("ProgrammaDidattico", Qt::CaseSensitive))
            throw Error("Non è un Formulario valido!!");
    });
    ScriviImpostazioni(stato);
    ChiudiArchivio(stato);

    // A missing table is reported now, and not in the middle of somebody's work.
    for (const char *tabella : {"Principale", "Secondario", "AttrezzatureModuli", "TabAzioni"})
        archivio->table(tabella);
    for (const char *tabella : TabelleDelProgetto)
        archivio->table(tabella);
    for (const char *tabella : TabelleDeiCosti)
        archivio->table(tabella);

    stato.ArchivioDB = std::move(archivio);
}

void ChiudiArchivio(Stato &stato)
{
    stato.IdProgetto = 0;
    stato.TabPrincipale = {};
    stato.TabSecondario = {};
    stato.ArchivioDB.reset();
}

} // namespace velmora
