/*
 * Builds the one page of section 1 and ties its boxes to two records of the project through two
 * field maps, m_principale and m_secondario. The constructor creates the controls first and
 * connects their signals afterwards; from then on a change of cost or co-financing recalculates
 * the funding grid, and a change of intervention or operator shows or hides dependent controls.
 * Loading and activating both refill the page from the database, and RegistraTutto writes both
 * maps back. The grid, the two lists and the hidden figures of section 3 are display only and are
 * not saved.
 */
#include "sections/section12/sezione1form.h"

#include "frame/finestre.h"
#include "frame/progetti.h"
#include "platform/controls/combobox.h"
#include "platform/controls/grid.h"
#include "platform/controls/listbox.h"
#include "platform/controls/workspace.h"
#include "platform/regional/numbers.h"
#include "sections/form/layout.h"
#include "sections/section12/destinatari.h"
#include "sections/section12/ripartizione.h"
#include "sections/section12/tipointervento.h"

#include <QComboBox>

namespace velmora {

using namespace form;

namespace {

// The values are compared with the button ids of m_operatore, so they must keep the order of its
// flags: OperatoreDP first, OperatoreDPrivato second.
enum Operatore { Pubblico, Privato };

constexpr auto CifreELettere = FieldMap::Code::Alphanumeric;

} // namespace

Sezione1Form::Sezione1Form(Stato &stato, Workspace &workspace)
    : SectionWindow(stato, workspace, "Sezione 1")
{
    // The page must be built before the connections below, because building it is what fills
    // m_costoProgetto, m_cofinanziamento and the other control pointers.
    m_pages->add({title("SEZIONE 1").named("Label2"), SoggettoProponente(), CostoDelProgetto()});
    m_pages->turnTo(0);

    // idToggled reports the button that goes off as well as the one that comes on, so one change
    // of choice can run a slot twice. The slots therefore take no argument and read the group's
    // current state.
    connect(m_intervento, &QButtonGroup::idToggled, this, &Sezione1Form::CambiaIntervento);
    connect(m_operatore, &QButtonGroup::idToggled, this, &Sezione1Form::AdeguaCampi);
    connect(m_costoProgetto, &TextBox::textChanged, this, &Sezione1Form::CalcolaGrid1);
    connect(m_cofinanziamento, &TextBox::textChanged, this, &Sezione1Form::CalcolaGrid1);
    // Gives the grid its row at once; the signals above come only when a text changes.
    CalcolaGrid1();
}

Item Sezione1Form::SoggettoProponente()
{
    FieldMap &p = m_principale;
    // The panel with these two options starts hidden, in step with an operator not yet chosen;
    // AdeguaCampi shows it for a private one.
    OptionGroup *lucro = p.flaggedOptions({"FiniLucro", "NofiniLucro"});
    return frame("Frame0", "1.1 Soggetto Proponente/Capofila ATS",
        {
            panel("Frame2",
                {
                    p.text("Text1(0)", "Intervento Oggetto dell'iniziativa", "oggetto", 100),
                    row({
                        column({p.text("Text1(1)", "Codice ENTE", "CodiceEnte", 20), Priorita()}),
                        frame("Frame3", "Intervento per...",
                            {
                                row({option(m_intervento, "Option1(0)", "Disoccupati"),
                                    option(m_intervento, "Option1(1)", "Conto di Soggetti Terzi"),
                                    option(m_intervento, "Option1(2)", "Occupati")}),
                            })
                            .wide(2),
                    }),
                }),
            panel("Frame5",
                {
                    row({caption("Operatore di Diritto..."), option(m_operatore, "Option4(0)", "Pubblico"),
                        option(m_operatore, "Option4(1)", "Privato"), stretch(),
                        panel("Frame7",
                            {row({option(lucro, "Option5(0)", "con fini di lucro"),
                                option(lucro, "Option5(1)", "senza fini di lucro")})})
                            .wide(8)
                            .hidden()
                            .as(m_finiDiLucro)}),
                    p.text("Text1(3)", "Denominazione / Ragione Sociale", "RagioneSociale", 120),
                    p.text("Text1(4)", "Natura Giuridica", "Natura", 120),
                    row({p.code("Text1(5)", "Partita IVA", "PIVA", 16, CifreELettere),
                        p.code("Text1(6)", "Codice Fiscale", "CF", 16, CifreELettere)}),
                    row({p.text("Text1(7)", "Indirizzo", "Indirizzo", 120),
                        p.code("Text1(8)", "C.A.P.", "Cap", 10, FieldMap::Code::Digits)}),
                    row({p.text("Text1(9)", "Comune", "Comune", 120),
                        p.text("Text1(10)", "Provincia", "Provincia", 4)}),
                    row({p.code("Text1(11)", "Telefono/Fax", "Telefono", 20, FieldMap::Code::Telephone),
                        p.text("Text1(12)", "E-Mail", "Email", 120).wide(2)}),
                    row({p.text("Text1(13)", "Asse", "Asse", 20), p.text("Text1(14)", "Misura", "Misura", 20)}),
                }),
        });
}

Item Sezione1Form::Priorita()
{
    auto *priorita = new ComboBox;
    priorita->setObjectName("Combo4");
    auto *numero = new TextBox;
    // The box shows what was typed in the form that typedNumber makes of it, and the converter
    // given to choice() below uses the same call, so the number shown and the number stored agree.
    numero->setShownForm(
        [=](const QString &testo) { return Value(typedNumber(priorita, "Priorità", testo, Typed::Number)).text(); });
    priorita->setLineEdit(numero);
    // The list offers 0 to 9, but the line edit also takes other entries; without NoInsert,
    // pressing Enter on one would add it to the list.
    priorita->setInsertPolicy(QComboBox::NoInsert);
    for (int valore = 0; valore <= 9; ++valore)
        priorita->addItem(QString::number(valore));

    return m_principale
        .choice(priorita, "Priorità", "Priorita",
            [priorita](const QString &testo) { return typedNumber(priorita, "Priorità", testo, Typed::Number); })
        .width(7);
}

Item Sezione1Form::CostoDelProgetto()
{
    // Both options stay hidden, yet they remain bound to UsufruitoZAL through m_principale.
    OptionGroup *usufruito = m_principale.yesNoOptions("UsufruitoZAL");
    return frame("Frame6", "1.2 Costo del Progetto",
        {
            row({m_secondario.amount("Text1(17)", "Costo Complessivo del Progetto", "CostoProgetto", 50)
                     .as(m_costoProgetto),
                m_principale.amount("Text1(2)", "di cui Cofinanziamento terzi", "Cofinanziamento", 50)
                    .labelNamed("Label1(4)")
                    .as(m_cofinanziamento)}),
            option(usufruito, "Option3(0)", "Formazione sul Lavoro Occupati").hidden(),
            option(usufruito, "Option3(1)", "Interventi per disoccupati").hidden(),
            TestataGrid1(),
            Riepilogo(),
        });
}

Item Sezione1Form::TestataGrid1()
{
    constexpr auto soloLettura = GridColumn::Access::ReadOnly;
    // Paired by index with QuotePubbliche, so the order must match: the second heading becomes
    // "Quota Z.A.L. 70%". With the percentage column in front the grid has five columns, and
    // CalcolaGrid1 must supply its cells in this same order.
    constexpr std::array voci = {"Fin.Pubblico ", "Quota Z.A.L. ", "Quota F.D.R. ", "Quota Regione "};
    QList<GridColumn> colonne = {{"% Cofinanziamento", 1825, Qt::AlignRight, soloLettura}};
    for (size_t i = 0; i < voci.size(); ++i)
        // The public funding is the cost less the co-financing, which may be negative: twice the largest amount.
        colonne << GridColumn{voci[i] + QString::number(QuotePubbliche[i]) + '%', 1790, Qt::AlignRight, soloLettura, {},
            {}, TestoImporto(-2 * (ImportoMassimo - 0.01))};

    m_ripartizione = new Grid("MSFlexGrid1", colonne);
    m_ripartizione->setBoldHeader();
    // The grid is read-only, so it is kept out of the tab order.
    m_ripartizione->setFocusPolicy(Qt::NoFocus);
    // Its one row never outgrows it, so it keeps no room for a scroll bar.
    m_ripartizione->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return Item(m_ripartizione).lines(1).tall(0);
}

Item Sezione1Form::Riepilogo()
{
    return frame("Frame4", "Riepilogo Dati Progetto",
        {
            // The site, an address, takes a line of its own beside the figures' room for the largest amount.
            row({m_principale.number("Text1(18)", "Durata progetto in mesi", "ProgettoMesi").width(4),
                m_secondario.amount("Text1(15)", "Costo Ora Allievo", "CostoOraAllievo")}),
            m_principale.text("Text4", "Sede Svolgimento", "SedeSvolgimento"),
            row({Item(new ListBox("List1"), "Settori Intervento").lines(2).as(m_settori),
                Item(new ListBox("List2"), "Destinatari Intervento").lines(2).as(m_destinatari)}),
            DatoDellaSezione3("Text1(19)", "OrePratica"),
            DatoDellaSezione3("Text1(20)", "Allievi"),
            DatoDellaSezione3("Text1(21)", "Allieve"),
        });
}

/// Loaded but never saved: section 3 may have stored a newer value meanwhile.
Item Sezione1Form::DatoDellaSezione3(const QString &nome, const QString &colonna)
{
    TextBox *casella = nullptr;
    Item dato = display(nome).hidden().as(casella);
    // The lambda copies the pointer, so it can only be made after as() has filled casella. Binding
    // a load function and no save function is what keeps the value out of RegistraTutto.
    m_secondario.bind({.load = [=](const Record &riga) { casella->setText(Value(riga[colonna].number()).text()); }});
    return dato;
}

void Sezione1Form::RiempiCampi()
{
    // If no project can be positioned, the boxes keep what they hold. Otherwise loading sets the
    // boxes and options, whose signals then bring the grid and the visible controls up to date.
    if (m_stato.PosizionaProgetto()) {
        m_principale.load(m_stato.TabPrincipale);
        m_secondario.load(m_stato.TabSecondario);
    }
    RiempeDestinatariIntervento();
}

void Sezione1Form::RiempeDestinatariIntervento()
{
    const ScelteIntervento scelte = LeggiScelteIntervento(m_stato.Archivio(), m_stato.IdProgetto);
    // Clearing first matters because this runs at every activation; the captions would otherwise
    // pile up.
    m_settori->clear();
    m_settori->addItems(scelte.settori);
    m_destinatari->clear();
    m_destinatari->addItems(scelte.destinatari);
}

void Sezione1Form::RegistraTutto()
{
    // Both records are changed within one call, and the time of the last change is set along with
    // them.
    m_stato.ModificaProgetto([this](Record &principale, Record &secondario) {
        m_principale.save(principale);
        m_secondario.save(secondario);
        principale.set("UltimaModifica", Adesso());
    });
}

// Neither arrow needs to save: leaving the window does.
void Sezione1Form::Indietro()
{
    m_workspace.open(finestre::Introduzione);
}

void Sezione1Form::Avanti()
{
    m_workspace.open(finestre::Sezione2);
}

void Sezione1Form::CambiaIntervento()
{
    // The shared state must learn the new kind here, because Sezione2Form takes its sequence of
    // pages from that state.
    ImpostaTipoIntervento(m_stato, m_intervento->checkedId());
    // A hidden co-financing box still counts in CalcolaGrid1, so its amount is set to zero, which
    // also recalculates the grid through textChanged. While m_principale is filling its controls
    // the box is left alone, or loading a project could replace the stored amount.
    if (SenzaCofinanziamento() && !m_principale.isFilling())
        m_cofinanziamento->setText("0");
    AdeguaCampi();
}

void Sezione1Form::AdeguaCampi()
{
    // checkedId() is -1 while nothing is chosen, so the profit options stay hidden until the
    // operator is known to be private.
    m_finiDiLucro->setVisible(m_operatore->checkedId() == Privato);
    m_cofinanziamento->setVisible(!SenzaCofinanziamento());
}

bool Sezione1Form::SenzaCofinanziamento() const
{
    // Adding the button id to Disoccupati gives the kind of intervention, which relies on the
    // kinds being numbered in the order of the buttons. The third button gives Disoccupati + 2, to
    // be compared with Occupati; with none checked the sum falls one below Disoccupati and the
    // answer is false.
    return Disoccupati + m_intervento->checkedId() == Occupati && m_operatore->checkedId() == Pubblico;
}

void Sezione1Form::CalcolaGrid1()
{
    // Reads the texts as they stand, so the grid follows each keystroke. For a cost of 2000 and a
    // co-financing of 500 the cells are 25 per cent, then 1500, 1050, 315 and 135.
    const Ripartizione fondi =
        Ripartisci(Value(m_costoProgetto->text()).number(), Value(m_cofinanziamento->text()).number());
    QStringList riga = {TestoImporto(fondi.percentualeCofinanziamento)};
    for (const double importo : fondi.importi)
        riga << regional::formatNumber(importo, "#,###.##");
    m_ripartizione->setRows({riga});
}

} // namespace velmora
