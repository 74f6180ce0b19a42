/*
 * Turns the yes/no columns of a project's DestinatariIntervento record into two lists of captions,
 * one for target groups and one for sectors. Columns are found by position alone, so each array of
 * texts must keep the order of its columns, without gaps.
 */
#include "sections/section12/destinatari.h"

#include "frame/categorie.h"

#include <array>

namespace velmora {

namespace {

constexpr int PrimoDestinatario = 1;

// The 23 sector texts cover columns 29 to 51: "Agricoltura" reads column 29 and "Turismo" column
// 29 + 22 = 51.
constexpr int PrimoSettore = 29;
constexpr std::array TestiSettori = {"Agricoltura", "Ambiente", "Alberghierato e Ristorazione",
    "Amministrazione/Lavori d'ufficio", "Artigianato", "Attività promozionale / Pubblicità", "Beni Culturali",
    "Commercio", "Credito ed Assicurazione", "Elettricità/Elettronica", "Edilizia", "Gestione Aziendale", "Sanità",
    "Informatica", "Industria", "Pesca ed Acquacultura", "Ricerca", "Grafica , Fotografia, Cartotecnica, Poligrafia",
    "Socio -Assistenziale", "Spettacolo, Sport e Musica", "Trasporti e Spedizioni", "Terziario", "Turismo"};

} // namespace

QStringList VociScelte(const Record &riga, int posizione, std::span<const char *const> testi)
{
    QStringList scelti;
    for (const char *testo : testi) {
        if (riga.at(posizione++).isTrue())
            scelti << testo;
    }
    return scelti;
}

ScelteIntervento LeggiScelteIntervento(Database &archivio, qint64 idProgetto)
{
    const std::optional<Record> riga = archivio.find("DestinatariIntervento", {{"Id", idProgetto}});
    // A project without a record gives two empty lists.
    if (!riga)
        return {};
    return {VociScelte(*riga, PrimoDestinatario, TestiDestinatari), VociScelte(*riga, PrimoSettore, TestiSettori)};
}

} // namespace velmora
