/*
 * Works out the text of the computed keys in a printout's templates. TestoCalcolo looks the key up
 * in Calcoli, whose functions read the project's shared data or the row that the piece is about,
 * and format what they find. A key that the table lacks goes on to TestoCalcoloAzione, which reads
 * the action's cost sheet. The one thing these functions change is the piece's intestato flag, so
 * there the order of the tokens counts.
 */
#include "printout/calcoli.h"

#include "frame/valori.h"
#include "platform/regional/numbers.h"
#include "printout/calcoliazione.h"
#include "printout/liste.h"
#include "sections/section12/ripartizione.h"

#include <span>

namespace velmora {

namespace {

/// By the value of "AttivitaFormativa".
constexpr std::array InterventoStampa = {"Disoccupati", "Conto di soggetti terzi", "Occupati"};

constexpr std::array AmbitoStampa = {"Nazionale", "Regionale", "Provinciale"};

constexpr std::array LingueStampa = {"Nessuna", "Francese", "Tedesco", "Spagnolo"};
// The first code past the end of LingueStampa; it sends Lingua to the text in "LinguaStr2".
constexpr int AltraLingua = 4;

// The position of the first schooling level's column. The other five must follow it in the order
// of ScolaritaStampa, up to 25.
constexpr int PrimaScolarita = 20;
constexpr std::array ScolaritaStampa = {"Licenza Elementare", "Licenza Media Inferiore",
    "Dipl. Istruzione Professionale", "Dipl. Scuola Media Superiore", "Diploma di Laurea", "Diploma di Laurea Breve"};

// The stored "tipo" counts from 1 and Calcoli subtracts 1: 1 gives "Progettazione", 6 "Docenza e
// Tutoraggio".
constexpr std::array AttivitaDelegateStampa = {
    "Progettazione", "Selezione", "Orientamento", "Dispense", "Segreteria", "Docenza e Tutoraggio"};

/// The label of each of QuotePubbliche.
constexpr std::array<const char *, QuotePubbliche.size()> FinanziamentoStampa = {
    "Finanziamento Pubblico", "Finanziamento Z.A.L.", "Quota Finanziamento FDR", "Quota Finanziamento Regionale"};

/// A code outside its list prints nothing.
QString Voce(std::span<const char *const> voci, double codice)
{
    // The range is tested before the cast, since a negative number has no valid size_t. A fraction
    // is cut off: 1.7 picks the second entry.
    return codice >= 0 && codice < double(voci.size()) ? voci[size_t(codice)] : QString();
}

QString OperatoreDP(const Record &principale)
{
    if (principale["OperatoreDPrivato"].isTrue()) {
        return QString("Operatore di diritto privato")
            + (principale["FiniLucro"].isTrue() ? " con fini di lucro" : " senza fini di lucro");
    }
    return principale["OperatoreDP"].isTrue() ? "Operatore di diritto pubblico" : QString();
}

QString Intervento(const Record &principale)
{
    // A missing number becomes -1, which Voce leaves blank; 0 would print "Disoccupati".
    return Voce(InterventoStampa, principale["AttivitaFormativa"].asNumber().value_or(-1));
}

/// As the company's page shows it, from the text that it stores or from the number of an earlier archive.
QString ImportoAziendale(const Record &azienda, const char *colonna)
{
    return ConvertiColonna(azienda[colonna], Conversione::Importo).text();
}

QString Ambito(const Record &ente)
{
    return Voce(AmbitoStampa, ente["AmbitoTerritoriale"].number());
}

// With 2003 in "ComboAnno" and dopo 1 the result is " 2004". A year that is not a number prints
// nothing.
QString AnnoSuccessivo(const Record &principale, int dopo)
{
    const Value &anno = principale["ComboAnno"];
    // The blank stands in the place of a sign.
    return anno.asNumber() ? QString::asprintf("% .0f", anno.number() + dopo) : QString();
}

QString Lingua(const Record &principale)
{
    const double codice = principale["lingua"].asNumber().value_or(-1);
    return codice == AltraLingua ? principale["LinguaStr2"].text() : Voce(LingueStampa, codice);
}

QString Scolarita(const Record &destinatari)
{
    QString livello;
    // When several flags are set, the last one in the list wins.
    for (int i = 0; i < int(ScolaritaStampa.size()); ++i) {
        if (destinatari.at(PrimaScolarita + i).number() == Value(true).number())
            livello = ScolaritaStampa[i];
    }
    return livello;
}

QString Finanziamento(const DatiStampa &dati)
{
    // Unlike section 1's grid, the paper never adds a negative co-financing to the cost.
    const double cofinanziamento = std::max(0.0, dati.principale["Cofinanziamento"].number());
    const Ripartizione fondi = Ripartisci(dati.secondario["CostoProgetto"].number(), cofinanziamento);

    QStringList righe;
    for (size_t i = 0; i < QuotePubbliche.size(); ++i) {
        righe << QString("%1\t%2\t%3%")
                     .arg(FinanziamentoStampa[i], TestoImporto(fondi.importi[i]), QString::number(QuotePubbliche[i]));
    }
    // This line has no amount, and its two tabs keep the percentage in the third field, under
    // those of the lines above.
    righe << "% Cofinanziamento\t\t" + regional::formatNumber(fondi.percentualeCofinanziamento, "#0.#0") + '%';
    return UnaPerRiga(righe);
}

QString OrePratica(const Record &modulo)
{
    double ore = 0;
    for (const char *colonna : {"Stage", "Visite", "Esercitazioni", "Project"})
        ore += modulo[colonna].number();
    return regional::formatNumber(ore, "#,##0");
}

QString IntestazioneDelega(Pezzo &pezzo)
{
    // exchange returns the old flag while setting it: the first token of a piece prints the
    // heading, later ones print nothing. The functions in Calcoli therefore take the piece by
    // non-const reference.
    return std::exchange(pezzo.intestato, true) ? QString() : "Terzi Delegati";
}

QString CostoMedio(const Record &secondario)
{
    return TestoImporto(DatiGenerali(secondario).CostoMedio(secondario["TotaleGenerale"].number()).value_or(0));
}

// The total over pupils times hours: 12000 with 20 pupils and 40 + 20 hours gives 12000 / 1200 =
// 10. No pupils or no hours give an empty text instead of a division by zero.
QString CostoOraAllievo(const Record &secondario)
{
    // "Allievi" counts the courses: all the pupils are in "Allieve".
    const double ore =
        secondario["Allieve"].number() * (secondario["OreTeoria"].number() + secondario["OrePratica"].number());
    return ore > 0 ? TestoImporto(secondario["TotaleGenerale"].number() / ore) : QString();
}

QString AzioniDelGruppo(const DatiStampa &dati, int gruppo)
{
    QStringList nomi;
    for (const AzioneStampa &azione : dati.azioni) {
        if (azione.scelta.gruppo == gruppo)
            nomi << azione.scelta.descrizione;
    }
    // The extra CR ends the list with a blank line, even for a group without names. A project with
    // no row in "Azioni" gets no text at all.
    return dati.conRigaAzioni ? UnaPerRiga(nomi) + '\r' : QString();
}

QString Conteggio(double numero)
{
    return regional::formatNumber(numero, "#,###");
}

// The lambdas capture nothing, so they convert to plain function pointers. An entry that reads
// p.corrente can serve only in a piece that has a row.
const QHash<QString, QString (*)(Pezzo &)> Calcoli = {
    {"OperatoreDP", [](Pezzo &p) { return OperatoreDP(p.dati.principale); }},
    {"Zal", [](Pezzo &p) { return Finanziamento(p.dati); }},
    {"TipoIntervento", [](Pezzo &p) { return Intervento(p.dati.principale); }},
    {"AT23A", [](Pezzo &p) { return Ambito(p.dati.principale); }},
    {"AT23B", [](Pezzo &p) { return Ambito(p.corrente); }},
    {"VFA1", [](Pezzo &p) { return ImportoAziendale(p.corrente, "VFA1"); }},
    {"VFA2", [](Pezzo &p) { return ImportoAziendale(p.corrente, "VFA2"); }},
    {"VFA3", [](Pezzo &p) { return ImportoAziendale(p.corrente, "VFA3"); }},
    {"FPA1", [](Pezzo &p) { return ImportoAziendale(p.corrente, "FPA1"); }},
    {"FPA2", [](Pezzo &p) { return ImportoAziendale(p.corrente, "FPA2"); }},
    {"FPA3", [](Pezzo &p) { return ImportoAziendale(p.corrente, "FPA3"); }},
    {"Anno", [](Pezzo &p) { return p.dati.principale["ComboAnno"].text(); }},
    {"Anno1", [](Pezzo &p) { return AnnoSuccessivo(p.dati.principale, 1); }},
    {"Anno2", [](Pezzo &p) { return AnnoSuccessivo(p.dati.principale, 2); }},
    {"Lingua", [](Pezzo &p) { return Lingua(p.dati.principale); }},
    {"Scolarita", [](Pezzo &p) { return Scolarita(p.corrente); }},
    {"TotaleOrePratica", [](Pezzo &p) { return OrePratica(p.corrente); }},
    {"IntestaTDelegati", IntestazioneDelega},
    {"TitoloTDelegati", [](Pezzo &p) { return Voce(AttivitaDelegateStampa, p.corrente["tipo"].number() - 1); }},
    {"AzioniSistemi", [](Pezzo &p) { return AzioniDelGruppo(p.dati, 1); }},
    {"AzioniPersone", [](Pezzo &p) { return AzioniDelGruppo(p.dati, 2); }},
    {"AzioniDiffusione", [](Pezzo &p) { return AzioniDelGruppo(p.dati, 3); }},
    {"TotaleOre", [](Pezzo &p) { return Conteggio(DatiGenerali(p.dati.secondario).ore); }},
    {"TotaleAllievi", [](Pezzo &p) { return Conteggio(DatiGenerali(p.dati.secondario).destinatari); }},
    {"NumeroCorsi", [](Pezzo &p) { return Conteggio(DatiGenerali(p.dati.secondario).corsi); }},
    {"TotGeneraleProgetto", [](Pezzo &p) { return TestoImporto(p.dati.secondario["TotaleGenerale"].number()); }},
    {"CostoMedioAllievo", [](Pezzo &p) { return CostoMedio(p.dati.secondario); }},
    {"TTDestin", [](Pezzo &p) { return CostoOraAllievo(p.dati.secondario); }},
};

} // namespace

QString TestoCalcolo(const QString &chiave, Pezzo &pezzo)
{
    // For a key outside the table value gives a null pointer, and the search goes on. A key that
    // the cost sheets do not know either prints the fixed text below.
    if (const auto calcolo = Calcoli.value(chiave))
        return calcolo(pezzo);
    return TestoCalcoloAzione(chiave, pezzo.azione).value_or("Calcolo da effettuare");
}

} // namespace velmora
