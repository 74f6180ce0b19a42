// The nine tabs of a section 2/B company.

#include "sections/section12/consorzi.h"

#include "sections/form/layout.h"
#include "sections/section12/blocchi.h"
#include "sections/section12/triennio.h"

#include <QTabWidget>

namespace velmora {

using namespace form;

// The tabs bind their boxes to the one `FieldMap` of `m_aziende`, so a company is loaded and saved
// whole, whichever tab is open. `Aggiungi` turns to tab 0 and then puts the focus on the company's
// name, so the tab with that box must stay first.
Item Consorzi::Schede(Triennio &triennio)
{
    FieldMap &c = m_aziende.fields();
    // The shared blocks take consecutive numbers that must stay clear of their neighbours. In
    // Text1 the bank has 88 to 93, just below the institutional boxes, 94 to 98; in Text4 the
    // finances have 59 to 64 and the contracts 68 to 73.
    return tabs("SSTab2",
        {
            {"Estremi Sogg. Proponente", SchedaEstremi()},
            {"Coordinate Bancarie",
                {frame("Frame1(1)", "2.3/B  Coordinate Bancarie per l'accreditamento del Contributo.",
                    blocchi::CoordinateBancarie(c, 88, 5, 50))}},
            {"Riferimenti Istituzionali",
                {frame("Frame5(1)", "2.4/B  Caratteristiche Giuridico Organizzative - Riferimenti Istituzionali.",
                    blocchi::RiferimentiIstituzionali(c, {98, 97, 96, 95, 94}, 10, 16))}},
            {"Dati Economici",
                {frame("Frame11(9)", "2.5/B Dati economici-finanziari",
                    {blocchi::DatiEconomici(c, triennio.Didascalie(180), 59)})}},
            {"Organico", SchedaOrganico(triennio)},
            {"C.F.L. anno Precedente",
                {frame("Frame11(11)", "2.9/B Contratti di formazione e lavoro (anno precedente)",
                    {blocchi::ContrattiDiFormazione(c, 68, "Trasformati a tempo indet.")})}},
            {"Attrezzature",
                {frame("Frame11(10)", "2.10/B Attrezzature a Disposizione",
                    {c.memo("Text4(74)", {}, "Attrezzatureadispo")})}},
            {"Interventi anni precedenti",
                {frame("Frame11(12)", "2.11/B  Risultati conseguiti dalle attività effettuate nel triennio precedente.",
                    SchedaInterventi(triennio))}},
            {"Relazione Sintetica",
                {frame("Frame11(14)", "2.12/B Relazione sintetica delle attività formative",
                    {c.memo("Text6", {}, "RelazioneSintetica")})}},
        })
        .as(m_schede);
}

// Sets `m_richiesta` and `m_denominazione`, which `Pagina` uses straight after the tabs are built,
// for the prompt and for the validation; it must run before both.
Items Consorzi::SchedaEstremi()
{
    FieldMap &c = m_aziende.fields();
    // Unlike the name box on the commissioning companies' page, this one is bound to its column,
    // so editing it renames the company, and `RecordList::save` then renews the title in the list.
    // The label is kept because `ChiediDenominazione` changes its text and colour.
    const Item denominazione = c.text("Text1(117)", "Denominazione Soggetto Proponente", "Denominazione", 120)
                                   .above()
                                   .labelNamed("Label1(171)")
                                   .labelAs(m_richiesta)
                                   .as(m_denominazione);
    // The order within each array is fixed by `Anagrafica`: 116 is the legal office's address, 103
    // its postcode and 99 its fax. `limiteLuoghi` also limits the regional office's address, not
    // just the towns.
    const Items anagrafica = blocchi::Anagrafica(c, denominazione,
        {
            .sedeLegale = {116, 103, 102, 101, 100, 99},
            .sedeRegionale = {115, 114, 113, 112, 111, 110},
            .rappresentante = {109, 108, 107, 106, 105, 104},
            .limiteCap = 10,
            .limiteLuoghi = 120,
            .limiteRappresentante = 120,
            .stretto = true,
        });
    return {
        frame("Frame3(1)", "2.1/B  Estremi del soggetto proponente il progetto.", anagrafica),
        frame("Frame4(1)", "2.2/B  Ambito territoriale.", {row(blocchi::AmbitoTerritoriale(c, 3))}),
    };
}

Items Consorzi::SchedaOrganico(Triennio &triennio)
{
    FieldMap &c = m_aziende.fields();
    // The staff table takes fifteen boxes, 44 to 58, and the finances on another tab begin at 59,
    // so a sixth grade would need other numbers.
    return {
        frame("Frame11(8)", "2.6/B Organico", {blocchi::OrganicoAziendale(c, triennio.Didascalie(177), 44)}),
        frame("Frame13", "2.7/B Personale dipendente...",
            {
                c.number("Text4(65)", "Da assumere e da formare", "DipAssForm", 10),
                c.number("Text4(66)", "Da formare", "DipForm", 10),
            }),
        frame("Frame11(13)", "2.8/B Lavoratori...",
            {
                c.number("Text4(84)", "In liste di mobilità", "LavMobilitaNum", 10),
                c.number("Text4(83)", "Con contratto di solidarietà", "LavContrattoNum", 10),
                c.number("Text4(82)", "In CIG o CIGS", "LavCIGNum", 10),
            }),
    };
}

// The numbers fall along each line and from line to line: 144 and 143 for the first year, 142 and
// 141 for the second, 140 and 139 for the third. That is why each series goes down in steps of
// two.
Items Consorzi::SchedaInterventi(Triennio &triennio)
{
    FieldMap &c = m_aziende.fields();
    // The panel in the middle is hidden but still built, so its number and check box are created
    // through the same `FieldMap` as the visible ones. Removing it would also take away their link
    // to "OccRealFormazione" and "OccRealCoerente".
    return {
        blocchi::Iscritti(c, triennio.Caselle({5, 4, 3}), "Text1",
            {"Iscritti all'inizio dell' attività", {144, 142, 140}, 10},
            {"Iscritti al termine dell' attività", {143, 141, 139}, 10}),
        panel({},
            {
                caption("Occupazione realizzata a seguito dell'attività (formazione al lavoro)").named("Label1(215)"),
                c.number("Text1(138)", "N°", "OccRealFormazione", 10).labelNamed("Label1(214)"),
                c.check("Check3(3)", "Occupazione realizzata coerente con l'attività svolta", "OccRealCoerente"),
            })
            .hidden(),
        c.number("Text1(137)", "Occupazione mantenuta (formazione sul lavoro)", "OccMantenuta", 10),
        c.check("Check3(2)", "Occupazione mantenuta coerente con l'attività formativa svolta", "OccMantCoerente"),
    };
}

} // namespace velmora
