/*
 * Lets the user pick an archive file, open it and manage the projects in it. A change of folder
 * refills the file list; choosing a file leads to ImpostaDB(), which opens the archive into the
 * shared state and lists its projects. The project commands then work on that open archive and
 * read the list anew after each change. Opening a project stores its id in the state and announces
 * it by a signal. Problems leave the methods as an Error, to be reported by the caller.
 */
#include "frame/archiviazioneform.h"

#include "frame/archivio.h"
#include "frame/progetti.h"
#include "frame/ricerca.h"
#include "frame/valori.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combobox.h"
#include "platform/controls/events.h"
#include "platform/controls/folderlist.h"
#include "platform/controls/label.h"
#include "platform/controls/prompts.h"
#include "platform/controls/twips.h"
#include "platform/database/hold.h"
#include "platform/system/error.h"
#include "platform/system/paths.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>

namespace velmora {

namespace {

Label *Intestazione(const char *nome, const char *testo, QWidget *controllo)
{
    auto *etichetta = new Label(testo, nome);
    etichetta->setEmphasis(QFont::Bold);
    etichetta->setControl(controllo);
    return etichetta;
}

Label *Istruzione(const char *nome, const char *testo)
{
    auto *etichetta = new Label(testo, nome);
    etichetta->setWordWrap(true);
    etichetta->setColor(Qt::darkMagenta);
    return etichetta;
}

/// Another machine cannot be asked whether its copy still works in the archive: the user is, and told what is at stake.
QString ApertoAltrove(const QString &archivio, const Holder &chi)
{
    const QString rischio = "e ciò che si scrive da una parte andrebbe perso dall'altra, senza avviso.";
    // A lock file that tells no machine was cut short, by a crash or by a copy that is still making it, or could not be
    // read.
    if (chi.host.isEmpty())
        return "L'archivio " + archivio + " risulta aperto in Velmora " + chi.where()
            + (chi.isReadable ? QString(": il file che lo segnala è vuoto o incompleto, forse perché Velmora si è "
                                        "interrotto mentre lo apriva.")
                              : QString(": il file che lo segnala c'è, ma non si può leggere."))
            + "\n\nSe Velmora è ancora aperto su un altro computer, là e qui si scriverebbe nello stesso archivio, "
            + rischio
            + " Rispondere Sì solo se si è certi che Velmora non è aperto su nessun altro computer.\n\nAprire "
              "comunque l'archivio?";
    // With a machine named, the user has to rule out that one computer; the text above has to ask
    // about all others.
    return "L'archivio " + archivio + " risulta aperto in Velmora " + chi.where()
        + ".\n\nSe là Velmora è ancora aperto, su quel computer e qui si scriverebbe nello stesso archivio, " + rischio
        + " Rispondere Sì solo se si è certi che su quel computer Velmora è stato chiuso o si è interrotto.\n\nAprire "
          "comunque l'archivio?";
}

Button *Comando(const char *nome, const char *testo, const std::function<void()> &azione, const char *aiuto = "")
{
    auto *pulsante = new Button(nome, testo, azione);
    pulsante->setToolTip(aiuto);
    return pulsante;
}

} // namespace

ArchiviazioneForm::ArchiviazioneForm(Stato &stato, QWidget *parent)
    : QDialog(parent)
    , m_stato(stato)
{
    setObjectName("ArchiviazioneForm");
    setWindowTitle("Archiviazione Formulario");
    setFixedSize(fromTwips(9285, 7500));

    auto *linea = new QFrame;
    linea->setObjectName("Line1");
    linea->setFrameStyle(int(QFrame::HLine) | QFrame::Plain);
    linea->setLineWidth(3);
    QPalette rosso;
    // A plain frame line is drawn in the WindowText colour, so changing that role is enough to
    // make it red.
    rosso.setColor(QPalette::WindowText, QColor(192, 0, 0));
    linea->setPalette(rosso);

    auto *pagina = new QWidget;
    pagina->setObjectName("Frame1(0)");
    auto *parti = new QVBoxLayout(pagina);
    parti->setContentsMargins(0, 0, 0, 0);
    // The stretches 2 and 3 divide the height: of 500 pixels, about 200 go to the archives and 300
    // to the projects, as far as the minimum sizes allow.
    parti->addLayout(CreaParteArchivi(), 2);
    parti->addWidget(linea);
    parti->addLayout(CreaParteProgetti(), 3);
    (new QVBoxLayout(this))->addWidget(pagina);
    // On a small screen the lists give up their room before a caption or an instruction does.
    for (ListBox *lista : std::initializer_list<ListBox *>{m_cartelle, m_archivi, m_progetti})
        lista->setMinimumLines(2);

    // Set after both halves are built and connected, so that the folderChanged handler can bring
    // the drive and file lists into line. The root stands in for a home folder that cannot be
    // read.
    m_cartelle->setFolder(QDir::home().isReadable() ? QDir::homePath() : QDir::rootPath());
    m_progetti->setFocus();
}

QLayout *ArchiviazioneForm::CreaParteArchivi()
{
    m_unita = new ComboBox;
    m_unita->setObjectName("Drive1");
    // The width follows the minimum contents length and not the longest drive name, which could
    // otherwise widen the whole column.
    m_unita->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // An item shows the readable name and carries the root itself as data, which CambiaUnita()
    // reads and findData() searches.
    for (const QString &radice : paths::drives())
        m_unita->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), paths::shown(radice), radice);
    m_cartelle = new FolderList("Dir1");
    m_archivi = new FileList("File1", "*.mdb");

    on(m_unita, &QComboBox::currentIndexChanged, this, [this] { CambiaUnita(); });
    on(m_cartelle, &FolderList::folderChanged, this, [this] {
        // Without the blocker, selecting the drive would run CambiaUnita(), which would replace
        // the folder just chosen with the root of its drive. A drive that is not in the list gives
        // -1, which leaves the box with no choice.
        const QSignalBlocker silenzio(m_unita);
        m_unita->setCurrentIndex(m_unita->findData(m_cartelle->drive()));
        m_archivi->setFolder(m_cartelle->folder());
    });
    on(m_archivi, &ListBox::chosen, this, [this] { ImpostaDB(); });
    // Choosing the file that is already selected opens it anew, for instance after the user
    // refused the first time.
    on(m_archivi, &ListBox::chosenAgain, this, [this] { ImpostaDB(); });

    auto *cartella = new QGridLayout;
    cartella->addWidget(Intestazione("Label1", "Cartella Archivio", m_cartelle), 0, 0, 1, 2);
    // Under the same caption, the list of drives that the folders are on.
    m_unita->setAccessibleName("Cartella Archivio, unità");
    cartella->addWidget(m_unita, 1, 0);
    cartella->addWidget(Comando("Command3", "Nuova Cartella", [this] { NuovaCartella(); }), 1, 1);
    cartella->addWidget(m_cartelle, 2, 0, 1, 2);
    cartella->setColumnStretch(0, 1);

    auto *archivi = new QGridLayout;
    archivi->addWidget(Intestazione("Label2", "Archivi presenti nella Cartella", m_archivi), 0, 0, 1, 2);
    archivi->addWidget(m_archivi, 1, 0, 1, 2);
    QWidget *copia = Comando(
        "Command5", "Copia di Sicurezza", [this] { CopiaDiSicurezza(); },
        "Per effettuare una copia dell'archivio sia per sicurezza sia per fare dei tests.");
    QWidget *compatta = Comando(
        "Command6", "Compatta Database Formulario", [this] { CompattaDatabase(); },
        "Riduce le dimensioni dell'archivio per facilitarne l'invio all'Amministrazione Pubblica.");
    archivi->addWidget(copia, 2, 0);
    archivi->addWidget(compatta, 2, 1);
    archivi->addWidget(Comando("Command7", "Elimina Database formulario", [this] { EliminaDatabase(); }), 3, 1);

    auto *parte = new QHBoxLayout;
    parte->addLayout(cartella, 1);
    parte->addLayout(archivi, 1);
    return parte;
}

QLayout *ArchiviazioneForm::CreaParteProgetti()
{
    m_progetti = new ListBox("List1");
    m_progetti->setToolTip("Eseguire un doppio-click sul progetto che si desidera visualizzare.");
    // Choosing a project just checks that it still exists; opening it hands it on to the rest of
    // the program.
    on(m_progetti, &ListBox::chosen, this, [this] { VerificaProgetto(); });
    on(m_progetti, &ListBox::opened, this, [this] { ScegliProgetto(); });
    Label *titolo = Intestazione("Label3", "Progetti presenti nel DataBase", m_progetti);
    titolo->setColor(Qt::darkBlue);

    QWidget *chiudi = Comando("Command8", "Chiudi", [this] { reject(); });
    chiudi->setFont(titolo->font());
    // The order here is the order on the screen: left to right in one line, or row by row in two
    // columns.
    m_pulsanti = {
        Comando("Command1", "Inserisci Nuovo Progetto", [this] { InserisciProgetto(); }),
        Comando(
            "Command2", "Duplica Progetto selezionato", [this] { DuplicaProgetto(); },
            "Consente di duplicare un progetto per non dover inserire per ogni progetto i dati comuni."),
        Comando("Command4", "Cancella Progetto selezionato", [this] { EliminaProgetto(); }),
        chiudi,
    };
    // The grid and the buttons must both exist before the first arrangement, which later resizes
    // repeat.
    m_comandi = new QGridLayout;
    DisponiComandi();

    // Two paragraphs of one instruction.
    auto *istruzioni = new QVBoxLayout;
    istruzioni->setSpacing(2);
    istruzioni->addWidget(Istruzione("Label",
        "Per inserire un nuovo progetto premere il tasto \"Inserisci Nuovo Progetto\" che farà apparire nella lista "
        "sottostante una voce \"Nuovo Progetto\". Successivamente eseguendo un doppio-click sulla suddetta voce si "
        "potranno inserire i dati richiesti dal formulario."));
    istruzioni->addWidget(Istruzione("Label4",
        "Il tasto \"Duplica Progetto selezionato\" consente di inserire in un progetto unicamente i dati comuni a "
        "tutti i progetti. Quindi, in alternativa all'inserimento di un nuovo progetto, duplicare quello contenente "
        "soltanto i dati comuni per poi completarlo con i dati richiesti."));
    auto *parte = new QVBoxLayout;
    parte->addLayout(istruzioni);
    parte->addWidget(titolo);
    parte->addWidget(m_progetti, 1);
    parte->addLayout(m_comandi);
    return parte;
}

void ArchiviazioneForm::resizeEvent(QResizeEvent *event)
{
    // width() already gives the new size when this event arrives.
    DisponiComandi();
    QDialog::resizeEvent(event);
}

/// The commands of the projects stand in one line, or in two where the window is too narrow for their captions, as on
/// a small screen.
void ArchiviazioneForm::DisponiComandi()
{
    // The width of a single line is its gaps plus its buttons: with four buttons of 150 and gaps
    // of 6, 3 * 6 + 4 * 150 = 618.
    int larghezza = m_comandi->horizontalSpacing() * int(m_pulsanti.size() - 1);
    for (const QWidget *pulsante : m_pulsanti)
        larghezza += pulsante->sizeHint().width();
    // The first call comes from the constructor, before the dialog has a layout, so the margins
    // count as zero there.
    const QMargins margini = layout() ? layout()->contentsMargins() : QMargins();
    const int colonne = larghezza <= width() - margini.left() - margini.right() ? int(m_pulsanti.size()) : 2;
    // Most resizes do not change the number of columns, and then the buttons stay where they are.
    if (colonne == m_colonneComandi)
        return;
    m_colonneComandi = colonne;
    // This takes the buttons out of the grid without deleting them. In the first call they are not
    // in it yet, and nothing happens.
    for (QWidget *pulsante : m_pulsanti)
        m_comandi->removeWidget(pulsante);
    // The quotient is the row and the remainder the column: in two columns the fourth button, at
    // place 3, goes to row 1, column 1.
    for (std::size_t posto = 0; posto < m_pulsanti.size(); ++posto)
        m_comandi->addWidget(m_pulsanti[posto], int(posto) / colonne, int(posto) % colonne);
}

// Brings the dialog to the archive named in the state and opens it as a click would. If its folder
// cannot be read, the name is looked up in the folder already shown.
void ArchiviazioneForm::Carica()
{
    const QString percorso = paths::resolve(m_stato.PercorsoDB);
    const QString nome = NomeFile(percorso);
    // Cutting off the file name leaves the folder: /dati/prova.mdb less its last 9 characters is
    // /dati/.
    const QFileInfo cartella(percorso.chopped(nome.size()));
    if (cartella.isDir() && cartella.isReadable())
        m_cartelle->setFolder(cartella.filePath());
    m_archivi->selectRow(PosizioneDi(nome));
    // ImpostaDB() throws when no file is selected, as when the archive is no longer in the folder,
    // so the call goes through guarded().
    guarded(parentWidget(), [this] { ImpostaDB(); });
}

void ArchiviazioneForm::CambiaUnita()
{
    const Hourglass clessidra;
    m_cartelle->setFolder(m_unita->currentData().toString());
}

// Opens the selected file and lists its projects, asking first if another machine seems to hold
// it. The path is stored and the list cleared before the attempt, so after a refusal or an error
// the list stays empty and the path is that of the file chosen last.
void ArchiviazioneForm::ImpostaDB()
{
    if (m_archivi->selectedRow() < 0)
        throw Error(SelezionareUnArchivio);

    const Hourglass clessidra;
    m_stato.PercorsoDB = paths::shown(m_archivi->pathOf(m_archivi->selectedText()));
    m_progetti->clear();
    // What the user says of another machine's lock holds for that one only: one made since is asked about anew.
    std::optional<Holder> lasciato;
    // The first attempt names no holder. If it meets a lock of machine A and the user agrees, the
    // second names A; should B have locked the archive meanwhile, the error comes again and the
    // user is asked about B. The loop ends with an opened archive, a refusal or another error.
    for (;;) {
        try {
            ApriArchivio(m_stato, lasciato ? &*lasciato : nullptr);
            break;
        } catch (const HeldError &altrove) {
            // A holder that may not be taken over is no matter for a question: the error goes on
            // to the caller. The holder is read after this test.
            if (!altrove.mayBeTakenOver())
                throw;
            const Holder &chi = *altrove.holder();
            if (!prompts::ask(this, ApertoAltrove(m_archivi->selectedText(), chi),
                    chi.host.isEmpty() ? "Archivio in uso" : "Archivio in uso su un altro computer"))
                return;
            // Kept outside the catch block, because the exception ends with that block and the
            // next attempt still needs the holder.
            lasciato = altrove.holder();
        }
    }
    ElencaProgetti();
}

/// Selects a file as a click would, if there is one at that position.
void ArchiviazioneForm::ApriFile(int posizione)
{
    m_archivi->selectRow(posizione);
    if (m_archivi->selectedRow() >= 0)
        ImpostaDB();
}

int ArchiviazioneForm::PosizioneDi(const QString &nomeFile) const
{
    // Some file systems hold names that differ in case only.
    const QList<QListWidgetItem *> identici = m_archivi->findItems(nomeFile, Qt::MatchExactly);
    // With Dati.mdb and dati.mdb side by side, the exact match finds the right one. TrovaInLista()
    // is asked when no name matches exactly.
    return identici.isEmpty() ? TrovaInLista(m_archivi, nomeFile) : m_archivi->row(identici.first());
}

// Rebuilds the whole list from the archive, with the id as the key of each line. The selection is
// lost, so a further command on a project needs a new one.
void ArchiviazioneForm::ElencaProgetti()
{
    m_progetti->clear();
    for (const auto &[id, testo] : ElencoProgetti(m_stato.Archivio()))
        m_progetti->add(testo, id);
}

// Throws when nothing is selected, so that a caller stops before it has changed the archive.
qint64 ArchiviazioneForm::ProgettoSelezionato() const
{
    const std::optional<qint64> id = m_progetti->selectedKey();
    if (!id)
        throw Error("Selezionare o inserire un Progetto");
    return *id;
}

void ArchiviazioneForm::InserisciProgetto()
{
    CreaProgetto(m_stato.Archivio());
    ElencaProgetti();
    // The rebuilt list has lost its scroll position, so its end is brought into view again.
    m_progetti->scrollToBottom();
}

void ArchiviazioneForm::DuplicaProgetto()
{
    Database &archivio = m_stato.Archivio();
    // The selected id is worked out before the copy starts: with no selection the archive stays as
    // it was.
    CopiaProgetto(archivio, ProgettoSelezionato());
    ElencaProgetti();
    m_progetti->scrollToBottom();
}

void ArchiviazioneForm::EliminaProgetto()
{
    Database &archivio = m_stato.Archivio();
    // Once the list is rebuilt no project is selected, so pressing the button again stops at
    // ProgettoSelezionato() and does not delete a neighbour.
    CancellaProgetto(archivio, ProgettoSelezionato());
    ElencaProgetti();
}

// Looks the chosen project up in the archive, since the list shows what was there when it was last
// read. With no archive open there is nothing to check.
void ArchiviazioneForm::VerificaProgetto()
{
    if (!m_stato.ArchivioDB)
        return;
    bool esiste = false;
    try {
        esiste = m_stato.Archivio().find("Principale", {{"Id", ProgettoSelezionato()}}).has_value();
    } catch (const Error &errore) {
        // Errors from the lookup, and that of a missing selection, get the advice added. The
        // project that no longer exists is reported after the try block and so keeps its own text.
        throw Error(errore.description() + ".Chiudere la finestra e riprovare.");
    }
    if (!esiste)
        throw Error(ProgettoInesistente);
}

void ArchiviazioneForm::ScegliProgetto()
{
    if (!m_stato.ArchivioDB)
        throw Error(SelezionareUnArchivio);
    // Stored before the signal, so that whoever receives it finds the state already on the new
    // project.
    m_stato.IdProgetto = ProgettoSelezionato();
    emit ProgettoScelto(m_stato.IdProgetto);
    // If the state cannot be placed on the project, the dialog stays open for another choice.
    if (m_stato.PosizionaProgetto())
        accept();
}

} // namespace velmora
