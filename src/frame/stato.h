#pragma once

#include "platform/database/database.h"

#include <array>
#include <functional>

namespace velmora {

/// What the windows share during one run of the program. There is one, passed by reference.
struct Stato
{
    /// The folder and the extensionless name of the program file.
    QString CartellaProgramma;
    QString NomeProgramma;

    /// The file last picked in the archive window.
    QString PercorsoDB;
    std::unique_ptr<Database> ArchivioDB;

    /// 0 when no project is chosen.
    qint64 IdProgetto = 0;
    /// The current project's two rows, as PosizionaProgetto() or ModificaProgetto() last saw them.
    Record TabPrincipale;
    Record TabSecondario;

    /// A print request is pending: the next activation of section 4 builds the printout.
    bool ModoStampa = false;
    /// The archive window was closed without choosing a project.
    bool SelezioneAnnullata = false;
    /// The last printout's name within the program's folder, with a leading backslash.
    QString FileStampa;

    /// Section 2's page for each step, up to an end marker.
    std::array<int, 10> SequenzaPagine{};
    /// 1 "Disoccupati", 2 "Conto di Soggetti Terzi", 3 "Occupati".
    int TipoIntervento = 0;

    /// The open archive. Throws the request to choose one when there is none.
    Database &Archivio() const;

    /// Reads the current project's two rows afresh; false when either is missing.
    bool PosizionaProgetto();

    /// Lets `modifica` assign columns of the two rows and stores them, both or neither. Throws when one is missing.
    void ModificaProgetto(const std::function<void(Record &principale, Record &secondario)> &modifica);
};

} // namespace velmora
