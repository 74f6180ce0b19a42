/*
 * Builds the main window's menu bar and turns its commands into opening, closing and listing the
 * workspace's child windows. Commands for the numbered sections first pass through
 * RichiediProgetto(), which runs the archive window when no project is current; the outcome comes
 * back through `SelezioneAnnullata` in the shared Stato. A print request travels the same way in
 * `ModoStampa`, set before the project is asked for. Leaving the program and changing project both
 * stop when the workspace does not unload its windows.
 */
#include "frame/velmora.h"

#include "frame/archiviazioneform.h"
#include "frame/emblemi.h"
#include "frame/finestre.h"
#include "frame/guida.h"
#include "frame/impostazioni.h"
#include "frame/progetti.h"
#include "platform/controls/events.h"
#include "platform/controls/menukeys.h"
#include "platform/controls/onscreen.h"
#include "platform/controls/prompts.h"
#include "platform/controls/twips.h"
#include "platform/controls/workspace.h"

#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>

namespace velmora {

namespace {

constexpr auto Titolo = "Velmora v.2.0";

} // namespace

Velmora::Velmora(Stato &stato)
    : m_stato(stato)
    , m_workspace(new Workspace)
{
    setObjectName("Velmora");
    setWindowTitle(Titolo);
    setWindowIcon(EmblemaFormulario(64));
    setCentralWidget(m_workspace);
    CreaMenu();
    on(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
        [this] { MostraGuida(this, m_stato.CartellaProgramma); });

    LeggiImpostazioni(m_stato);
    resize(fromTwips(9600, 8160));
    keepOnScreen(this);
}

void Velmora::closeEvent(QCloseEvent *event)
{
    bool chiuse = false;
    // `chiuse` turns true only if unloadAll() returns true, so a failure while unloading keeps the
    // window open.
    guarded(this, [&] { chiuse = m_workspace->unloadAll(); });
    event->setAccepted(chiuse);
}

// Two captions claim Alt+S, and Qt would run them in turn. The key always runs the first.
bool Velmora::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Shortcut || !static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return QMainWindow::eventFilter(watched, event);
    // The first action is "Archiviazione", so CreaMenu() must go on adding it before the others.
    // Returning true ends the event here, and "Stampa", the other claimant, does not run.
    menuBar()->actions().constFirst()->trigger();
    return true;
}

void Velmora::CreaMenu()
{
    const auto comando = [this](
                             QWidget *menu, const char *nome, const char *testo, const std::function<void()> &azione) {
        QAction *voce = menu->addAction(testo);
        voce->setObjectName(nome);
        on(voce, &QAction::triggered, this, azione);
    };
    const auto tendina = [this](const char *nome, const char *testo) {
        QMenu *menu = menuBar()->addMenu(testo);
        menu->setObjectName(nome);
        return menu;
    };

    comando(menuBar(), "Archiviazione", "&Seleziona Progetto", [this] { SelezionaProgetto(); });

    QMenu *sezioni = tendina("GestSezioni", "Gestione Sezioni");
    comando(sezioni, "Introduzione", "&Introduzione", [this] { m_workspace->open(finestre::Introduzione); });
    comando(sezioni, "Sezione1", "Sezione &1", [this] { ApriSezione(finestre::Sezione1); });
    comando(sezioni, "Sezione2", "Sezione &2", [this] { ApriSezione(finestre::Sezione2); });
    comando(sezioni, "Sezione3", "Sezione &3", [this] { ApriSezione(finestre::Sezione3); });
    comando(sezioni, "Sezione4", "Sezione &4", [this] { ApriSezione4(false); });

    comando(menuBar(), "Stampa", "&Stampa", [this] { ApriSezione4(true); });

    QMenu *elenco = tendina("Finestre", "&Finestre");
    on(elenco, &QMenu::aboutToShow, this, [this, elenco] { ElencaFinestre(elenco); });

    comando(menuBar(), "Uscita", "&Uscita", [this] { Esci(); });
    menuBar()->installEventFilter(this);
    openMenusByF10(menuBar());
}

void Velmora::ElencaFinestre(QMenu *menu)
{
    menu->clear();
    int numero = 0;
    for (const ChildWindow *finestra : m_workspace->shownWindows()) {
        QAction *voce = menu->addAction(QString("&%1 %2").arg(++numero).arg(finestra->windowTitle()));
        voce->setCheckable(true);
        voce->setChecked(finestra == m_workspace->current());
        // The entry keeps the window's name, not its pointer, so it does not depend on that window
        // object still existing.
        on(voce, &QAction::triggered, this, [this, nome = finestra->objectName()] { m_workspace->open(nome); });
    }
}

void Velmora::SelezionaProgetto()
{
    // The preview goes too: its document belongs to the project that is being left.
    m_stato.SelezioneAnnullata = !m_workspace->unload(
        {finestre::Sezione1, finestre::Sezione2, finestre::Sezione3, finestre::Sezione4, finestre::Anteprima});
    // Windows that do not unload count as a cancelled choice: the current project stays, and
    // RichiediProgetto() returns false.
    if (m_stato.SelezioneAnnullata)
        return;

    ArchiviazioneForm archiviazione(m_stato, this);
    connect(&archiviazione, &ArchiviazioneForm::ProgettoScelto, this,
        [this](qint64 id) { setWindowTitle(QString("%1       Progetto n.%2").arg(Titolo).arg(id)); });
    archiviazione.Carica();
    m_stato.SelezioneAnnullata = prompts::run(archiviazione) != QDialog::Accepted;

    // For a print request ApriSezione4() opens section 4 itself, so section 1 is not put up first.
    if (!m_stato.SelezioneAnnullata && !m_stato.ModoStampa)
        m_workspace->open(finestre::Sezione1);
}

/// False when there is no current project and the user chooses none.
bool Velmora::RichiediProgetto()
{
    // Cleared first, or an earlier cancelled choice would still refuse the command when a project
    // is already current.
    m_stato.SelezioneAnnullata = false;
    if (m_stato.IdProgetto == 0)
        SelezionaProgetto();
    return !m_stato.SelezioneAnnullata;
}

void Velmora::ApriSezione(const QString &finestra)
{
    if (RichiediProgetto())
        m_workspace->open(finestra);
}

void Velmora::ApriSezione4(bool perStampare)
{
    // Set before RichiediProgetto(), because SelezionaProgetto() reads it to decide whether to
    // open section 1.
    m_stato.ModoStampa = perStampare;
    if (!RichiediProgetto())
        return;

    // A request that a failed save stops must not start a printout at some later time.
    const auto esaurita = qScopeGuard([this] { m_stato.ModoStampa = false; });
    const ChildWindow *attiva = m_workspace->current();
    // The printout is built when section 4 is activated, so the case where it is already the
    // active window is told apart and goes through reopen().
    if (attiva && attiva->objectName() == finestre::Sezione4)
        m_workspace->reopen(finestre::Sezione4);
    else
        m_workspace->open(finestre::Sezione4);
}

void Velmora::Esci()
{
    if (!m_workspace->unloadAll())
        return;
    // With no project chosen there may be no open archive, and Archivio() would throw.
    if (m_stato.IdProgetto != 0)
        guarded(this, [this] { EliminaOrfani(m_stato.Archivio()); });
    // This raises closeEvent(), which calls unloadAll() again and decides whether the window
    // really closes.
    close();
}

} // namespace velmora
