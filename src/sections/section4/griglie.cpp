/*
 * Describes the twenty cost grids in one static table, from which the grids on screen, the sheet
 * and the archive all take their columns. Three grids have fixed rows, whose cells are fields of
 * the action's "SpeseSez3" row. The other seventeen are open-ended and store their lines in six
 * tables, told apart by a type number where grids share a table. The functions above the table
 * build the column sets that several grids have in common.
 */
#include "sections/section4/griglie.h"

namespace velmora {

namespace {

using enum ColonnaCosti::Ruolo;
using Colonne = QList<ColonnaCosti>;

// Shared by two fixed grids and by RisorseUmane, which differ in the first column. The field names
// given here serve the open-ended grid; the fixed ones take theirs from RigaPersonale.
Colonne Personale(const ColonnaCosti &prima, const QString &internoEsterno)
{
    return {prima, {internoEsterno, InternoEsterno, "IntEst", {Interno, Esterno}}, {"N°Sogg.", Fattore, "NSogg"},
        {"N°ore/GG", Fattore, "OreGG"}, {"Costo", Prezzo, "Costo"}, {"Totale", Prodotto, "Totale"}};
}

// The fields follow the order of the columns in Personale, because loading and saving pair them by
// position. The root "Fad" gives "FadIE", "FadN", "FadOre" and "FadImporto"; the total has no
// field. In another order, hours would be stored as persons.
QStringList RigaPersonale(const QString &etichetta, const QString &radice)
{
    return {etichetta, radice + "IE", radice + "N", radice + "Ore", radice + "Importo"};
}

// The chosen text itself is stored, not its position in the list, so a reworded choice no longer
// matches the rows saved before.
ColonnaCosti Risorse()
{
    return {"RISORSE", Testo, "Risorsa",
        {"Docenti", "Codocenti", "Tutors", "Direttori ", "Coordinatori",
            "Docenti impegnati nell'area dell'emarg.soc. e sost.disabili", "", "Orientatori", "Consulenti",
            "Direttori di ricerca", "Esperti", "Ricercatori senior", "Ricercatori junior", "Rilevatori di dati",
            "Altro"}};
}

// The extra factors come between the title and the unit price: "Durata" gives Attrezzature six
// columns where the other three grids have five. `totale` changes the heading alone; the field is
// "Totale" in each case.
Colonne Beni(const QString &titolo, const Colonne &altriFattori, const QString &totale)
{
    return Colonne{{"Descrizione", Testo, "Descrizione"}, {"N°", Fattore, "NumeroUnita"},
               {titolo, Testo, "Titolo", {"Affitto", "Acquisto", "Altro"}}}
    + altriFattori + Colonne{{"Importo Unitario", Prezzo, "Costo"}, {totale, Prodotto, "Totale"}};
}

Colonne Materiali(const QString &totale = "Totale")
{
    return Beni("Titolo di Acquisizione", {}, totale);
}

// `volte` is just the heading. The count is stored in "NViaggi" even where it stands for meals or
// days, and the type number tells the grids apart.
Colonne Residenza(const QString &volte)
{
    return {{"Importo", Prezzo, "Importo"}, {"N° Destinatari", Fattore, "NAllievi"}, {volte, Fattore, "NViaggi"},
        {"Totale", Prodotto, "Totale"}};
}

// Like Residenza, but the persons go to "NPersone" instead of "NAllievi", so the two sets cannot
// be exchanged between tables.
Colonne Missione(const QString &volte, const QString &persone = "N° Persone")
{
    return {{"Importo Unitario", Prezzo, "Importo"}, {persone, Fattore, "NPersone"}, {volte, Fattore, "NViaggi"},
        {"Totale", Prodotto, "Totale"}};
}

} // namespace

// The table is built at the first call and lives until the program ends, so callers may keep
// references to its entries.
const std::array<DescrizioneGriglia, NumeroGriglie> &Griglie()
{
    using enum Griglia;
    using T = Totali;
    // An entry gives the grid, its control's name, its member of Totali and its columns, then
    // table and type, fixed rows, and presets for the first line. Types are stored with the lines:
    // VittoRisorse is type 4 of "SpeseViaggioDocenti", and another number would lose sight of its
    // saved rows. Field names such as "DiscoccupatiN" or "VaucherN" must stay as spelled, since
    // they are looked up in the action's row. Indennita has the price before the hours, so its
    // rows follow that order and not the one of RigaPersonale.
    static const std::array<DescrizioneGriglia, NumeroGriglie> griglie = {{
        {Indennita, "VSFlexGrid1", &T::indennita,
            {{"", Etichetta}, {"N° Dest.", FattoreIntero}, {"Costo", Prezzo}, {"N° Ore/Mesi", Fattore},
                {"Totale", Prodotto}},
            {}, {},
            {
                {"Indennità Disoccupati", "DiscoccupatiN", "DisoccupatiImporto", "DisoccupatiOre"},
                {"Retrib.Occupati", "OccupatiN", "OccupatiImporto", "OccupatiOre"},
                {"Sostegno al Reddito", "SostRedditoN", "SostRedditoImporto", "SostRedditoMesi"},
                {"Borsa di Formazione", "BorsaForN", "BorsaForImporto", "BorsaForMesi"},
                {"Incentivi all'occupaz.", "IncOccupazioneN", "IncOccupazioneImporto", "IncOccupazioneOre"},
                {"Voucher", "VaucherN", "VaucherImporto", "VaucherOre"},
            }},
        {RisorsePreparazione, "VSFlexGrid8", &T::risorsePreparazione, Personale({"RISORSE", Etichetta}, "Int/Est"), {},
            {},
            {
                RigaPersonale("Progettazione", "Progettazione"),
                RigaPersonale("Elaborazione dispense", "Dispense"),
                RigaPersonale("Preparazione materiale per la F.A.D.", "Fad"),
            },
            {"", Interno}},
        {PersonaleNonDocente, "VSFlexGrid4", &T::personaleNonDocente, Personale({"", Etichetta}, "Int/Est"), {}, {},
            {
                RigaPersonale("Amministrazione", "Amministrazione"),
                RigaPersonale("Segreteria", "Segreteria"),
                RigaPersonale("Personale Ausiliario", "Ausiliario"),
                RigaPersonale("Altro", "Altro"),
            },
            {"", Interno}},

        {Attrezzature, "VSFlexGrid9", &T::attrezzature,
            Beni("Tit.Acquis.", {{"Durata (ore)", Fattore, "Durata"}}, "Totale"), "AttrezzatureMateriale", 0},
        {DotazioneCollettiva, "VSFlexGrid10(1)", &T::dotazioneCollettiva, Materiali(), "AttrezzatureMateriale", 1},
        {DotazioneIndividuale, "VSFlexGrid10(2)", &T::dotazioneIndividuale, Materiali(), "AttrezzatureMateriale", 2},
        {Consumo, "VSFlexGrid10(3)", &T::consumo, Materiali(" Totale"), "AttrezzatureMateriale", 3},

        {AltreSpeseGenerali, "VSFlexGrid13(1)", &T::speseGenerali,
            {{"Altro", Testo, "Descrizione"}, {"Importo", Importo, "Costo"}}, "MaterialiServizi", 1},

        {ViaggiDestinatari, "VSFlexGrid2(0)", &T::viaggiDestinatari, Residenza("N° Viaggi"), "SpeseRaggiungimento", 0},
        {VittoDestinatari, "VSFlexGrid2(1)", &T::vittoDestinatari, Residenza("N° Pasti"), "SpeseRaggiungimento", 1},
        {AlloggioDestinatari, "VSFlexGrid2(2)", &T::alloggioDestinatari, Residenza("N° Giorni"), "SpeseRaggiungimento",
            2},

        {RisorseUmane, "VSFlexGrid6", &T::risorseUmane, Personale(Risorse(), "Int./Est."), "SpeseRisorse", {}, {},
            {"Docenti", Interno}},

        {ViaggiStage, "VSFlexGrid14(0)", &T::viaggiStage, Missione("Viaggi", "Persone"), "SpeseStages", 0},
        {SoggiorniStage, "VSFlexGrid14(1)", &T::soggiorniStage, Missione("Giorni", "Persone"), "SpeseStages", 1},

        {ViaggiGestione, "VSFlexGrid7(0)", &T::viaggiGestione, Missione("N° Viaggi"), "SpeseViaggioDocenti", 0},
        {VittoGestione, "VSFlexGrid7(1)", &T::vittoGestione, Missione("N° Pasti"), "SpeseViaggioDocenti", 1},
        {PensioneGestione, "VSFlexGrid7(2)", &T::pensioneGestione, Missione("N° Giorni"), "SpeseViaggioDocenti", 2},
        {PensioneRisorse, "VSFlexGrid7(3)", &T::pensioneRisorse, Missione("N° Giorni"), "SpeseViaggioDocenti", 3},
        {VittoRisorse, "VSFlexGrid7(4)", &T::vittoRisorse, Missione("N° Pasti"), "SpeseViaggioDocenti", 4},
        {ViaggiRisorse, "VSFlexGrid7(5)", &T::viaggiRisorse, Missione("N° Viaggi"), "SpeseViaggioDocenti", 5},
    }};
    return griglie;
}

// Finds the entry by its key, so the order of the table does not matter here. It relies on an
// entry for each value of Griglia: a new one must be added to the table as well.
const DescrizioneGriglia &DescrizioneDi(Griglia griglia)
{
    return *std::ranges::find(Griglie(), griglia, &DescrizioneGriglia::griglia);
}

} // namespace velmora
