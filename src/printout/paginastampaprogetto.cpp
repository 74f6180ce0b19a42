/*
 * Lets the user build the project's printout and then preview it or learn where the RTF file lies.
 * Mostra shows the project and keeps the start button off, PreparaStampa runs the build and turns
 * the button on when it ends well, and AvviaStampa then acts on the chosen option. The build runs
 * within one call, so Avanza and Disegna paint the progress themselves. Stato carries the file's
 * name from the build to the commands.
 */
#include "printout/paginastampaprogetto.h"

#include "frame/finestre.h"
#include "platform/controls/events.h"
#include "platform/controls/prompts.h"
#include "platform/controls/workspace.h"
#include "platform/system/paths.h"
#include "printout/costruzione.h"
#include "sections/form/layout.h"

#include <QApplication>
#include <QLayout>
#include <QProgressBar>
#include <QScopeGuard>

namespace velmora {

using namespace form;

namespace {

// The ids of the two options, as choose takes them and checkedId returns them.
enum Destinazione { Stampante, Testo };

constexpr int PrimoPasso = 1;
constexpr int UltimoPasso = 150;
/// A piece takes less time to make than the page to paint.
constexpr std::chrono::milliseconds TraDueDisegni(50);

constexpr auto Preparazione = "Preparazione progetto per la stampa";
constexpr QColor RossoScuro(128, 0, 0);

Item Riquadro(const QString &nome)
{
    auto *etichetta = new Label({}, nome);
    etichetta->setFrameShape(QFrame::StyledPanel);
    etichetta->setMargin(3);
    etichetta->setAutoFillBackground(true);
    etichetta->setBackgroundRole(QPalette::ToolTipBase);
    etichetta->setForegroundRole(QPalette::ToolTipText);
    return etichetta;
}

} // namespace

PaginaStampaProgetto::PaginaStampaProgetto(Stato &stato, Workspace &workspace)
    : m_stato(stato)
    , m_workspace(workspace)
    , m_destinazione(new OptionGroup(this))
{
    // Building the parts also sets the members for their controls, through as. m_avvia is
    // therefore ready before the connection below, whose function uses it.
    QLayout *pagina = column({Intestazione(), Spiegazione(), Scelta(), Lavoro(), Comandi()}).layout;
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(fontMetrics().height());
    setLayout(pagina);

    // The signal comes both for the option that is left and for the one that is taken. The
    // function asks for checkedId instead of using the arguments, so neither call depends on which
    // option sent it.
    connect(m_destinazione, &QButtonGroup::idToggled, this,
        [this] { m_avvia->setText(m_destinazione->checkedId() == Testo ? "Prepara RTF" : "Avvia Stampa"); });
}

Item PaginaStampaProgetto::Intestazione()
{
    const Item intestazione = column({
        row({title("Stampa Progetto n.").named("Label12"), Riquadro("Label13").as(m_numero)}),
        Riquadro("Label9").wide().as(m_oggetto),
    });
    m_numero->setEmphasis(QFont::Bold, 1.4);
    m_oggetto->setWordWrap(true);
    return intestazione;
}

Item PaginaStampaProgetto::Spiegazione()
{
    Label *cautela = nullptr;
    const Item spiegazione = column({
        note("Il progetto, prima di essere stampato, deve essere costruito secondo le scelte effettuate dall'utente in "
             "fase di compilazione. La durata di questa fase di preparazione risente della complessità del progetto "
             "caricato e potrebbe durare qualche minuto. L'utente può scegliere la stampa del progetto o la "
             "generazione di un testo successivamente disponibile per un editor come WordPad o WinWord. La stampa "
             "attraverso WinWord aggiunge dei riquadri e consente di personalizzare il progetto con intestazione e piè "
             "di pagina.")
            .named("Label2(9)"),
        heading("Questa possibilità deve essere usata con cautela per non generare differenze tra il supporto cartaceo "
                "e quello informatico.")
            .named("Label10(0)")
            .as(cautela),
    });
    cautela->setColor(RossoScuro);
    return spiegazione;
}

Item PaginaStampaProgetto::Scelta()
{
    return frame("Frame40", "Al termine della preparazione del progetto.......",
        {
            option(m_destinazione, "Option1", "Stampa progetto."),
            option(m_destinazione, "Option2", "Prepara un testo RTF per utilizzare WordPad o WinWord per la stampa."),
        });
}

Item PaginaStampaProgetto::Lavoro()
{
    const Item lavoro = column({
        row({caption(Preparazione).named("Label11").as(m_statoLavoro), caption({}).named("Label8").as(m_fase)}),
        Item(new QProgressBar).named("ProgressBar1").wide().as(m_barra),
    });
    m_fase->setColor(RossoScuro);
    m_barra->setRange(PrimoPasso, UltimoPasso);
    return lavoro;
}

Item PaginaStampaProgetto::Comandi()
{
    return row({
        button("AvviaStampa", "Avvia Stampa", [this] { AvviaStampa(); }).width(20).as(m_avvia),
        button("Command4", "Mostra Anteprima", [this] { MostraAnteprima(); }).hidden().disabled(),
        button("Annulla", "Chiudi", [this] { Annulla(); }).width(20),
    });
}

void PaginaStampaProgetto::Mostra()
{
    m_avvia->setEnabled(false);
    m_numero->setText(QString::number(m_stato.IdProgetto));
    // TabPrincipale is read only when PosizionaProgetto succeeds; otherwise the label is cleared,
    // so that no earlier project's text stays in it.
    m_oggetto->setText(m_stato.PosizionaProgetto() ? m_stato.TabPrincipale["oggetto"].text() : QString());
    m_destinazione->choose(Stampante);
}

void PaginaStampaProgetto::PreparaStampa()
{
    m_stato.ModoStampa = false;
    m_statoLavoro->setText("Preparazione progetto per la stampa in corso");
    m_passi = PrimoPasso;
    m_fase->setText("Fase 1");
    Disegna();

    // When Costruisci throws, this puts back the idle text, shows "Interrotta" and resets the bar,
    // while the exception goes on to the caller.
    auto interruzione = qScopeGuard([this] {
        m_statoLavoro->setText(Preparazione);
        m_fase->setText("Interrotta");
        m_barra->setValue(PrimoPasso);
    });
    Costruisci();
    // Without this the guard would also run after a good build and overwrite "Completata".
    interruzione.dismiss();

    m_barra->setValue(UltimoPasso);
    m_statoLavoro->setText("Preparazione progetto per la stampa ........");
    m_fase->setText("Completata");
    m_avvia->setEnabled(true);
    m_avvia->setFocus();
    QApplication::beep();
}

void PaginaStampaProgetto::Costruisci()
{
    const Hourglass clessidra;
    // It would go on showing the earlier document.
    m_workspace.unload({finestre::Anteprima});
    // Loading them adds the rows and the default values that a project never opened there still lacks.
    for (const char *sezione : {finestre::Sezione1, finestre::Sezione2, finestre::Sezione3})
        m_workspace.loadHidden(sezione);

    // The qualified name is needed: the member PreparaStampa, which takes no arguments, would
    // otherwise hide the function.
    velmora::PreparaStampa(m_stato,
        {.passo = [this](const QString &fase) { Avanza(fase); },
            .avviso = [this](const QString &testo) { prompts::inform(this, testo); }});
}

void PaginaStampaProgetto::Avanza(const QString &fase)
{
    m_fase->setText(fase);
    ++m_passi;
    // At most one painting in 50 ms: with a piece every 10 ms, about one step in five is shown.
    // The steps between are still counted.
    if (m_prossimoDisegno.hasExpired())
        Disegna();
}

/// Lays out and paints, and delivers no other event: nothing can switch windows or projects under the build.
void PaginaStampaProgetto::Disegna()
{
    // The number of pieces depends on the project and may pass the range: step 170 is shown as
    // 149. The last position is left for PreparaStampa to set when the build is complete.
    m_barra->setValue(std::min(m_passi, UltimoPasso - 1));
    // Layout goes first, since a new text can resize the labels and the painting has to find them
    // in their final places.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // Set after the painting, so that a slow one does not use up the interval before the next.
    m_prossimoDisegno.setRemainingTime(TraDueDisegni);
}

void PaginaStampaProgetto::AvviaStampa()
{
    // Once the keys have gone where the printout is shown or told: a button that loses them as it is disabled passes
    // them on, and that would be heard first.
    const auto avviata = qScopeGuard([this] { m_avvia->setEnabled(false); });
    // The guard above turns the button off on both ways out; PreparaStampa turns it on again after
    // another build.
    if (m_destinazione->checkedId() == Stampante) {
        MostraAnteprima();
        return;
    }
    // mid drops the backslash at the start of FileStampa, leaving a name such as "Progetto12.rtf".
    prompts::inform(this,
        "Il testo generato si chiama " + m_stato.FileStampa.mid(1) + " e si trova in "
            + paths::shown(m_stato.CartellaProgramma),
        "Generazione Testo");
}

void PaginaStampaProgetto::MostraAnteprima()
{
    // Without a file name there is no document for the preview to open, so the user is told
    // instead.
    if (m_stato.FileStampa.isEmpty())
        prompts::inform(this, "Non è stata elaborata alcuna stampa. Impossibile eseguire l'operazione.");
    else
        m_workspace.open(finestre::Anteprima);
}

void PaginaStampaProgetto::Annulla()
{
    m_stato.ModoStampa = false;
    m_workspace.unload({finestre::Sezione4});
}

} // namespace velmora
