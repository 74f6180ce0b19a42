/*
 * Builds the pages on how the project is carried out: training actions, stages and visits, project
 * work, research and evaluation. Each page method creates its boxes and in the same step binds
 * them to columns, in m_principale or m_secondario, so a page must be built before RiempeCampi and
 * RegistraCampi can reach its data. Some boxes also depend on each other: totals are recalculated
 * from their factors, and the choice of language and the box for another language keep each other
 * in step.
 */
#include "sections/section3/descrizione.h"

#include "platform/regional/numbers.h"
#include "sections/form/layout.h"
#include "sections/form/naming.h"
#include "sections/section3/voci.h"

namespace velmora {

using namespace form;

namespace {

// The id of Option1(17), the fifth option of the language group. The ids count from 0 in the order
// the options are added, so an option put in before it would move this number too.
constexpr int AltraLingua = 4;

// Rounds a box's number to a whole one, with halves going to the even neighbour: 40.5 counts as 40
// and 41.5 as 42.
double Intero(const TextBox *casella)
{
    return regional::roundToEven(Numero(casella));
}

} // namespace

// The second entry is hidden but still bound, so loading and saving go on carrying
// DescrModuliFormax although nobody can see it on the page.
Items Descrizione::AzioniFormative()
{
    FieldMap &p = m_principale;
    return {
        Voce("3.20  Azioni formative.", p.memo("Text1(118)", {}, "DescrModuliOrienta"),
            "Descrivere le azioni formative. Specificare per ciascuna azione: n° edizioni, durata, obiettivi,"
            " metodologie didattiche."),
        Voce("3.20  Descrivere le azioni non formative (indicare obiettivi e durata).",
            p.memo("Text1(32)", {}, "DescrModuliFormax"))
            .hidden(),
        Voce("3.21  Articolazione didattica.", p.memo("Text1(34)", {}, "Metodologie"),
            "Per ciascun percorso formativo inserire l'articolazione didattica, indicando per ciascuna area "
            "(I area - competenze di base, II area - competenze tecnico professionali, III area - competenze "
            "trasversali) i relativi moduli e le ore (distinte tra teoria, pratica, FaD e le ore di pratica "
            "distinte tra esercitazioni didattiche, visite didattiche, stages, e project work). Se previsto, "
            "specificare per ciascun percorso formativo il numero di edizioni corsuali."),
        row({Durata().wide(2), Indicatori()}),
    };
}

// The total adds practice, theory and distance hours only. Visits, stages and project work sit in
// a hidden panel headed as parts of those hours, so adding them would count them twice. Distance
// hours are stored in OrePrevEsercit.
Item Descrizione::Durata()
{
    FieldMap &s = m_secondario;
    // Filled in by as() while the frame is being built, so the connections have to come after it.
    TextBox *pratica = nullptr, *teoria = nullptr, *fad = nullptr, *totale = nullptr;
    const Item voce = frame({}, "3.22 Durata delle azioni formative.",
        {
            note("Indicare l'ammontare delle ore in riferimento a tutti i corsi previsti."),
            row({
                column({
                           s.number("Text1(35)", "Ore Pratica Previste", "OrePrevPratica", 10).as(pratica),
                           s.number("Text1(36)", "Ore Teoria Previste", "OrePrevTeoria", 10).as(teoria),
                           s.number("Text1(37)", "Ore FAD", "OrePrevEsercit", 10).as(fad),
                       })
                    .wide(),
                column({
                           display("Text2", "Ore Totali Previste").width(8).as(totale),
                           s.number("Text1(41)", "Giorni Totali Previsti", "Giorni"),
                           s.number("Text1(42)", "Mesi Totali Previsti", "Mesi"),
                       })
                    .wide(),
            }),
            panel({},
                {
                    caption("Di cui..."),
                    s.number("Text1(38)", "Visite didattiche", "OrePrevVisite", 10),
                    s.number("Text1(39)", "Stages", "OrePrevStage", 10),
                    s.number("Text1(40)", "Projects Work", "OrePrevPw", 10),
                    display("Text3"),
                })
                .hidden(),
        });
    // Captures the pointers by value, since the local variables are gone by the time a box
    // changes. Each term is rounded before the sum: 100, 40.5 and 20 give 160, not 160.5. The
    // result is only shown and has no column of its own.
    const auto FaiTotaleOre = [=] { totale->setText(Value(Intero(pratica) + Intero(teoria) + Intero(fad)).text()); };
    // Listens to textChanged rather than textEdited, so that text set by a load updates the total
    // as typing does. With the total as context object, the connection ends when that box is
    // destroyed.
    for (const TextBox *ore : {pratica, teoria, fad})
        QObject::connect(ore, &TextBox::textChanged, totale, FaiTotaleOre);
    return voce;
}

// The number of courses is stored in AllieviPrevisti and that of trainees in AllievePreviste,
// whatever those names suggest; RegistraCampi copies them on to Allievi and Allieve for the other
// sections.
Item Descrizione::Indicatori()
{
    FieldMap &s = m_secondario;
    TextBox *corsi = nullptr, *allievi = nullptr, *totale = nullptr;
    const Item voce = frame({}, "3.23  Indicatori fisici previsti.",
        {
            table({
                {s.number("Text1(43)", "n° complessivo corsi", "AllieviPrevisti", 10).as(corsi)},
                {s.number("Text1(44)", "n° complessivo allievi", "AllievePreviste", 10).as(allievi)},
                {display("Text4", "Numero compless. allievi").hidden().as(totale)},
            }),
        });
    // Multiplies the rounded factors: 3 courses and 15 trainees give 45. The box that receives it
    // is hidden and unbound, so the product is not stored from here.
    const auto FaiTotaleAllievi = [=] { totale->setText(Value(Intero(corsi) * Intero(allievi)).text()); };
    for (const TextBox *fattore : {corsi, allievi})
        QObject::connect(fattore, &TextBox::textChanged, totale, FaiTotaleAllievi);
    return voce;
}

// Both frames have the same layout and differ in their first box number and in the ending of their
// column names.
Items Descrizione::StagesEVisite()
{
    FieldMap &s = m_secondario;
    // Uses five consecutive boxes from `casella` on: 68 to 72 for stages, 73 to 77 for visits.
    // With "Stage" as `sigla` the columns are SedeStage, TempiSvolgStage, DurataStage and
    // FinalitaStage; the company's column does not follow that pattern and is therefore passed
    // whole.
    const auto uscita = [&](const QString &didascalia, const Item &periodo, int casella, const QString &sigla,
                            const QString &colonnaAzienda, const QString &durata) {
        return frame({}, didascalia,
            {
                periodo,
                row({s.memo(Text1(casella), "Sede di svolgimento", "Sede" + sigla, 120),
                    s.memo(Text1(casella + 1), "Azienda e/o struttura utilizzata", colonnaAzienda)}),
                row({s.memo(Text1(casella + 2), "Tempi di Svolgimento", "TempiSvolg" + sigla),
                    s.memo(Text1(casella + 3), durata, "Durata" + sigla)}),
                s.memo(Text1(casella + 4), "Finalità ed Elementi di coerenza con il percorso formativo",
                    "Finalita" + sigla),
            });
    };
    // EsternoCoor and EsternoTut hold the period of the stages and of the visits, not whether
    // somebody is external. The roles of coordinator and tutor use the columns that begin with
    // Interno.
    return {
        uscita("3.25  Organizzazione Stages", Periodo(20, "EsternoCoor"), 68, "Stage", "AziendaStruttura", "Durata"),
        uscita("3.26  Organizzazione Visite Didattiche", Periodo(22, "EsternoTut"), 73, "Visite",
            "AziendaStrutturaVisite", "Durata "),
    };
}

// The columns here carry no common ending, so they are written out one by one. Plain Durata
// belongs to project work, next to DurataStage and DurataVisite, and EsternoTutimp holds its
// period.
Items Descrizione::ProjectsWork()
{
    FieldMap &s = m_secondario;
    return {frame({}, "3.27 Organizzazione Projects Work",
        {
            Periodo(24, "EsternoTutimp"),
            row({s.memo("Text1(59)", "Sede di Svolgimento", "SedeSvolgimento", 120),
                s.memo("Text1(60)", "Docenti Previsti", "DocentiPrevisti")}),
            row({s.memo("Text1(61)", "Tempi di Svolgimento", "TempiSvolgimento"),
                s.memo("Text1(62)", "Durata", "Durata")}),
            row({s.memo("Text1(63)", "Obiettivi e Contenuti", "ObiettivieContenuti"),
                s.memo("Text1(64)", "Locali", "LocaliProj")}),
            row({s.memo("Text1(65)", "Modalità Organizzative", "ModalitaOrganizz"),
                s.memo("Text1(66)", "Attrezzature e Materiali Didattici", "Attrezzatureemateriali")}),
            s.memo("Text1(67)", "Elementi di coerenza con il percorso formativo", "Elementicoerenza"),
        })};
}

// Makes two options, numbered `primaOpzione` and the next, that share one yes/no column: 20 gives
// Option1(20) and Option1(21). Their order matters, because swapping them would reverse the
// meaning of rows already stored.
Item Descrizione::Periodo(int primaOpzione, const QString &colonna)
{
    OptionGroup *inItinere = m_secondario.yesNoOptions(colonna);
    return row({option(inItinere, indexed("Option1", primaOpzione), "In Itinere"),
        option(inItinere, indexed("Option1", primaOpzione + 1), "Finale")});
}

// The box numbers fall by two, from 125 to 119, while the entries rise from 3.29 to 3.32; the
// column names tell which is which.
Items Descrizione::Ricerca()
{
    FieldMap &s = m_secondario;
    return {
        Voce("3.29  Fabbisogni della ricerca", s.memo("Text1(125)", {}, "RicercaFabbisogno"),
            "Descrivere a quali fabbisogni risponde la ricerca"),
        Voce("3.30  Ambito dell'indagine", s.memo("Text1(123)", {}, "RicercaAmbito"),
            "Descrivere sinteticamente l'ambito dell'indagine"),
        Voce("3.31  Obiettivi dell'indagine", s.memo("Text1(121)", {}, "RicercaObiettivi")),
        Voce("3.32 Tracciare il modello generale della ricerca", s.memo("Text1(119)", {}, "RicercaModello"),
            "Individuando dettagliatamente fasi, obiettivi, metodologie, strumenti, risorse coinvolte e tempi"),
    };
}

// `certificazioni` comes ready made from the caller and is placed beside the language. It is
// const, so a copy takes the width. The hidden entry keeps VerificheRisultati bound, as on the
// first page.
Items Descrizione::Valutazione(const Item &certificazioni)
{
    FieldMap &p = m_principale;
    const QString tipologia = "Indicare la Tipologia e le Modalità di svolgimento";
    return {
        Voce("3.33  Valutazione quali-quantitativa.", p.memo("Text1(45)", {}, "VerificheAllievi"),
            "Indicare fasi, obiettivi, indicatori e risorse umane"),
        Voce("3.34  Monitoraggio.", p.memo("Text1(46)", {}, "VerificheDocenti"), tipologia),
        Voce("3.27  Valutazione qualitativa.", p.memo("Text1(47)", {}, "VerificheRisultati"), tipologia).hidden(),
        Voce("3.35 Verifiche e valutazioni intermedie e finali.", p.memo("Text1(48)", {}, "VerificheFinali"),
            "Indicare le Modalità di svolgimento."),
        row({Lingua(), Item(certificazioni).wide(2)}),
    };
}

Item Descrizione::Lingua()
{
    FieldMap &p = m_principale;
    // The choice is stored as a number in "lingua" and the typed name apart from it, in
    // LinguaStr2.
    OptionGroup *lingua = p.numberedOptions("lingua");
    TextBox *altra = nullptr;
    const Item voce = frame({}, "3.36 2°Lingua Straniera Prevista.",
        {
            option(lingua, "Option1(13)", "Nessuna"),
            option(lingua, "Option1(14)", "Francese"),
            option(lingua, "Option1(15)", "Tedesco."),
            option(lingua, "Option1(16)", "Spagnolo."),
            row({option(lingua, "Option1(17)", {}), p.text("Text1(33)", {}, "LinguaStr2", 120).as(altra)}),
        });
    // The fifth option has no caption: it is for the language typed in the box beside it.
    nameAfter(voce.widget->findChild<QWidget *>("Option1(17)"), {}, "Altra lingua");
    // Empties the box unless the fifth option is chosen, so that no typed language is left beside,
    // say, "Francese".
    const auto svuotaAltra = [=] {
        if (lingua->checkedId() != AltraLingua)
            altra->setText({});
    };
    QObject::connect(lingua, &QButtonGroup::idToggled, altra, svuotaAltra);
    // Typing a language chooses the fifth option by itself. It has to be textEdited, which only
    // the user's typing sets off: with textChanged, the emptying done by svuotaAltra would choose
    // the fifth option again.
    QObject::connect(altra, &TextBox::textEdited, lingua, [=] { lingua->choose(AltraLingua); });
    // Also after a load that leaves the choice as it was.
    p.bind({.load = [=](const Record &) { svuotaAltra(); }});
    return voce;
}

} // namespace velmora
