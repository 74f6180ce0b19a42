/*
 * Does the arithmetic of a cost sheet whose only figures are texts. ValoreCella and ValoreCasella
 * decide what a text counts for, and both the display and the sums rely on them. CalcolaRiga
 * writes a line's cost into its last cell, and CalcolaTotali adds up those cells without looking
 * at the factors again, so a changed line has to be recalculated before the totals are.
 */
#include "sections/section4/schedacosti.h"

#include "frame/valori.h"
#include "platform/regional/numbers.h"
#include "platform/system/error.h"

#include <cmath>
#include <span>

namespace velmora {

namespace {

// A box's column must stand in one of these four lists, from which the constructor makes the keys
// of caselle. The first three lists are also the terms of a sum, so a name added there changes a
// total.
constexpr std::array Assicurazioni = {"INAIL", "AssItinere"};
constexpr std::array Commissione = {"Trasferta", "Gettone"};
constexpr std::array SpeseGenerali = {"Immobili", "Manutenzione", "Riscaldamento", "Energia", "Telefono", "Posta",
    "Cancelleria", "Perizie", "Assicurazioni", "Oneri", "Notarili", "Fidejussioni", "SpeseATS"};
// These have no sum in common; the calculations read each of them by name.
constexpr std::array AltreCaselle = {
    "RimborsoStageOspitante", "SelezioneN", "SelezioneOre", "SelezioneImporto", "Pubblicita"};
using Campi = std::span<const char *const>;

constexpr auto TroppoGrande = "L'importo è troppo grande per essere calcolato.";

double AlCentesimo(double importo)
{
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused along
    // with infinity and the limit itself.
    if (!(std::abs(importo) < ImportoMassimo))
        throw Error(TroppoGrande);
    return regional::roundTo(importo, 2);
}

// These two are shown to the cent sooner or later, which must not change a total.
bool MostrataAlCentesimo(const QString &campo)
{
    // With 3 subjects and 2 hours, a cost of 1.004 counts as 1.00 and gives 6.00; unrounded it
    // would give 6.02, which the shown cost does not explain.
    return campo == u"SelezioneImporto" || campo == u"Pubblicita";
}

double Numero(const QString &testo)
{
    // A text that is blank or not a number counts as 0.
    return regional::parseNumber(testo).value_or(0);
}

double Casella(const SchedaCosti &scheda, const QString &campo)
{
    return ValoreCasella(campo, scheda.caselle.at(campo));
}

double SommaCaselle(const SchedaCosti &scheda, Campi campi)
{
    double somma = 0;
    for (const char *campo : campi)
        somma += Casella(scheda, campo);
    return somma;
}

double CostoSelezione(const SchedaCosti &scheda)
{
    const double soggetti = Casella(scheda, "SelezioneN");
    const double ore = Casella(scheda, "SelezioneOre");
    const double costo = Casella(scheda, "SelezioneImporto");
    // With neither subjects nor hours the cost is a lump sum: 500 alone gives 500. Once either is
    // filled in, all three are multiplied: 3 subjects, 2 hours and 10 give 60, but 3 subjects
    // without hours give 0.
    const bool aCorpo = soggetti == 0 && ore == 0;
    return aCorpo ? costo : soggetti * ore * costo;
}

} // namespace

SchedaCosti::SchedaCosti()
{
    for (const Campi campi : {Campi(Assicurazioni), Campi(Commissione), Campi(SpeseGenerali), Campi(AltreCaselle)}) {
        for (const char *campo : campi)
            caselle[campo] = {};
    }
    for (const DescrizioneGriglia &griglia : Griglie()) {
        // Makes a line of empty cells, one for each column, and puts the label in the first.
        // Open-ended grids have no fixed lines and start empty.
        for (const QStringList &fissa : griglia.righeFisse)
            (*this)[griglia.griglia].emplace_back(griglia.colonne.size()).first() = fissa.first();
    }
}

bool StesseCifre(const SchedaCosti &una, const SchedaCosti &altra)
{
    // What was typed and what cannot be counted are left out, so typing the same figure again
    // leaves two sheets equal.
    return una.caselle == altra.caselle && una.righe == altra.righe;
}

double ValoreCella(const ColonnaCosti &colonna, const QString &testo)
{
    // A whole-number factor of 2.6 counts as 3, so at a price of 10 the line costs 30 and not 26.
    return colonna.ruolo == ColonnaCosti::FattoreIntero ? regional::roundToEven(Numero(testo)) : Numero(testo);
}

double ValoreCasella(const QString &campo, const QString &testo)
{
    return MostrataAlCentesimo(campo) ? AlCentesimo(Numero(testo)) : Numero(testo);
}

bool CasellaDiImporto(const QString &campo)
{
    return campo != u"SelezioneN" && campo != u"SelezioneOre";
}

QString CasellaMostrata(const QString &campo, const QString &testo)
{
    const double valore = ValoreCasella(campo, testo);
    return MostrataAlCentesimo(campo) ? TestoImporto(valore) : regional::plainNumber(valore);
}

QString CasellaCaricata(const QString &campo, double valore)
{
    // A value too large to count is left as it is, for the box to refuse once the user touches it.
    const bool alCentesimo = MostrataAlCentesimo(campo) && std::abs(valore) < ImportoMassimo;
    // Calls roundTo directly because AlCentesimo would throw and stop the loading.
    return regional::plainNumber(alCentesimo ? regional::roundTo(valore, 2) : valore);
}

QString CellaCaricata(const ColonnaCosti &colonna, double valore)
{
    return regional::plainNumber(colonna.ruolo == ColonnaCosti::FattoreIntero ? regional::roundToEven(valore) : valore);
}

QString CellaMostrata(const ColonnaCosti &colonna, const QString &testo)
{
    const bool importo = colonna.ruolo == ColonnaCosti::Prezzo || colonna.ruolo == ColonnaCosti::Importo;
    const Cifra cifra = importo ? Cifra::Importo : Cifra::Numero;
    // Called only for its check: ValoreCella alone would let an entry that is not a number pass as
    // 0.
    NumeroDigitato(testo, cifra);
    return regional::plainNumber(EntroIlMassimo(ValoreCella(colonna, testo), cifra));
}

void CalcolaRiga(const DescrizioneGriglia &griglia, QStringList &riga)
{
    // Starts at 1, the neutral value, which is also what a grid without factors would wrongly be
    // charged. A blank factor counts as 0 and makes the line cost 0. Rounding comes once, after
    // the last factor.
    double prodotto = 1;
    for (qsizetype i = 0; i < griglia.colonne.size(); ++i) {
        if (griglia.colonne[i].fattore())
            prodotto *= ValoreCella(griglia.colonne[i], riga.at(i));
    }
    riga.last() = TestoImporto(AlCentesimo(prodotto));
}

double TotaleRiga(const QStringList &riga)
{
    return Numero(riga.last());
}

Totali CalcolaTotali(const SchedaCosti &scheda)
{
    // Such a line shows no total, so its last cell would count as 0 and the sum would come out too
    // low without any sign of it.
    if (!scheda.incalcolabili.empty())
        throw Error(TroppoGrande);
    Totali t;
    t.speseGenerali = SommaCaselle(scheda, SpeseGenerali); // its grid adds to it
    for (const DescrizioneGriglia &griglia : Griglie()) {
        // A reference into t, to which the grid's sum is added, not assigned: with 100 in the
        // boxes of the general expenses and 50 in their grid, speseGenerali becomes 150.
        double &totale = t.*griglia.totale;
        totale = AlCentesimo(totale + SommaColonna(scheda[griglia.griglia], griglia.colonnaTotale()));
    }

    // From here on the order matters: grid totals first, then the sums within a group, then the
    // group.
    t.assicurazioni = AlCentesimo(SommaCaselle(scheda, Assicurazioni));
    t.residenzialita = AlCentesimo(t.viaggiDestinatari + t.vittoDestinatari + t.alloggioDestinatari);
    t.stages = AlCentesimo(t.viaggiStage + t.soggiorniStage + Casella(scheda, "RimborsoStageOspitante"));
    t.gruppo4A = AlCentesimo(t.indennita + t.assicurazioni + t.residenzialita + t.stages);

    // Already rounded and checked by ValoreCasella.
    t.promozione = Casella(scheda, "Pubblicita");
    t.selezione = AlCentesimo(CostoSelezione(scheda));
    t.commissione = AlCentesimo(SommaCaselle(scheda, Commissione));
    t.gruppo4B = AlCentesimo(t.risorsePreparazione + t.promozione + t.selezione + t.commissione);

    // missioniGestione must be ready before gestione, and gestione before gruppo4C.
    t.missioniGestione = AlCentesimo(t.viaggiGestione + t.vittoGestione + t.pensioneGestione);
    t.gestione = AlCentesimo(t.missioniGestione + t.personaleNonDocente);
    t.gruppo4C = AlCentesimo(
        t.attrezzature + t.dotazioneCollettiva + t.dotazioneIndividuale + t.consumo + t.speseGenerali + t.gestione);

    t.missioniRisorse = AlCentesimo(t.viaggiRisorse + t.vittoRisorse + t.pensioneRisorse);
    t.gruppo4D = AlCentesimo(t.risorseUmane + t.missioniRisorse);

    // Adds the rounded group totals, so the figure equals the sum of the four that the summary
    // shows.
    t.azione = AlCentesimo(t.gruppo4A + t.gruppo4B + t.gruppo4C + t.gruppo4D);
    return t;
}

QString NonSiCalcola(const QString &descrizioneAzione)
{
    return "Azione: " + descrizioneAzione + '\n' + TroppoGrande;
}

} // namespace velmora
