#include "frame/impostazioni.h"

#include "platform/system/error.h"
#include "platform/system/inifile.h"

#include <QDebug>

namespace velmora {

namespace {

constexpr auto Sezione = "Percorsi";
constexpr auto Chiave = "DataBase";
constexpr auto ArchivioPredefinito = "c:\\Velmora\\Formulario.Mdb";
constexpr int LunghezzaValore = 150;

QString FileImpostazioni(const Stato &stato)
{
    return stato.CartellaProgramma + '/' + stato.NomeProgramma + ".ini";
}

} // namespace

void LeggiImpostazioni(Stato &stato)
{
    const QString valore = inifile::read(FileImpostazioni(stato), Sezione, Chiave).value_or(ArchivioPredefinito);
    stato.PercorsoDB = valore.left(LunghezzaValore - 1).trimmed();
}

void ScriviImpostazioni(const Stato &stato)
{
    try {
        inifile::write(FileImpostazioni(stato), Sezione, Chiave,
            stato.PercorsoDB.trimmed().leftJustified(LunghezzaValore, ' ', true));
    } catch (const Error &errore) {
        // A program folder that cannot be written must not keep the user from the archive.
        qWarning().noquote() << errore.description();
    }
}

} // namespace velmora
