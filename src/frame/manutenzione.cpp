// The archive window's commands on folders and archive files.

#include "frame/archiviazioneform.h"

#include "frame/archivio.h"
#include "platform/controls/events.h"
#include "platform/controls/folderlist.h"
#include "platform/controls/prompts.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QDir>

namespace velmora {

namespace {

void VerificaNome(const QString &nome)
{
    if (!paths::isPlainName(nome))
        throw Error("Nome non valido: non può contenere \"/\" o \"\\\", né essere \".\" o \"..\".");
}

void ScriviSuDisco(const std::function<void()> &operazione)
{
    try {
        const Hourglass clessidra;
        operazione();
    } catch (const Error &errore) {
        // Only a full disk is the disk's to blame: any other cause is named as it is.
        if (!errore.isDiskFull())
            throw;
        throw Error(errore.description() + ".  Verificare lo spazio su disco e rilanciare Velmora.");
    }
}

} // namespace

void ArchiviazioneForm::NuovaCartella()
{
    const QString nome = prompts::input(this, "Nuova Cartella");
    if (nome.isEmpty())
        return;
    VerificaNome(nome);

    const Hourglass clessidra;
    files::makeFolder(m_cartelle->folder() + '/' + nome);
    m_cartelle->refresh();
}

/// Closes the open archive, whichever it is, and returns the selected file's name.
QString ArchiviazioneForm::LiberaFileSelezionato()
{
    ChiudiArchivio(m_stato);
    if (m_archivi->selectedRow() < 0)
        throw Error("Selezionare un Archivio Valido (Es. Formulario.Mdb)");
    return m_archivi->selectedText();
}

void ArchiviazioneForm::CopiaDiSicurezza()
{
    const QString origine = LiberaFileSelezionato();
    const QString nome = prompts::input(this, "Nuovo nome archivio", "Copia di sicurezza");
    if (nome.isEmpty())
        return;
    VerificaNome(nome);

    const QString copia = nome + ".mdb";
    if (PosizioneDi(copia) >= 0 || QFileInfo::exists(m_archivi->pathOf(copia)))
        throw Error("File già esistente! Scegliere un altro nome per l'archivio.");
    ScriviSuDisco([&] { Database::copy(m_archivi->pathOf(origine), m_archivi->pathOf(copia)); });

    // The work goes on in the source, never in the safety copy; the copy is there whatever keeps the source closed.
    m_archivi->refresh();
    try {
        ApriFile(PosizioneDi(origine));
    } catch (const Error &errore) {
        throw Error("La copia di sicurezza " + copia + " è stata creata, ma non si è potuto riaprire " + origine + ": "
            + errore.description());
    }
}

void ArchiviazioneForm::CompattaDatabase()
{
    const QString nome = LiberaFileSelezionato();
    ScriviSuDisco([&] { Database::compact(m_archivi->pathOf(nome)); });
    m_archivi->refresh();
    prompts::inform(this, "Compattazione " + nome + " completata.", "Compatta Database formulario");
    ApriFile(PosizioneDi(nome));
}

void ArchiviazioneForm::EliminaDatabase()
{
    const QString nome = LiberaFileSelezionato();
    if (!QFileInfo::exists(m_archivi->pathOf(nome)))
        throw Error("Archivio inesistente! Selezionare un archivio valido.");
    if (!prompts::confirm(this, "Confermi eliminazione Database Formulario " + nome, "Elimina Database Formulario",
            prompts::Outcome::Deletion))
        return;

    const int posizione = m_archivi->selectedRow();
    Database::remove(m_archivi->pathOf(nome));
    m_progetti->clear();
    m_archivi->refresh();
    ApriFile(std::min(posizione, m_archivi->count() - 1));
}

} // namespace velmora
