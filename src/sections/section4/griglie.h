#pragma once

#include "sections/section4/totali.h"

#include <QStringList>

#include <array>
#include <optional>

namespace velmora {

/// The cost grids, in the order in which their lines are stored.
enum class Griglia {
    Indennita,
    RisorsePreparazione,
    PersonaleNonDocente,
    Attrezzature,
    DotazioneCollettiva,
    DotazioneIndividuale,
    Consumo,
    AltreSpeseGenerali,
    ViaggiDestinatari,
    VittoDestinatari,
    AlloggioDestinatari,
    RisorseUmane,
    ViaggiStage,
    SoggiorniStage,
    ViaggiGestione,
    VittoGestione,
    PensioneGestione,
    PensioneRisorse,
    VittoRisorse,
    ViaggiRisorse,
};
inline constexpr size_t NumeroGriglie = size_t(Griglia::ViaggiRisorse) + 1;

inline constexpr auto Interno = "Interno";
inline constexpr auto Esterno = "Esterno";

struct ColonnaCosti
{
    enum Ruolo {
        Etichetta, ///< names a fixed line
        Testo,
        InternoEsterno,
        Fattore,
        FattoreIntero, ///< counts, and is stored, as the nearest whole number
        Prezzo,        ///< a factor that is an amount
        Prodotto,      ///< of the line's factors
        Importo,       ///< the amount of a line that has no factors
    };

    QString intestazione;
    Ruolo ruolo;
    /// Its column in the grid's own table.
    QString campo;
    /// When there are any, the only texts that it takes.
    QStringList scelte;

    bool fattore() const { return ruolo == Fattore || ruolo == FattoreIntero || ruolo == Prezzo; }
};

/// What tells one cost grid from another. The last column always holds what the line costs.
struct DescrizioneGriglia
{
    Griglia griglia;
    QString nome;
    Totale totale;
    QList<ColonnaCosti> colonne;

    /// Where an open-ended grid stores its lines; `tipo` tells apart the grids that share a table.
    QString tabella;
    std::optional<int> tipo;
    /// The lines of any other grid: the label, then the column of "SpeseSez3" of each cell that is typed into.
    QList<QStringList> righeFisse;

    /// What the first line holds until an action is opened.
    QStringList preimpostata;

    bool aperta() const { return righeFisse.isEmpty(); }
    int colonnaTotale() const { return int(colonne.size()) - 1; }
};

const std::array<DescrizioneGriglia, NumeroGriglie> &Griglie();
const DescrizioneGriglia &DescrizioneDi(Griglia griglia);

} // namespace velmora
