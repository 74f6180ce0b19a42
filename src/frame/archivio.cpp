#include "frame/archivio.h"

#include "frame/tabelle.h"

namespace velmora {

bool ContieneFormulario(const QString &percorso)
{
    return Database(percorso).tableNames().contains("ProgrammaDidattico", Qt::CaseSensitive);
}

void ApriArchivio(Stato &stato)
{
    ChiudiArchivio(stato);
    auto archivio = std::make_unique<Database>(stato.PercorsoDB);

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
