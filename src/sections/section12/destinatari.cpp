#include "sections/section12/destinatari.h"

#include <array>
#include <span>

namespace velmora {

namespace {

constexpr int PrimoDestinatario = 1;
constexpr std::array TestiDestinatari = {"Occupati Lavoratori Dipendenti", "Disoccupati/Inoccupati",
    "Disoccupati senza Titoli di Studio o Qualifica Professionale",
    "Disoccupati con Titoli di Studio o Qualifica Professionale debole", "Apprendisti", "Assunti con C.F.L.",
    "Personale in mobilità", "C.I.G.", "Giovani disoccupati da meno di 6 mesi", "Giovani disoccupati da più di 6 mesi",
    "Adulti disoccupati da meno di 12 mesi", "Adulti disoccupati da più di 12 mesi", "Laureati (con meno di 27 anni)",
    "Lavoratori Autonomi", "Donne", "Portatori di Handicap", "Detenuti/ ExDetenuti", "Ex Tossicodipendenti",
    "Migranti / Immigrati"};

constexpr int PrimoSettore = 29;
constexpr std::array TestiSettori = {"Agricoltura", "Ambiente", "Alberghierato e Ristorazione",
    "Amministrazione/Lavori d'ufficio", "Artigianato", "Attività promozionale / Pubblicità", "Beni Culturali",
    "Commercio", "Credito ed Assicurazione", "Elettricità/Elettronica", "Edilizia", "Gestione Aziendale", "Sanità",
    "Informatica", "Industria", "Pesca ed Acquacultura", "Ricerca", "Grafica , Fotografia, Cartotecnica, Poligrafia",
    "Socio -Assistenziale", "Spettacolo, Sport e Musica", "Trasporti e Spedizioni", "Terziario", "Turismo"};

QStringList Scelti(const Record &riga, int posizione, std::span<const char *const> testi)
{
    QStringList scelti;
    for (const char *testo : testi) {
        if (riga.at(posizione++).isTrue())
            scelti << testo;
    }
    return scelti;
}

} // namespace

ScelteIntervento LeggiScelteIntervento(Database &archivio, qint64 idProgetto)
{
    const std::optional<Record> riga = archivio.find("DestinatariIntervento", {{"Id", idProgetto}});
    if (!riga)
        return {};
    return {Scelti(*riga, PrimoDestinatario, TestiDestinatari), Scelti(*riga, PrimoSettore, TestiSettori)};
}

} // namespace velmora
