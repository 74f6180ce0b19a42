/*
 * Sets up a Programma for the non-training actions and gives it the boxes that make up one action.
 * The constructor hands over the table, its key, the control names and the messages; Pagina binds
 * the boxes to columns and passes them on as tabs. Listing, loading and storing are left to the
 * Programma, to which the class's other methods simply forward.
 */
#include "sections/section3/azioninonformative.h"

#include "sections/section3/voci.h"

namespace velmora {

using namespace form;

// Designated initializers must follow the order in which the structure declares its members, so a
// new setting goes in at its declared place, not at the end.
AzioniNonFormative::AzioniNonFormative(Stato &stato)
    : m_programma(stato,
        {
            .elenco = "List2",
            .tabella = "ProgrammaAzione",
            .chiave = "IDAzione",
            .riquadro = {"Frame3", "3.28 Azioni non formative."},
            .titolo = {"Text9", "Titolo Azione"},
            .aggiungi = {"Command9", "Aggiungi Azione"},
            .elimina = {"Command10", "Elimina Azione"},
            .registra = {"Command8", "Registra Azione"},
            .barra = "Frame4",
            .corrente = "Label13",
            .schede = "TabStrip3",
            .aiuto = "Inserire il titolo dell'azione e ripremere il tasto AGGIUNGI AZIONE.",
            .doppione = "Nome Azione già presente...",
            .conferma = "Sei sicuro di voler eliminare l'azione ",
            .modificato = "L'azione è stata modificata. Vuoi registrare le modifiche?",
            .controllo = "Controllo azione",
            .chiudeSuDoppione = true,
            .rifilaTitolo = true,
        })
{}

Items AzioniNonFormative::Pagina()
{
    // Taken by reference, because the boxes have to be bound in the Programma's own map: bindings
    // made in a copy would be lost when Pagina returns.
    FieldMap &c = m_programma.Campi();
    // Hours, days and months are three independent columns; none is worked out from another here.
    const Item durata = frame("Frame46(1)", "Durata",
        {
            c.number("Text1(6)", "Durata in ore....", "DurataOre"),
            c.number("Text1(5)", "Durata in giorni....", "DurataGG"),
            c.number("Text1(4)", "Durata in mesi......", "DurataMesi"),
        });
    return m_programma.Pagina({
        {"Durata", {durata}, "Durata"},
        {"Obiettivi....",
            {Voce("Obiettivi, Modalità di realizzazione e Contenuti", c.memo("Text1(1)", {}, "Obiettivi"))
                    .named("Frame46(2)")},
            "Obiettivi e Contenuti"},
        {"Risorse",
            {Voce("Risorse umane", c.memo("Text1(3)", {}, "Risorse"),
                "Indicare i profili di riferimento, il rapporto contrattuale.")
                    .named("Frame46(3)")},
            "Risorse umane impiegate nell'azione"},
        {"Sedi", {Voce("Sedi", c.memo("Text1(31)", {}, "Localita")).named("Frame46(4)")}, "Sede o sedi"},
        {"Attrezzature", {Voce("Attrezzature", c.memo("Text1(2)", {}, "Attrezzature")).named("Frame46(5)")},
            "Attrezzature"},
    });
}

} // namespace velmora
