/*
 * Supplies the teaching modules' side of the editor: texts, tabs, hour totals and the equipment
 * grid. The list, the title, the buttons and the question about unsaved changes are handled by
 * Programma. Durata and Attrezzature each bind a load and a save function to the map of fields, so
 * totals and equipment follow the module being shown or stored. Pagina has to run before modules
 * are loaded, because those functions use the widgets that it creates.
 */
#include "sections/section3/moduli.h"

#include "platform/controls/events.h"
#include "platform/controls/grid.h"
#include "platform/system/error.h"
#include "sections/section3/attrezzature.h"
#include "sections/section3/voci.h"

namespace velmora {

using namespace form;

namespace {

// Counts the empty line at the end of the grid as well as the filled ones.
constexpr int RigheMassime = 1000;

// Replaces the text of the total with the sum. The total is itself a text box, so it can be an
// addend in a later call.
void Somma(const QList<TextBox *> &addendi, TextBox *totale)
{
    double somma = 0;
    for (const TextBox *addendo : addendi)
        somma += Numero(addendo);
    totale->setText(Value(somma).text());
}

} // namespace

// The initialisers must keep the order of the members in Modello. The two flags left out stay
// false, so a duplicate title does not close the tabs and titles are not trimmed when shown.
// Sorting by Titolo is what makes the advice in Pagina about a leading code useful.
Moduli::Moduli(Stato &stato)
    : m_stato(stato)
    , m_programma(stato,
          {
              .elenco = "List1",
              .tabella = "ProgrammaDidattico",
              .chiave = "IDModulo",
              .ordine = "Titolo",
              .dettagli = TabellaAttrezzature,
              .riquadro = {"Frame37", "3.24  Programma Didattico (Elencare i moduli)."},
              .titolo = {"Text5", "Titolo Modulo"},
              .aggiungi = {"Command6", "Aggiungi Modulo"},
              .elimina = {"Command5", "Elimina Modulo"},
              .registra = {"Command7", "Registra Modulo"},
              .barra = "Frame33",
              .corrente = "Label12",
              .schede = "TabStrip1",
              .aiuto = "Inserire il titolo del modulo e ripremere il tasto AGGIUNGI MODULO.",
              .doppione = "Nome Modulo già presente...",
              .conferma = "Sei sicuro di voler eliminare il modulo ",
              .modificato = "Il modulo è stato modificato. Vuoi registrare le modifiche?",
              .controllo = "Controllo modulo",
          })
{}

// Each tab needs at least one item, because Programma::Pagina takes the first one's widget to hide
// and show the tab's content.
Items Moduli::Pagina()
{
    FieldMap &c = m_programma.Campi();
    const QString obiettivi = "Obiettivi Didattici e Contenuti";
    const QString materiali = "Materiali Didattici";
    return m_programma.Pagina(
        {
            {"Durata Modulo", {Durata()}, "Durata del Modulo in ore"},
            {"Obiettivi...", {Voce(obiettivi, c.memo("Text1(55)", {}, "Obiettivi")).named("Frame31(2)")}, obiettivi},
            {"Docenti",
                {Voce("Docenti", c.memo("Text1(56)", {}, "Docenti"),
                    "Indicare i profili di riferimento, il rapporto contrattuale, il numero di ore di docenza o di "
                    "eventuale codocenza indicandone la motivazione")
                        .named("Frame31(3)")},
                "Profili Docenti"},
            {"Sedi", {Voce("Sedi", c.memo("Text1(57)", {}, "Locali")).named("Frame31(4)")}, "Sede o Sedi"},
            {"Attrezzature", {Voce("Attrezzature", Attrezzature()).named("Frame31(5)")}, "Attrezzature"},
            {materiali, {Voce(materiali, c.memo("Text1(58)", {}, "Materiali")).named("Frame31(6)")}, materiali},
        },
        note("Nel titolo modulo è consi_ gliabile inserire un codice modulo iniziale (Es. Corso A modulo primo"
             " sarà  \"A1 - Titolo Modulo\") in modo da utilizzare la funzione di ordinamento.")
            .named("Label10(3)"));
}

Item Moduli::Durata()
{
    FieldMap &c = m_programma.Campi();
    // Adds an empty slot to the group and lets as() fill it, so the box joins the right subtotal
    // as it is made. A change in any hour box recalculates all three totals, which therefore have
    // to exist before a text changes.
    const auto ore = [&](QList<TextBox *> &gruppo, const QString &nome, const QString &etichetta,
                         const QString &colonna, const Item &totale = {}) {
        const Item casella = c.number(nome, etichetta, colonna).as(gruppo.emplace_back());
        connect(gruppo.back(), &TextBox::textChanged, this, &Moduli::FaiTotaleOreComplessivo);
        return Items{casella, caption("N° Ore").wide(), totale};
    };
    // Recalculating on load is needed because textChanged stays silent when a box receives the
    // text it already has. The overall duration is a display without a column of its own, so it is
    // written to the record explicitly.
    c.bind({
        .load = [this](const Record &) { FaiTotaleOreComplessivo(); },
        .save = [this](Record &modulo) { modulo.set("DurataComplessiva", Numero(m_complessiva)); },
    });
    return frame("Frame31(1)", "Durata del Modulo in Ore",
        {table({
            ore(m_oreTeoria, "Text1(50)", "Teoria....", "Teoria"),
            ore(m_oreTeoria, "Text1(22)", "FAD....", "FAD", display("Text12", "Teoria e FAD").as(m_teoria)),
            ore(m_orePratica, "Text1(51)", "Stage....", "Stage"),
            ore(m_orePratica, "Text1(52)", "Visite Didattiche....", "Visite"),
            ore(m_orePratica, "Text1(53)", "Eserc.Didattiche....", "Esercitazioni"),
            ore(m_orePratica, "Text1(54)", "Projects Work....", "Project",
                display("Text10", "Pratica....").as(m_pratica)),
            {{}, {}, {}, display("Text6", "Durata Complessiva").as(m_complessiva)},
        })});
}

// The subtotals come first because the last sum reads their boxes. Theory 20 and FAD 10 give 30;
// practice of 40, 5, 15 and 10 gives 70; the total is 100. Were the last line run first, raising
// theory to 25 would still show 100 instead of 105.
void Moduli::FaiTotaleOreComplessivo()
{
    Somma(m_oreTeoria, m_teoria);
    Somma(m_orePratica, m_pratica);
    Somma({m_teoria, m_pratica}, m_complessiva);
}

Item Moduli::Attrezzature()
{
    const auto numero = [](const QString &testo) { return Value(NumeroDigitato(testo)).text(); };
    const auto colonnaNumero = [&](const QString &intestazione, int larghezza) {
        return GridColumn{intestazione, larghezza, Qt::AlignHCenter, GridColumn::Access::Editable, {}, numero};
    };
    m_attrezzature = new Grid("VSFlexGrid1",
        {{"Attrezzature", 4995}, colonnaNumero("Quantità", 840), colonnaNumero("Tempo", 660),
            {"Titolo di Acquisizione", 1560, Qt::AlignHCenter}});
    // Gives the user a line to type in before any equipment has been loaded.
    m_attrezzature->appendRow();
    // Passes grid edits on as edits of the fields, which Programma counts. Without it, a module
    // changed only in its equipment would be left without the question about saving.
    connect(m_attrezzature, &Grid::cellEdited, &m_programma.Campi(), &FieldMap::edited);
    on(m_attrezzature, &Grid::rowEntered, m_attrezzature, [this] { OffriRiga(); });

    const auto registra = [this](const Record &modulo) {
        // Closes the cell still being edited, so that its text is among the rows read next.
        m_attrezzature->finishEditing();
        RegistraAttrezzature(m_stato.Archivio(), modulo["IDModulo"].integer(), m_attrezzature->rows());
    };
    m_programma.Campi().bind({
        .load = [this](const Record &modulo) { CaricaAttrezzature(modulo["IDModulo"].integer()); },
        .save = registra,
    });
    return m_attrezzature;
}

void Moduli::CaricaAttrezzature(qint64 idModulo)
{
    m_attrezzature->setRows(LeggiAttrezzature(m_stato.Archivio(), idModulo));
    // With 999 stored rows the empty line makes 1000; with 1000 none is added.
    if (m_attrezzature->rowCount() < RigheMassime)
        m_attrezzature->appendRow();
}

/// Keeps an empty line under the one that the user works in.
void Moduli::OffriRiga()
{
    // With four rows, entering index 2 does nothing and entering index 3 adds a fifth.
    if (m_attrezzature->currentIndex().row() < m_attrezzature->rowCount() - 1)
        return;
    // Reached only from the last line, so a full grid can still be edited in its other lines
    // without this error.
    if (m_attrezzature->rowCount() >= RigheMassime)
        throw Error("Troppe Righe");
    m_attrezzature->appendRow();
}

} // namespace velmora
