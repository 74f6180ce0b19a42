#include "frame/archivio.h"

#include "frame/impostazioni.h"
#include "frame/tabelle.h"
#include "platform/system/error.h"

namespace velmora {

namespace {

void RichiediTabella(const QStringList &tabelle, const QString &tabella)
{
    if (!tabelle.contains(tabella, Qt::CaseInsensitive))
        throw Error("Operazione sull'archivio non riuscita (no such table: " + tabella + ')');
}

} // namespace

void ApriArchivio(Stato &stato, const Holder *lasciato)
{
    // All is checked before the file can be written to, so that a file that is refused stays as it was.
    const auto accetta = [&](const QStringList &tabelle) {
        if (!tabelle.contains("ProgrammaDidattico", Qt::CaseSensitive))
            throw Error("Non è un Formulario valido!!");
        ScriviImpostazioni(stato);
        ChiudiArchivio(stato);

        // A missing table is reported now, and not in the middle of somebody's work.
        for (const char *tabella : {"Principale", "Secondario", "AttrezzatureModuli", "TabAzioni"})
            RichiediTabella(tabelle, tabella);
        for (const char *tabella : TabelleDelProgetto)
            RichiediTabella(tabelle, tabella);
        for (const char *tabella : TabelleDeiCosti)
            RichiediTabella(tabelle, tabella);
    };
    auto archivio = std::make_unique<Database>(stato.PercorsoDB, Database::Use::Own, accetta, lasciato);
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
