/*
 * Builds the eight pages on which an action's costs are typed in, one function for each page, out
 * of controls that VistaScheda hands out. A box is tied to its column of "SpeseSez3" by name, a
 * grid to its Griglia value and a total to a member of Totali. The column names must be among
 * those that the SchedaCosti constructor creates, because the arithmetic looks them up with at(),
 * which throws for an unknown key.
 */
#include "sections/section4/paginecosti.h"

#include "sections/form/layout.h"
#include "sections/section4/vistascheda.h"

namespace velmora {

using namespace form;
using enum Griglia;

namespace {

// The stretch takes the spare width and so pushes the item to the right edge.
Item ADestra(const Item &voce)
{
    return row({stretch(), voce});
}

/// A grid over the box of its total.
Item ConTotale(VistaScheda &v, Griglia griglia, const QString &totale)
{
    // The total comes from the grid's own description, so a grid cannot be paired with another
    // grid's figure.
    return column({v.Tabella(griglia), ADestra(v.Somma(totale, "Totale", DescrizioneDi(griglia).totale))});
}

Item Riquadro(VistaScheda &v, const QString &titolo, Griglia griglia, const QString &totale)
{
    return frame({}, titolo, {ConTotale(v, griglia, totale)});
}

/// A grid under a line with its caption and its total.
Item SottoRiquadro(VistaScheda &v, const QString &titolo, Griglia griglia, const QString &totale)
{
    // Suits grids that share a frame: the total sits beside the caption and takes no line of its
    // own below the grid.
    return column({row({caption(titolo), stretch(), v.Somma(totale, "Totale", DescrizioneDi(griglia).totale)}),
        v.Tabella(griglia)});
}

Items Destinatari(VistaScheda &v)
{
    // Covers group 4A except for the stages, which open the next page. The sum of the three
    // Residenzialità grids has no box here; it appears on the summary.
    return {
        v.Intestazione("Label2(0)"),
        heading("A -  Spese per i Destinatari dell'azione"),
        Riquadro(v, "Destinatari", Indennita, "Text2"),
        row({
            // As tall as its three boxes, not as the grids beside it.
            column({frame({}, "Assicurazione",
                {v.Casella("Text1(0)", "Assicurazione INAIL", "INAIL").above(),
                    v.Casella("Text1(1)", "Assicurazione in itinere", "AssItinere").above(),
                    v.Somma("Text3", "Totale", &Totali::assicurazioni).above()})}),
            frame({}, "Residenzialità",
                {SottoRiquadro(v, "Viaggi", ViaggiDestinatari, "Text4"),
                    SottoRiquadro(v, "Vitto", VittoDestinatari, "Text5"),
                    SottoRiquadro(v, "Alloggio", AlloggioDestinatari, "Text6")}),
        }),
    };
}

Item Selezione(VistaScheda &v)
{
    // The three entries make one total, but not always as a plain product: see CostoSelezione for
    // an entry with neither subjects nor hours.
    const Item riga = row({v.Casella("Text1(4)", "N° Soggetti", "SelezioneN").width(4),
        v.Casella("Text1(5)", "Ore", "SelezioneOre").width(4), v.Casella("Text1(6)", "Costo", "SelezioneImporto"),
        stretch(), v.Somma("Text23", "Totale", &Totali::selezione)});
    return frame({}, "Spese per la selezione", {riga});
}

Items Preparazione(VistaScheda &v)
{
    // The stages at the top still count in group 4A; 4B starts at the heading. The reimbursement
    // box is hidden, yet its column stays part of the sheet, and a value in it enters
    // Totali::stages.
    return {
        v.Intestazione("Label2(1)"),
        frame({}, "Spese per gli stages/work experiences",
            {
                SottoRiquadro(v, "Viaggi", ViaggiStage, "Text20"),
                SottoRiquadro(v, "Soggiorni", SoggiorniStage, "Text21"),
                v.Casella("Text31", "Rimborso all'Azienda o Struttura Ospitante", "RimborsoStageOspitante").hidden(),
            }),
        heading("4B Preparazione delle Attività (Altri Costi)"),
        Riquadro(v, "Spese per...", RisorsePreparazione, "Text9"),
        Selezione(v),
        frame({}, {},
            {ADestra(v.Casella("Text32", "Promozione, Sensibilizzazione, Informazione, Diffusione", "Pubblicita"))}),
        frame({}, "Spese per la Commissione esami finali",
            {v.Casella("Text1(26)", "Gettone di Presenza Componenti", "Gettone"),
                row({v.Casella("Text1(25)", "Spese di Trasferta", "Trasferta"), stretch(),
                    v.Somma("Text7", "Totale", &Totali::commissione)})}),
    };
}

Items Strumenti(VistaScheda &v)
{
    // The first grid has a caption inside its frame, so it is put together from ConTotale instead
    // of Riquadro. Group 4C runs on through the next three pages.
    return {
        v.Intestazione("Label2(3)"),
        heading("Sezione 4C  Strumenti per la realizzazione dell'azione, Spese generali e di Gestione"),
        frame({}, "Attrezzature (Software, Manutenzione, Collegamenti Telematici,...)",
            {caption("Elenco dettagliato"), ConTotale(v, Attrezzature, "Text16")}),
        Riquadro(v, "Servizi e Materiali in dotazione collettiva (Materiali e Documentazione a Disposizione)",
            DotazioneCollettiva, "Text17"),
    };
}

Items Materiali(VistaScheda &v)
{
    return {
        v.Intestazione("Label2(4)"),
        Riquadro(
            v, "Sez. 4C  Materiale in Dotazione individuale e indumenti da lavoro", DotazioneIndividuale, "Text19"),
        Riquadro(v, "Materiale di consumo e materie prime per esercitazioni", Consumo, "Text18"),
    };
}

Items SpeseGenerali(VistaScheda &v)
{
    // The second argument is the caption and the third the column, and they may differ:
    // "Condizionamento" is kept in "Riscaldamento". Changing a caption is harmless to the data,
    // changing a column is not.
    const Items sinistra = {
        v.Casella("Text1(12)", "Immobili", "Immobili"),
        v.Casella("Text1(13)", "Manutenzione", "Manutenzione"),
        v.Casella("Text1(14)", "Condizionamento", "Riscaldamento"),
        v.Casella("Text1(15)", "Energia Elettrica", "Energia"),
        v.Casella("Text1(16)", "Spese Telefoniche", "Telefono"),
        v.Casella("Text1(17)", "Spese Postali", "Posta"),
        v.Casella("Text1(18)", "Cancelleria Segreteria", "Cancelleria"),
    };
    // The column "Assicurazioni" is a general expense of group 4C. It has no part in
    // Totali::assicurazioni, which adds up the two insurance boxes of the first page.
    const Items destra = {
        v.Casella("Text1(19)", "Perizie Tecniche", "Perizie"),
        v.Casella("Text1(20)", "Assicurazione", "Assicurazioni"),
        v.Casella("Text1(21)", "Imposte, Tasse e Oneri", "Oneri"),
        v.Casella("Text1(22)", "Spese Notarili", "Notarili"),
        v.Casella("Text1(23)", "Fidejussioni", "Fidejussioni"),
        v.Casella("Text1(24)", "Spese costituzione ATS", "SpeseATS"),
    };
    // The left-hand column takes the spare width, so that the right-hand one ends where the list below it ends.
    return {
        v.Intestazione("Label2(5)"),
        frame({}, "Spese Generali",
            {row({column(sinistra).wide(), column(destra)}), ConTotale(v, AltreSpeseGenerali, "Text1(8)")}),
    };
}

Items Gestione(VistaScheda &v)
{
    // The three travel grids add up to missioniGestione, which joins the staff costs in gestione.
    // Neither sum has a box on this page.
    return {
        v.Intestazione("Label2(2)"),
        heading("Spese di Gestione"),
        Riquadro(v, "Personale non docente", PersonaleNonDocente, "Text15"),
        Riquadro(v, "Viaggi", ViaggiGestione, "Text12"),
        Riquadro(v, "Vitto", VittoGestione, "Text13"),
        Riquadro(v, "Pensione Completa", PensioneGestione, "Text14"),
    };
}

Items Risorse(VistaScheda &v)
{
    return {
        v.Intestazione("Label2(8)"),
        heading("4D Risorse Umane"),
        Riquadro(v, "Spese per...", RisorseUmane, "Text33"),
    };
}

Items Missioni(VistaScheda &v)
{
    // The grids look like those of Gestione but have their own Griglia values and feed
    // missioniRisorse, so their cost falls under 4D and not 4C.
    return {
        v.Intestazione("Label2(7)"),
        heading("Sez.4D   Spese di Viaggio / Missioni"),
        Riquadro(v, "Viaggi", ViaggiRisorse, "Text11"),
        Riquadro(v, "Vitto", VittoRisorse, "Text10"),
        Riquadro(v, "Pensione Completa", PensioneRisorse, "Text8"),
    };
}

} // namespace

std::vector<Items> PagineCosti(VistaScheda &vista)
{
    // The list is evaluated from left to right, so the controls are also made in page order. The
    // numbers in the Label2 names run 0, 1, 3, 4, 5, 2, 8, 7 here, so a page's place cannot be
    // told from them.
    return {Destinatari(vista), Preparazione(vista), Strumenti(vista), Materiali(vista), SpeseGenerali(vista),
        Gestione(vista), Risorse(vista), Missioni(vista)};
}

} // namespace velmora
