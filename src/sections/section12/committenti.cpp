/*
 * Lays out the page of commissioning companies and handles adding, choosing and deleting them. The
 * work on the archive is left to `m_aziende`: its list picks the company, and its one `FieldMap`
 * holds the fields of the upper frame and of the tabs, so they load and save together. `Pagina`
 * has to run before `Mostra`, because it creates the boxes and bindings that a load fills.
 */
#include "sections/section12/committenti.h"

#include "frame/ricerca.h"
#include "platform/controls/prompts.h"
#include "sections/form/layout.h"
#include "sections/section12/blocchi.h"
#include "sections/section12/triennio.h"

namespace velmora {

using namespace form;

// The values follow the order of `Description`: list control, table, key column, title column and
// message for a missing row. The rest keep their defaults, so the companies are listed as
// inserted, and with none shown the fields are emptied and locked.
Committenti::Committenti(Stato &stato)
    : m_aziende(stato, {"List3", "Committenti", "IdAzienda", "Denominazione", "L'Azienda Committente non esiste!"})
{}

Items Committenti::Pagina(Triennio &triennio)
{
    return {
        note("Tale parte va compilata nel caso in cui il proponente realizza su committenza attività formativa per "
             "personale dipendente da una o più aziende (riprodurre per ogni azienda coinvolta). Cliccare sulla "
             "denominazione azienda per visualizzare o modificare i dati.")
            .named("Label11"),
        Azienda(),
        Schede(triennio).tall(2),
    };
}

Item Committenti::Azienda()
{
    // It shows the name and takes a new company's, but never renames.
    m_denominazione = new TextBox("Text4(0)", 120);
    FieldMap &c = m_aziende.fields();
    // There is no `.save` here, so this binding writes nothing typed in the box back to the shown
    // company. Choosing a row replaces whatever was typed with that row's name.
    c.bind({
        .load = [this](const Record &riga) { m_denominazione->setText(riga["Denominazione"].text()); },
        .clear = [this] { m_denominazione->clear(); },
    });

    return frame("Frame11(1)", "2.7/A  Dati dell'azienda committente",
        {row({
            Item(m_aziende.list(), "Denominazioni"),
            column({
                       Item(m_denominazione, "Denominazione nuova azienda"),
                       row({
                           stretch(),
                           button("Command8", "Aggiungi Azienda", [this] { Aggiungi(); }),
                           button("Command3", "Elimina Azienda", [this] { m_aziende.remove(); }),
                       }),
                       c.text("Text4(1)", "Settore appartenenza", "SettoreAp", 120).as(m_settore),
                       row({
                           c.number("Text4(2)", "Anno costituzione", "AnnoCostituzione", 10),
                           c.text("Text4(3)", "Numero CCIAA", "IscCCIAA", 120),
                       }),
                       c.memo("Text4(4)", "Descrizione attività aziendale", "DescrizioneAttivitasvolte"),
                   })
                .wide(2),
        })});
}

// The blocks take runs of Text4 that must not overlap: 5 to 10 for finances, 11 to 25 for staff,
// 26 to 31 for trainees and 32 to 37 for contracts. The single boxes use 38 to 43, and the upper
// frame has 0 to 4.
Item Committenti::Schede(Triennio &triennio)
{
    FieldMap &c = m_aziende.fields();
    Item schede = tabs("SSTab1",
        {
            {"Dati Economici Finanziari",
                {frame("Frame11(2)", "Dati economici-finanziari",
                    {blocchi::DatiEconomici(c, triennio.Didascalie(126), 5)})}},
            {"Organico",
                {
                    frame("Frame11(3)", "Organico", {blocchi::OrganicoAziendale(c, triennio.Didascalie(123), 11)}),
                    frame({}, {},
                        {table({
                            {{}, columnHead("N.Persone")},
                            {c.number("Text4(43)", "Lavoratori in liste di mobilità", "LavMobilitaNum", 10)},
                            {c.number("Text4(41)", "Lavoratori con contratto di solidarietà", "LavContrattoNum", 10)},
                            {c.number("Text4(39)", "Lavoratori in CIG o CIGS", "LavCIGNum", 10)},
                        })}),
                }},
            {"C.F.L. anno Precedente",
                {frame({}, "Contratti di formazione e lavoro (anno precedente)",
                    {blocchi::ContrattiDiFormazione(c, 32, "Trasformati a tempo indeterminato")})}},
            {"Triennio Precedente",
                {frame("Frame11(4)", "Risultati conseguiti nel triennio precedente", Risultati(triennio))}},
            {"Relazione Sintetica",
                {frame({}, "Relazione sintetica", {c.memo("Text4(42)", {}, "RelazioneSintetica")})}},
        });
    // With no company shown, as after a deletion, the tabs are disabled as a whole. The upper
    // frame is not connected, so a company can still be added or chosen there.
    QObject::connect(&m_aziende, &RecordList::shown, schede.widget, &QWidget::setEnabled);
    return schede;
}

Items Committenti::Risultati(Triennio &triennio)
{
    FieldMap &c = m_aziende.fields();
    // One group serves both options below, so SI and NO answer for the same column.
    OptionGroup *coerente = c.yesNoOptions("OccRealCoerente");
    return {
        blocchi::Iscritti(c, triennio.Didascalie(129), "Text4", {"Iscritti inizio attività", {26, 27, 28}, 20},
            {"Idonei al termine attività", {29, 30, 31}, 20}),
        // In this table each of the two numbers is kept in the column named after the other.
        table({
            {c.number("Text4(38)", "Occupazione mantenuta (formazione sul lavoro)", "OccRealFormazione", 20)},
            {c.number("Text4(40)", "Occupazione realizzata a seguito dell'att.formativa", "OccMantenuta", 20)},
            {
                caption("L'occupazione realizzata è stata coerente con l'att.formativa svolta ?"),
                row({option(coerente, "Option2(0)", "SI"), option(coerente, "Option2(1)", "NO")}),
            },
        }),
    };
}

// `choose` saves the company on show before it loads the first, so edits are kept when the page
// comes back. The count is tested first because an empty list has no row 0.
void Committenti::Mostra()
{
    if (m_aziende.list()->count() > 0)
        m_aziende.choose(0);
}

void Committenti::Aggiungi()
{
    const QString nome = m_denominazione->text();
    // The box also shows the current company's name, so pressing the button without typing a new
    // one finds that name in the list and ends in the warning.
    if (nome.isEmpty() || TrovaInLista(m_aziende.list(), nome) >= 0) {
        prompts::warn(m_denominazione, "Inserisci una nuova denominazione azienda");
        m_denominazione->setFocus();
        return;
    }
    // `add` saves the company on show, inserts the new one and loads it, which puts the new name
    // back into the box. The box is therefore cleared afterwards; if `add` throws, the clearing is
    // skipped.
    m_aziende.add({{"Denominazione", nome.trimmed()}});
    m_denominazione->clear();
    m_settore->setFocus();
}

} // namespace velmora
