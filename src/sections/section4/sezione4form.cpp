/*
 * Drives the pages of one window: the list of actions, the cost pages of the open action, a
 * summary, the general total with the attachments, and the print page. Opening an action loads its
 * sheet into m_vista; after that, a turn with the arrows first saves through RegistraVoltando()
 * and then refreshes and shows the target through PaginaVisibile(). IdSez3Corrente says whose
 * sheet m_vista holds, so the two must change together. m_caricata guards the saves: it is true
 * only after a load that ran to its end.
 */
#include "sections/section4/sezione4form.h"

#include "frame/azioniscelte.h"
#include "frame/finestre.h"
#include "frame/progetti.h"
#include "platform/controls/events.h"
#include "platform/controls/prompts.h"
#include "platform/system/error.h"
#include "sections/form/layout.h"
#include "sections/section4/allegati.h"
#include "sections/section4/archiviocosti.h"
#include "sections/section4/paginariepilogo.h"
#include "sections/section4/paginastampa.h"
#include "sections/section4/paginecosti.h"

namespace velmora {

using namespace form;

namespace {

// Positions in m_pages, which hold only while the constructor adds the pages in this order: the
// list at 0, the cost pages and the summary from 1 to 9, the total at 10, the print page at 11.
enum Pagina { DelleAzioni = 0, PrimaDeiCosti = 1, DelleRisorseUmane = 7, UltimaPagina = 10, DellaStampa = 11 };

constexpr auto EliminaValoriAzione = "Elimina valori azione";

} // namespace

Sezione4Form::Sezione4Form(Stato &stato, Workspace &workspace, PaginaStampa *paginaStampa)
    : SectionWindow(stato, workspace, "Sezione 4")
    , m_paginaStampa(paginaStampa)
{
    // No forward arrow here: the cost pages are reached by opening an action, which loads its
    // sheet first.
    m_pages->add(ElencoAzioni(), Pages::Arrows::BackOnly);
    for (const Items &pagina : PagineCosti(m_vista))
        m_pages->add(pagina);
    m_pages->add(PaginaRiepilogo(m_vista, AltreAzioni()));
    m_pages->add(m_paginaTotale.Contenuto(), Pages::Arrows::BackOnly);
    m_pages->add({Item(paginaStampa).wide().tall()}, Pages::Arrows::None);

    connect(&m_liste, &ListeAzioni::aperta, this,
        [this](const AzioneScelta &azione) { guarded(this, [&] { ApriAzione(azione, PrimaDeiCosti); }); });
}

Items Sezione4Form::ElencoAzioni()
{
    return {
        row({title("SEZIONE 4"), stretch(), caption("Riepilogo delle azioni selezionate nella"), caption("SEZIONE 3")}),
        note("Nella casella di selezione sottostante sono state riepilogate le azioni precedentemete selezionate nella "
             "Sezione 3. Per accedere alle voci di spesa previste per ogni singola azione, basterà selezionare "
             "l'azione richiesta con un doppio click per passare alla pagina successiva. Dopo la compilazione di ogni "
             "singola azione il totale generato verrà riportato accanto ad ogni singola voce.")
            .named("Label4"),
        m_liste.Riquadro(),
        row({button("ButTotaleGenerale", "Vai a Totale Generale", [this] { VaiATotaleGenerale(); }), stretch(),
            button("EliminaValoriSez4", EliminaValoriAzione, [this] { EliminaValoriSez4(); })
                .tip("Elimina i valori contenuti nelle tabelle dell'azione selezionata (Es.Tabella "
                     "Residenzialità-Viaggi Vitto e Alloggio ect...")}),
    };
}

Item Sezione4Form::AltreAzioni()
{
    return column({
        note({}).named("Label7").as(m_altreAzioni),
        button("Command3", "Seleziona altre Azioni",
            [this] {
                // The turn to this page has saved the sheet, unless it did not add up.
                RegistraVoltando(DelleAzioni);
                // Not reached if the save throws, so the user stays on the page with the entries
                // still in their boxes.
                PaginaVisibile(DelleAzioni);
            }),
    });
}

void Sezione4Form::activate()
{
    if (m_stato.ModoStampa) {
        Stampa();
        return;
    }
    // Also after a failed load, when what was typed on any other page would never be saved.
    const auto daCapo = qScopeGuard([this] { VoltaPagina(DelleAzioni); });
    // The guard above runs after both loads, or while an exception leaves. It calls VoltaPagina()
    // because PaginaVisibile() would read the archive again, and a second exception during
    // unwinding would end the program.
    RiempeTutto();
    RiempeListAzioni();
}

void Sezione4Form::Stampa()
{
    // Turns RegistraTutto() into a no-op while the print page is up; the next activation outside
    // print mode loads everything again.
    m_caricata = false;
    VoltaPagina(DellaStampa);
    m_paginaStampa->Mostra();
    m_paginaStampa->PreparaStampa();
}

void Sezione4Form::Indietro()
{
    // From the list the target is -1, which is no cost page, so the full save runs before the
    // window is left.
    RegistraVoltando(PaginaCorrente - 1);
    if (PaginaCorrente == DelleAzioni)
        VaiA(finestre::Sezione3);
    else
        PaginaVisibile(PaginaCorrente - 1);
}

void Sezione4Form::Avanti()
{
    RegistraVoltando(PaginaCorrente + 1);
    PaginaVisibile(PaginaCorrente + 1);
}

void Sezione4Form::RegistraVoltando(int pagina)
{
    // A sheet whose stored figures do not add up yet is mended page by page, and stored once it adds up.
    const auto deiCosti = [](int p) { return p >= PrimaDeiCosti && p < UltimaPagina; };
    // With a sheet that does not add up, going from 3 to 4 only checks the boxes, while going from
    // 1 to 0 or from 9 to 10 leaves the range and takes the full save.
    if (!m_vista.Contata() && deiCosti(PaginaCorrente) && deiCosti(pagina)) {
        // Called for what it throws. If it takes in the entry that makes the sheet add up, the
        // storing waits for the next save, as the test above is already past.
        m_vista.Verificata();
        return;
    }
    RegistraTutto();
}

void Sezione4Form::PaginaVisibile(int pagina)
{
    if (pagina == DelleAzioni)
        RiempeListAzioni();
    else if (pagina == DelleRisorseUmane)
        ContaAzioni();
    else if (pagina == UltimaPagina)
        RiempeTotaleGenerale();
    VoltaPagina(pagina);
}

void Sezione4Form::VoltaPagina(int pagina)
{
    // PaginaCorrente is assigned only here, which keeps it in step with the page on show.
    PaginaCorrente = pagina;
    m_pages->turnTo(pagina);
}

void Sezione4Form::RiempeTutto()
{
    // Cleared first and set last: if a read in between throws, no later save can write a
    // half-loaded sheet or attachment list over the stored one.
    m_caricata = false;
    RiempeTotaleGenerale();
    if (IdSez3Corrente != 0)
        m_vista.Mostra(DescrizioneAzioneCorrente, LeggiScheda(m_stato.Archivio(), IdSez3Corrente));
    m_paginaTotale.RiempeAllegati(LeggiAllegati(m_stato.Archivio(), m_stato.IdProgetto));
    m_caricata = true;
}

void Sezione4Form::RiempeListAzioni()
{
    m_liste.Riempi(AzioniScelte(m_stato.Archivio(), m_stato.IdProgetto));
}

void Sezione4Form::RiempeTotaleGenerale()
{
    // Where this returns false, the total on show stays as it was.
    if (m_stato.PosizionaProgetto()) {
        m_paginaTotale.MostraTotale(
            TotaleGenerale(m_stato.Archivio(), m_stato.IdProgetto), DatiGenerali(m_stato.TabSecondario));
    }
}

void Sezione4Form::ContaAzioni()
{
    m_altreAzioni->setText(QString("Altre %1 Azioni da definire").arg(m_liste.Quante()));
}

void Sezione4Form::RegistraTutto()
{
    if (!m_caricata)
        return;
    Database &archivio = m_stato.Archivio();
    // Sheet and attachments share one commit, which a throw on the way skips. EliminaValoriSez4()
    // calls this inside a transaction of its own, so transactions must nest.
    Transaction transazione(archivio);
    LeggiProgetto(archivio, m_stato.IdProgetto); // throws when it has vanished
    // One that does not add up is stored only as it was read, that is not at all; with a change, the save refuses it.
    const SchedaCosti &scheda = m_vista.Verificata();
    // Asked after Verificata(), which may take in a last entry and so change the answer.
    if (m_vista.Contata())
        RegistraScheda(archivio, m_stato.IdProgetto, IdSez3Corrente, DescrizioneAzioneCorrente, scheda);
    else if (!StesseCifre(scheda, LeggiScheda(archivio, IdSez3Corrente)))
        throw Error(NonSiCalcola(DescrizioneAzioneCorrente));
    RegistraAllegati(archivio, m_stato.IdProgetto, m_paginaTotale.Allegati());
    transazione.commit();
}

std::optional<AzioneScelta> Sezione4Form::RichiediAzione(const QString &titolo)
{
    const std::optional<AzioneScelta> azione = m_liste.Selezionata();
    if (!azione)
        prompts::inform(this, "Selezionare un azione", titolo);
    return azione;
}

// Nothing needs saving first: every way to the lists has saved the sheet, or loaded it.
void Sezione4Form::ApriAzione(const AzioneScelta &azione, int pagina)
{
    const Hourglass hourglass;
    // Set before the load, which reads by this id. If the load fails, m_caricata stays false and
    // the old sheet cannot be saved under the new action.
    IdSez3Corrente = azione.idSez3;
    DescrizioneAzioneCorrente = azione.descrizione;
    RiempeTutto();
    PaginaVisibile(pagina);
    // Its totals stay empty until the figures that spoil them are mended.
    if (!m_vista.Contata())
        prompts::warn(this, NonSiCalcola(azione.descrizione));
}

void Sezione4Form::VaiATotaleGenerale()
{
    if (const std::optional<AzioneScelta> azione = RichiediAzione("Totale Generale delle Azioni"))
        ApriAzione(*azione, UltimaPagina);
}

void Sezione4Form::EliminaValoriSez4()
{
    const std::optional<AzioneScelta> azione = RichiediAzione(EliminaValoriAzione);
    const QString domanda = "I valori riguardano le tabelle contenute nella Sezione 4. Vuoi eseguire la cancellazione?";
    // With no selection RichiediAzione() has already told the user, and the test stops before the
    // question.
    if (!azione || !prompts::confirm(this, domanda, EliminaValoriAzione, prompts::Outcome::Deletion))
        return;

    const Hourglass hourglass;
    Transaction transazione(m_stato.Archivio());
    // Saves what was typed first, since the reload below replaces the boxes; within the outer
    // transaction, a failed deletion skips the commit of both.
    RegistraTutto();
    EliminaValori(m_stato.Archivio(), m_stato.IdProgetto, azione->idSez3);
    transazione.commit();
    // The open sheet may be the one that has just lost its lines.
    RiempeTutto();
    RiempeListAzioni();
}

} // namespace velmora
