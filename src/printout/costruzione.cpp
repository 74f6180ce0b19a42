/*
 * Builds the project's printout as one RTF file. PreparaStampa gathers the data, Scaletta turns
 * them into an ordered list of phases, each with a template and the pieces to make from it, and
 * Componi fills the pieces, joins their paragraphs and reports the progress. The templates are
 * read before the first piece is filled, and the file is written last. The pieces keep references
 * into the data, which must outlive them.
 */
#include "printout/costruzione.h"

#include "platform/richtext/pagination.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/system/files.h"
#include "printout/riempimento.h"
#include "sections/section12/tipointervento.h"

#include <optional>

namespace velmora {

namespace {

/// One of a phase's pieces. A repeated one is announced as a step of its own.
struct Passo
{
    Pezzo pezzo;
    // Empty in a phase made by Unica, where the phase's own name has been announced already.
    QString annuncio;
};

struct Fase
{
    QString nome;
    Modello modello;
    std::vector<Passo> passi;
};

/// The document's phases in their order, each with its template read and its records found.
class Scaletta
{
public:
    Scaletta(const DatiStampa &dati, QString cartella)
        : m_dati(dati)
        , m_cartella(std::move(cartella))
    {
        // The order of these calls is the order of the printed document.
        Unica("Fase 1", "fase1.rtf");
        Sezione2();
        Sezione3();
        Sezione4();
    }

    const std::vector<Fase> &Fasi() const { return m_fasi; }

private:
    void Sezione2()
    {
        if (m_dati.principale["ATS"].isTrue())
            Numerata("Fase 1 ATS", "fase1ats.rtf", "ATS");
        else
            Unica("Fase 1 Denominazione", "fase1Denominazione.rtf");
        Unica("Fase 1 Chiusura", "fase1fine.rtf");

        const qint64 intervento = m_dati.principale["AttivitaFormativa"].integer();
        // The stored number counts from 0 for Disoccupati, so the constants are shifted to the
        // same origin. For Disoccupati itself neither phase is added.
        if (intervento == ContoTerzi - Disoccupati)
            Numerata("Fase 2", "fase2.rtf", "Committenti");
        else if (intervento == Occupati - Disoccupati)
            Numerata("Fase 3", "fase3.rtf", "Consorzi");
    }

    void Sezione3()
    {
        Database &archivio = m_dati.archivio;
        // A project without a row gets a blank record, so that phases 4 and 7 still have one to
        // read.
        const Record destinatari =
            archivio.find("DestinatariIntervento", DelProgetto()).value_or(archivio.newRecord("DestinatariIntervento"));

        Unica("Fase 4", "fase4.rtf", destinatari);
        // The reference holds only until the next Aggiungi, which may move the phases in memory,
        // so the modules are all added first.
        Fase &moduli = Aggiungi("Fase 5", "fase5.rtf");
        for (const Record &modulo : archivio.select("ProgrammaDidattico", DelProgetto(), "Titolo"))
            moduli.passi.push_back({{m_dati, modulo}, moduli.nome});
        Unica("Fase 5 Chiusura", "fase5Chiusura.rtf");
        Numerata("Fase 6", "fase6.rtf", "ProgrammaAzione");
        Unica("Fase 7", "fase7.rtf", destinatari);
        if (m_dati.secondario["DelegaTerzi"].isTrue())
            Numerata("Fase 7 Delega a Terzi", "fase7delega.rtf", "TerziDelegati");
        Unica("Fase 7 Chiusura", "fase7fine.rtf");
    }

    void Sezione4()
    {
        Fase &costi = Aggiungi("Fase 8", "fase8.rtf");
        // The piece keeps the action's address inside m_dati.azioni, which must not grow
        // meanwhile. The number announced is the action's tipo, not its place in the list.
        for (const AzioneStampa &azione : m_dati.azioni)
            costi.passi.push_back({{m_dati, azione.riga, &azione}, ConNumero(costi.nome, azione.scelta.tipo)});
        Unica("Fase 8 Chiusura", "totale.rtf", m_dati.principale);
    }

    void Unica(const QString &nome, const QString &file, const Record &corrente = {})
    {
        Aggiungi(nome, file).passi.push_back({{m_dati, corrente}});
    }

    /// A piece for each of the project's rows in the table.
    void Numerata(const QString &nome, const QString &file, const QString &tabella)
    {
        std::vector<Passo> &passi = Aggiungi(nome, file).passi;
        // The size before the insertion plus 1 numbers the pieces from 1. With no rows the phase
        // is still announced, but prints nothing.
        for (const Record &riga : m_dati.archivio.select(tabella, DelProgetto()))
            passi.push_back({{m_dati, riga}, ConNumero(nome, qint64(passi.size()) + 1)});
    }

    Fase &Aggiungi(const QString &nome, const QString &file)
    {
        // A template that cannot be read throws here, before any phase is announced.
        return m_fasi.emplace_back(Fase{nome, Modello(m_cartella + '/' + file)});
    }

    Fields DelProgetto() const { return {{"Id", m_dati.principale["Id"]}}; }
    static QString ConNumero(const QString &nome, qint64 numero) { return nome + " n." + QString::number(numero); }

    const DatiStampa &m_dati;
    QString m_cartella;
    std::vector<Fase> m_fasi;
};

/// The pieces make one document, so that a page break between two of them is written as one within a piece.
QByteArray Componi(const std::vector<Fase> &fasi, const Avanzamento &avanzamento)
{
    QList<richtext::Document> modelli;
    for (const Fase &fase : fasi)
        modelli << fase.modello.documento;

    richtext::Typefaces caratteri;
    std::optional<richtext::Document> documento;
    for (const Fase &fase : fasi) {
        avanzamento.passo(fase.nome);
        for (const Passo &passo : fase.passi) {
            if (!passo.annuncio.isEmpty())
                avanzamento.passo(passo.annuncio);
            richtext::Document pezzo = richtext::withRowsInColumns(RiempeRText(fase.modello, passo.pezzo), caratteri);
            // The first piece gives the paper and the margins.
            if (documento)
                documento->paragraphs += pezzo.paragraphs;
            else
                documento = std::move(pezzo);
        }
    }
    return richtext::RtfWriter(modelli).write(documento.value_or(richtext::Document{}));
}

} // namespace

void PreparaStampa(Stato &stato, const Avanzamento &avanzamento)
{
    const QString nome = QString("Progetto%1.rtf").arg(stato.IdProgetto);
    // For project 12 this is "\Progetto12.rtf"; the page drops the backslash when it tells the
    // user the name.
    stato.FileStampa = '\\' + nome;

    const DatiStampa dati(stato.Archivio(), stato.IdProgetto);
    const Scaletta scaletta(dati, stato.CartellaProgramma);
    if (!dati.conRigaAzioni)
        avanzamento.avviso("Nessuna Azione è stata selezionata. Stampa incongruente!");
    // Componi runs to its end before write is called, so a failure while filling a piece leaves
    // the file on disk untouched.
    files::write(stato.CartellaProgramma + '/' + nome, Componi(scaletta.Fasi(), avanzamento));
}

} // namespace velmora
