/*
 * Edits the single row that holds a project's target groups, schooling, sectors and
 * certifications. The fields are created in m_campi, including those of Certificazioni, which is
 * placed on another page, so one load and one save cover both places. Runs of boxes are generated
 * from lists of captions, and the position of a caption decides its column. Loading and saving
 * both find the row by the project's Id.
 */
#include "sections/section3/destinatariintervento.h"

#include "frame/categorie.h"
#include "sections/form/layout.h"

namespace velmora {

using namespace form;

namespace {

constexpr auto Tabella = "DestinatariIntervento";

// The order is part of the stored data: the first caption belongs to LivelloScolarita1 and the
// sixth to LivelloScolarita6. Inserting one in the middle would give existing answers a different
// meaning.
constexpr std::array Livelli = {"Licenza Elementare", "Licenza Media Inferiore", "Dipl. Istruzione Professionale",
    "Dipl. Scuola Media Superiore", "Diploma di Laurea", "Diploma di Laurea Breve"};

// Position gives the column here too: Informatica is at index 13 and goes with Settore14. The list
// is not strictly alphabetical, and sorting it would move stored ticks to other sectors.
constexpr std::array NomiSettori = {"Agricoltura", "Ambiente", "Alberghierato e Ristorazione",
    "Amministrazione/Lavori d'ufficio", "Artigianato", "Attività promozionale/Pubblicità", "Beni Culturali",
    "Commercio", "Credito ed Assicurazione", "Elettricità/Elettronica", "Edilizia", "Gestione Aziendale", "Sanità",
    "Informatica", "Industria", "Pesca ed Acquacultura", "Ricerca", "Grafica, Fotografia, Cartotecnica, Poligrafia",
    "Socio-Assistenziale", "Spettacolo, Sport e Musica", "Trasporti e Spedizioni", "Terziario", "Turismo"};

constexpr std::array Certificati = {"Certificato di Qualifica Professionale", "Certificato di Specializzazione",
    "Certificato di Qualifica Superiore", "Diploma di Specializzazione", "Certificato di Competenze",
    "Attestato di Abilitazione", "Attestato di Frequenza", "Dichiarazione di Competenza"};

} // namespace

Items DestinatariIntervento::Pagina()
{
    return {
        title("SEZIONE 3"),
        row({
            frame({}, "3.2 Destinatari dell'Intervento", Spunte("Check1", "Destinatario", TestiDestinatari)).wide(11),
            Scolarita().wide(8),
            Settori().wide(10),
        }),
    };
}

// The levels exclude one another on screen but are stored as one flag column each. The column list
// is built first, because the option group needs it, and the options are then added in the same
// order.
Item DestinatariIntervento::Scolarita()
{
    QStringList colonne;
    for (size_t livello = 1; livello <= Livelli.size(); ++livello)
        colonne << "LivelloScolarita" + QString::number(livello);
    OptionGroup *scelta = m_campi.flaggedOptions(colonne);
    Items opzioni;
    // The size before the insertion serves as the index, so the options are numbered 0 to 5 while
    // their columns run from 1 to 6.
    for (const char *livello : Livelli)
        opzioni.push_back(option(scelta, indexed("Option4", int(opzioni.size())), livello));

    return frameOfLongCaption({},
        QStringList{"3.3 Livello di Scolarità e", "requisiti min. richiesti per", "l'ammissione all'att. format."},
        {
            column(opzioni),
            m_campi.text("Text1(0)", "Altro", "AltroPrecisare").above(),
            m_campi.text("Text1(26)", "Titolo di Studio Preferenziale", "TitoloStudio").above(),
            m_campi.memo("Text1(49)", "Esperienze Specifiche", "Esperienze"),
        });
}

Item DestinatariIntervento::Settori()
{
    return frame({}, "3.4 Settori di Intervento",
        {
            column(Spunte("Check4", "Settore", NomiSettori)),
            m_campi.text("Text1(120)", "Servizi, specificare", "Servizi").above(),
            m_campi.text("Text1(122)", "Altro, specificare", "AltroSettore").above(),
        });
}

Item DestinatariIntervento::Certificazioni()
{
    // All the boxes are made in one call and only then divided, so their numbering runs on across
    // the two columns.
    const Items spunte = Spunte("Check2", "Certificazione", Certificati);
    // Eight captions give four boxes on each side, Certificazione1 to 4 and 5 to 8. With an odd
    // number the second column would take the extra one: nine would split into four and five.
    const auto meta = spunte.begin() + std::ssize(spunte) / 2;
    return frame({}, "3.37  Certificazioni",
        {
            row({column(Items(spunte.begin(), meta)).wide(), column(Items(meta, spunte.end())).wide()}),
            m_campi.text("Text11", "Altro", "AltroCDes").labelNamed("Label4"),
        });
}

/// The boxes count from 0 and their columns from 1.
Items DestinatariIntervento::Spunte(
    const QString &nome, const QString &colonna, std::span<const char *const> didascalie)
{
    Items spunte;
    for (int i = 0; i < std::ssize(didascalie); ++i)
        spunte.push_back(m_campi.check(indexed(nome, i), didascalie[i], colonna + QString::number(i + 1)));
    return spunte;
}

// A project without a row is no error: nothing is loaded and the fields stay as they are.
void DestinatariIntervento::RiempeDestinatariIntervento()
{
    if (const std::optional<Record> riga = m_stato.Archivio().find(Tabella, {{"Id", m_stato.IdProgetto}}))
        m_campi.load(*riga);
}

void DestinatariIntervento::RegistraDestinatariIntervento()
{
    Database &archivio = m_stato.Archivio();
    // Starting from the stored row, when there is one, keeps the values of columns that have no
    // field in m_campi.
    Record riga = archivio.find(Tabella, {{"Id", m_stato.IdProgetto}}).value_or(archivio.newRecord(Tabella));
    // A new record needs the project's Id so that the next lookup finds it; for a row already
    // found the value is the same.
    riga.set("Id", m_stato.IdProgetto);
    m_campi.save(riga);
    archivio.save(riga);
}

} // namespace velmora
