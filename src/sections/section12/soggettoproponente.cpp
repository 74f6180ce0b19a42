/*
 * Builds four of the pages of section 2, plus a tick box for the consortium page, and binds their
 * controls to the project's two records through m_principale and m_secondario. The page methods
 * must run before RiempeCampi, RegistraCampi or AdeguaRisultati, since they create the bindings
 * and set the widget pointers. The years on the experience and results pages come from the shared
 * m_triennio, which follows the year chosen in SceltaAnno. AdeguaRisultati then fits the results
 * page to the kind of intervention.
 */
#include "sections/section12/soggettoproponente.h"

#include "platform/controls/combobox.h"
#include "sections/form/layout.h"
#include "sections/form/naming.h"
#include "sections/section12/blocchi.h"
#include "sections/section12/tipointervento.h"
#include "sections/section12/triennio.h"

#include <QComboBox>

namespace velmora {

using namespace form;

namespace {

constexpr auto SoloSeVero = FieldMap::Ticked::WhenTrue;

} // namespace

SoggettoProponente::SoggettoProponente(Stato &stato, Triennio &triennio)
    : m_stato(stato)
    , m_triennio(triennio)
{}

Items SoggettoProponente::PaginaEstremi(const Item &organismi)
{
    FieldMap &p = m_principale;
    // The numbers are the indexes in the boxes' object names, as in "Text1(1)". They must not
    // clash with those of the member bodies, whose frame stands on this same page and uses 118 to
    // 135.
    const Items anagrafica = blocchi::Anagrafica(p, p.text("Text1(0)", "Denominazione", "Denominazione", 120),
        {
            .sedeLegale = {1, 2, 3, 4, 5, 6},
            .sedeRegionale = {7, 8, 9, 10, 11, 12},
            .rappresentante = {13, 14, 15, 16, 17, 18},
            .limiteCap = 5,
            .limiteLuoghi = 120,
            .limiteRappresentante = 50,
        });
    // The bank details belong to the second record, unlike the rest of this page. Their items are
    // placed by index below, where item 5 opens the second row.
    const Items banca = blocchi::CoordinateBancarie(m_secondario, 19, 10, 20);
    Items riferimenti = blocchi::RiferimentiIstituzionali(p, {25, 26, 27, 28, 29}, 4, 20);

    // Both pointers are filled by as() while the page list is being built, so the connections have
    // to follow it.
    QCheckBox *ats = nullptr;
    QWidget *estremi = nullptr;
    Items pagina = {
        // The choice stands beside the heading, which wraps beside the title: the page has no height to spare.
        row({
            title("SEZIONE 2/A").named("Label2(0)"),
            heading("Soggetto proponente intervento per disoccupati o per conto di soggetti terzi.").named("Label3(0)"),
            p.check("Check4", "Il soggetto proponente costituisce una ATS", "ATS").as(ats),
        }),
        frame("Frame3(0)", "2.1/A  Estremi del soggetto proponente il progetto.", anagrafica).as(estremi),
        Item(organismi).hidden(),
        // The options stand one under the other beside the bank, under a caption that wraps: the page has no height
        // to spare.
        row({
            frame("Frame1(0)", "2.2/A  Coordinate Bancarie per l'accreditamento del Contributo.",
                {row({banca[0], banca[1]}), row({banca[5], banca[2], banca[3]}), banca[4]}),
            frameOfLongCaption("Frame4(0)", {"2.3/A  Ambito territoriale."}, blocchi::AmbitoTerritoriale(p, 0)).wide(0),
        }),
        frame("Frame5(0)", "2.4/A  Caratteristiche Giuridico Organizzative - Riferimenti Istituzionali.",
            {row({riferimenti[0], riferimenti[1]}), row({riferimenti[2], riferimenti[3]}), riferimenti[4].lines(1)}),
    };
    // The applicant's own details and the member bodies take turns in one place. toggled comes
    // only on a change, so the page must start in the state of an unticked box: details visible,
    // member bodies hidden. Loading a project with the box ticked then swaps them.
    QObject::connect(ats, &QCheckBox::toggled, estremi, &QWidget::setHidden);
    QObject::connect(ats, &QCheckBox::toggled, organismi.widget, &QWidget::setVisible);
    return pagina;
}

// The four ticks for the premises share the column SedeoSedi at positions 0 to 3, so renumbering
// them would change the meaning of stored data.
Items SoggettoProponente::PaginaOrganico()
{
    FieldMap &p = m_principale;
    // Makes one table row: a name, a head count and a contract type. The column suffix is passed
    // in because rows do not follow it: "Docenti" uses Text1(32) for nUnita3 and Text1(38) for
    // rapporto3, while the last row has suffix 5 and comes after 6 and 7. In that row the name is
    // itself a text box, stored in Altro5.
    const auto ruolo = [this](const Item &nome, int unita, int rapporto, const QString &numero) -> Items {
        return {nome, m_secondario.number(indexed("Text1", unita), {}, "nUnita" + numero, 5),
            m_secondario.text(indexed("Text1", rapporto), {}, "rapporto" + numero, 120).wide(2)};
    };

    QCheckBox *faFormazione = nullptr;
    QWidget *altreAttivita = nullptr;
    Items pagina = {
        frame("Frame6", "2.4/A  Caratteristiche Giuridico Organizzative del Soggetto Proponente - Organico.",
            {table({
                {{}, columnHead("N° Unità"), columnHead("Rapporto Contrattuale")},
                ruolo(caption("Personale Amministrativo"), 30, 36, "1"),
                ruolo(caption("Coordinatori"), 31, 37, "2"),
                ruolo(caption("Docenti"), 32, 38, "3"),
                ruolo(caption("Consulenti Esterni"), 33, 39, "4"),
                ruolo(caption("Valutatori"), 148, 147, "6"),
                ruolo(caption("Progettisti"), 150, 149, "7"),
                ruolo(m_secondario.text("Text1(34)", {}, "Altro5", 120), 35, 40, "5"),
            })}),
        frame("Frame7", "Sede o Sedi a Disposizione.",
            {row({
                p.checkBit("Check1(0)", "di proprietà", "SedeoSedi", 0),
                p.checkBit("Check1(1)", "in affitto stabilmente", "SedeoSedi", 1),
                p.checkBit("Check1(2)", "in affitto in occasione dell'att.formativa", "SedeoSedi", 2),
                p.checkBit("Check1(3)", "non ancora individuate", "SedeoSedi", 3),
            })}),
        frame("Frame8", "Indirizzo Sede svolgimento ed attrezzature utilizzate ",
            {
                note("Indicare l'indirizzo della sede/i e le attrezzature da utilizzare nel progetto per le quali non "
                     "si richiede finanziamento."),
                p.memo("Text1(41)", {}, "Attrezzatureadispo"),
            }),
        frame("Frame9", "2.5/A  Dati storici del Soggetto Proponente.",
            {
                p.check("Check2", "L'Organismo svolge prevalentemente attività di Formazione", "Attivitaformazione",
                     SoloSeVero)
                    .as(faFormazione),
                p.memo("Text1(42)", "Principali Attività dell'Organismo", "PrincipaliAttivita")
                    .labelNamed("Label1(45)")
                    .as(altreAttivita),
            }),
    };
    // The other activities are asked for only while training is not the main one, so ticking the
    // box hides them.
    QObject::connect(faFormazione, &QCheckBox::toggled, altreAttivita, &QWidget::setHidden);
    return pagina;
}

Items SoggettoProponente::PaginaEsperienze()
{
    // Only the first frame carries the year chooser; the other two show the years at positions 1
    // and 2 of m_triennio. The box numbers run upwards in the first frame and downwards in the
    // others, so each frame passes its own list: place 0 is Text1(43), Text1(66) and Text1(78) in
    // turn.
    return {
        frame("Frame10(0)", "Esperienze possedute nel campo della Formazione",
            CorsiDellAnno(1, SceltaAnno(), {{43, 44, 45, 46, 47, 48, 49, 50}, {54, 51, 52, 53}, 10, 20, 20})),
        frame("Frame10(1)", {},
            CorsiDellAnno(
                2, m_triennio.Casella("Text2(0)", 1), {{66, 65, 64, 63, 62, 61, 60, 59}, {55, 58, 57, 56}, 10, 0, 20})),
        frame("Frame10(2)", {},
            CorsiDellAnno(
                3, m_triennio.Casella("Text2(1)", 2), {{78, 77, 76, 75, 74, 73, 72, 71}, {67, 70, 69, 68}, 0, 0, 0})),
    };
}

Item SoggettoProponente::SceltaAnno()
{
    auto *anni = new ComboBox;
    anni->setObjectName("Combo1");
    for (int anno = 1998; anno <= 2006; ++anno)
        anni->addItem(QString::number(anno));
    // Adding the first item to an empty combo box makes it current. Without this reset a project
    // with no year would seem to have 1998.
    anni->setCurrentIndex(-1);
    sayWhenEmpty(anni, Triennio::Posto(0));
    // Connected after the reset, so building the list does not reach m_triennio, while a later
    // choice or a loaded year does.
    QObject::connect(
        anni, &QComboBox::currentTextChanged, anni, [this](const QString &anno) { m_triennio.Mostra(anno); });

    return m_principale.choice(anni, "Anno", "ComboAnno", [](const QString &anno) { return anno; });
}

Items SoggettoProponente::CorsiDellAnno(int anno, const Item &testa, const Corsi &corsi)
{
    // Column names join the entry and the year's number: "PubbliciNum" in year 1 gives
    // CorsiPubbliciNumA1, and the first project of year 2 gives CorsiZALProg1A2.
    const auto colonna = [anno](const QString &voce) { return QString("Corsi%1A%2").arg(voce).arg(anno); };
    // posto is an index into corsi.numeri, not a box number: in year 1, place 2 is Text1(45). The
    // table below uses places 0 to 7 once each, so the list needs eight entries in the order of
    // the rows.
    const auto numero = [&](int posto, const char *voce, int limite, int larghezza) {
        return m_principale.number(indexed("Text1", corsi.numeri[posto]), {}, colonna(voce), limite).width(larghezza);
    };
    const auto interventi = [&](int posto, const char *voce) { return numero(posto, voce, 10, 10); };
    const auto ore = [&](int posto, const char *voce) { return numero(posto, voce, corsi.limiteOre, 18); };
    const auto importo = [&](int posto, const char *voce) { return numero(posto, voce, corsi.limiteImporti, 21); };
    const Item zal = caption("- Corsi realizzati con Finanziamento Z.A.L.");
    Label *etichetta = nullptr;
    int misura = 0;
    // The call for place 0 must come first, because it sets misura and etichetta for the other
    // three. The braces of row() below ensure this, as C++ evaluates a braced list from left to
    // right.
    const auto progetto = [&](int posto, const QString &didascalia = {}) {
        Item voce = m_principale
                        .text(indexed("Text1", corsi.progetti[posto]), didascalia,
                            colonna(QString("ZALProg%1").arg(posto + 1)), posto == 3 ? corsi.limiteUltimoProgetto : 20)
                        .wide(1);
        // Four boxes under one label, in each year's frame. They share the room alike whatever their limits, up to
        // the width of the first, so that the three frames' boxes stand in the same columns.
        if (posto == 0)
            misura = voce.widget->sizeHint().width();
        voce.widget->setMaximumWidth(misura);
        // Only the first box is given a caption; the later ones leave etichetta as it is and are
        // named after that same label, told apart by the numbers 1 to 4.
        if (voce.label)
            etichetta = voce.label;
        nameAfter(voce.widget, {testa.widget, zal.widget, etichetta}, QString::number(posto + 1));
        return voce;
    };

    return {
        table({
            {column({testa}), columnHead("N° Interventi"), columnHead("Durata complessiva in ore"),
                columnHead("Ammontare del Finanziamento")},
            {question("- Corsi liberi autorizzati dall'Orvalia"), interventi(0, "ALNum"), ore(1, "ALOre")},
            {question("- Corsi realizzati con finanziamento o CoFinanziamento Pubblico"), interventi(2, "PubbliciNum"),
                ore(3, "PubbliciOre"), importo(4, "PubbliciFin")},
            {question("- Corsi realizzati su Commissione di Soggetti Privati"), interventi(5, "PrivatiNum"),
                ore(6, "PrivatiOre"), importo(7, "PrivatiFin")},
        }),
        row({zal, progetto(0, "N° Progetto"), progetto(1), progetto(2), progetto(3)}),
    };
}

// The group on maintained employment and the report frame are kept in members because
// AdeguaRisultati shows one or the other.
Items SoggettoProponente::PaginaRisultati()
{
    FieldMap &p = m_principale;
    return {
        frame("Frame11(0)", "2.6/A  Risultati conseguiti dalle attività effettuate nel triennio precedente.",
            {
                heading("Iscritti "),
                blocchi::Iscritti(p, m_triennio.Caselle({0, 1, 2}), "Text1", {"Inizio attività", {80, 83, 86}, 10},
                    {"Fine attività", {81, 84, 87}, 20}),
                row({question("Occupazione realizzata a seguito dell'attività (formazione al lavoro)"),
                    p.number("Text1(79)", "N°", "OccRealFormazione", 20)}),
                p.check("Check3(0)", "Occupazione realizzata coerente con l'attività svolta", "OccRealCoerente",
                    SoloSeVero),
                panel({},
                    {
                        row({question("Occupazione mantenuta (formazione sul lavoro)").named("Label1(114)"),
                            p.number("Text1(82)", "N°", "OccMantenuta", 20).labelNamed("Label1(115)")}),
                        p.check("Check3(1)", "Occupazione mantenuta coerente con l'attività formativa svolta",
                            "OccMantCoerente", SoloSeVero),
                    })
                    .as(m_occupazioneMantenuta),
            }),
        frame("Frame12(0)", "2.7/A  Relazione sintetica sui risultati conseguiti",
            {
                note("Valutazione d'efficacia e d'efficenza, occupazione realizzata."),
                p.memo("Text1(85)", {}, "RelazioneSintetica"),
            })
            .as(m_relazione),
    };
}

Item SoggettoProponente::PiuAziende()
{
    // Made here so that the tick is loaded and saved with m_principale, although Sezione2Form
    // places it on the consortium page. The answer is stored in finilucro1, whatever that name
    // suggests.
    return m_principale.check("Check5", "presenza di più aziende", "finilucro1");
}

void SoggettoProponente::AdeguaRisultati()
{
    // The two conditions are opposites, so exactly one of the two parts is set visible.
    // TipoIntervento must be up to date by then, which is why Sezione2Form sets the kind before
    // calling this.
    m_occupazioneMantenuta->setVisible(m_stato.TipoIntervento != Disoccupati);
    m_relazione->setVisible(m_stato.TipoIntervento == Disoccupati);
}

void SoggettoProponente::RiempeCampi()
{
    // With no project positioned the boxes stay as they are. Loading also sets the ATS tick and
    // the year, and their signals update the frames and m_triennio.
    if (m_stato.PosizionaProgetto()) {
        m_principale.load(m_stato.TabPrincipale);
        m_secondario.load(m_stato.TabSecondario);
    }
}

void SoggettoProponente::RegistraCampi()
{
    // Writes the boxes of all the pages, hidden ones included, since the maps are saved whole.
    // Sezione2Form also calls this straight after loading, so it must work when the user has typed
    // nothing.
    m_stato.ModificaProgetto([this](Record &principale, Record &secondario) {
        m_principale.save(principale);
        m_secondario.save(secondario);
    });
}

} // namespace velmora
