#include "frame/impostazioni.h"

#include "platform/system/error.h"
#include "platform/system/inifile.h"

#include <QDebug>
#include <QUrl>

namespace velmora {

namespace {

constexpr auto Sezione = "Percorsi";
constexpr auto Chiave = "DataBase";
constexpr auto ArchivioPredefinito = "c:\\Velmora\\Formulario.Mdb";
// A shorter path is padded to this length, as the settings files of earlier versions were; a longer one is kept
// whole, since a path cut short would name another file.
constexpr int LunghezzaValore = 150;

QString FileImpostazioni(const Stato &stato)
{
    return stato.CartellaProgramma + '/' + stato.NomeProgramma + ".ini";
}

// A line break cannot stand in a line of the file, nor a blank at the end of one: such a path is written as a file
// URL, which no path begins like.
constexpr auto FormaUrl = "file:";

QString Scritto(const QString &percorso)
{
    const bool scrivibile = !percorso.contains('\n') && !percorso.contains('\r') && percorso == percorso.trimmed();
    return scrivibile ? percorso : QUrl::fromLocalFile(percorso).toString(QUrl::FullyEncoded);
}

QString Letto(const QString &valore)
{
    return valore.startsWith(FormaUrl) ? QUrl(valore).toLocalFile() : valore;
}

} // namespace

void LeggiImpostazioni(Stato &stato)
{
    const QString valore = inifile::read(FileImpostazioni(stato), Sezione, Chiave).value_or(ArchivioPredefinito);
    stato.PercorsoDB = Letto(valore.trimmed());
}

void ScriviImpostazioni(const Stato &stato)
{
    try {
        inifile::write(
            FileImpostazioni(stato), Sezione, Chiave, Scritto(stato.PercorsoDB).leftJustified(LunghezzaValore));
    } catch (const Error &errore) {
        // A program folder that cannot be written must not keep the user from the archive.
        qWarning().noquote() << errore.description();
    }
}

} // namespace velmora
