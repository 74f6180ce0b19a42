/*
 * Builds a page of fixed texts that reads and stores nothing. Small helpers make the labels, three
 * functions arrange them into the heading, the list of sections and the directions, and the
 * constructor stacks these in a scrolling page. Widgets are created without a parent; they get one
 * when their layout is installed on a widget, which then deletes them.
 */
#include "frame/introduzioneform.h"

#include "frame/emblemi.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/twips.h"

#include <QGridLayout>
#include <QScrollArea>

#include <array>

namespace velmora {

namespace {

constexpr QColor Verde(0, 112, 48);
constexpr QColor Rosso(192, 0, 0);
constexpr QColor RossoScuro(128, 0, 0);
constexpr QColor Blu(0, 0, 192);
constexpr QColor BluScuro(0, 0, 128);

// An invalid colour, which is what {} gives, leaves the label's own colour untouched. Wrapping is
// on by default here because the texts are longer than a narrow window.
Label *Testo(const QString &nome, const QString &testo, const QColor &colore = {}, QFont::Weight peso = QFont::Normal)
{
    auto *etichetta = new Label(testo, nome);
    etichetta->setWordWrap(true);
    etichetta->setEmphasis(peso);
    if (colore.isValid())
        etichetta->setColor(colore);
    return etichetta;
}

/// Bold and centred; a title is also larger and in italics.
Label *Centrato(const QString &nome, const QString &testo, const QColor &colore, double grandezza = 1)
{
    Label *etichetta = Testo(nome, testo, colore);
    // Replaces the weight that Testo has just set. The size is a factor, so 1 keeps the normal
    // size and upright letters, while 1.3 or 2.4 also turns on the italics.
    etichetta->setEmphasis(QFont::Bold, grandezza, grandezza > 1);
    etichetta->setAlignment(Qt::AlignCenter);
    return etichetta;
}

Label *Immagine(const QString &nome, const QPixmap &immagine)
{
    auto *etichetta = new Label({}, nome);
    etichetta->setPixmap(immagine);
    return etichetta;
}

QLayout *Testata()
{
    auto *titoli = new QVBoxLayout;
    titoli->addWidget(Centrato("Label1", "Formulario Z.A.L.", Verde, 2.4));
    titoli->addWidget(Centrato("Label2", "Quadro Comunitario di Sostegno Ob.1 2000-2006", Rosso));
    titoli->addWidget(Centrato("Label3", "Programma Operativo Regione Levanta", BluScuro));
    titoli->addWidget(Centrato("Label4", "Approvato con Decisione n. 1 del 1° gennaio 2000", Rosso));
    titoli->addWidget(Centrato("Label5", "FORMULARIO di PRESENTAZIONE", Blu, 1.8));

    // One side for both pictures keeps the heading symmetrical.
    const int lato = fromTwips(1100);
    auto *testata = new QHBoxLayout;
    testata->addWidget(Immagine("Image1", EmblemaFormulario(lato)), 0, Qt::AlignTop);
    // Only the titles have a stretch factor, so they take the spare width and the pictures stay at
    // the outer edges.
    testata->addLayout(titoli, 1);
    testata->addWidget(Immagine("Image2", EmblemaFormazione(lato)), 0, Qt::AlignTop);
    return testata;
}

QLayout *Sezioni()
{
    // Each entry makes one row, and its position gives the section's number. The sentence in
    // Indicazioni that says there are 4 sections is plain text and must be changed along with this
    // list.
    const std::array contenuti = {"Scheda sintetica per l'informatizzazione dei dati", "Soggetto proponente",
        "Progetto", "Piano finanziario del progetto"};
    auto *sezioni = new QGridLayout;
    sezioni->setVerticalSpacing(4);
    sezioni->setHorizontalSpacing(fromTwips(300));
    // The spare width goes to the descriptions, and the column of numbers stays as narrow as its
    // text.
    sezioni->setColumnStretch(1, 1);
    for (int i = 0; i < int(contenuti.size()); ++i) {
        // Names count from 0 and the visible numbers from 1: the first row is "Label8(0)" and
        // reads "- Sezione 1".
        Label *numero = Testo(QString("Label8(%1)").arg(i), QString("- Sezione %1").arg(i + 1), Blu, QFont::Bold);
        // Undoes the wrapping from Testo, since in a column without stretch the text could
        // otherwise break after the dash.
        numero->setWordWrap(false);
        sezioni->addWidget(numero, i, 0);
        sezioni->addWidget(Testo(QString("Label9(%1)").arg(i), contenuti[i]), i, 1);
    }
    return sezioni;
}

QLayout *Indicazioni()
{
    // The order of the calls is the order on the page; the numbers in the names do not follow it,
    // as "Label13" comes last.
    auto *righe = new QVBoxLayout;
    righe->setSpacing(fromTwips(160));
    righe->addWidget(Centrato("Label6", "Indicazioni per la Compilazione", BluScuro, 1.3));
    righe->addWidget(Testo("Label7", "Il presente formulario è composto da 4 sezioni:", {}, QFont::Bold));
    righe->addLayout(Sezioni());
    righe->addWidget(
        Centrato("Label10", "OGNI FORMULARIO (in formato cartaceo) DEVE FARE RIFERIMENTO AD UN SOLO PROGETTO", Rosso));
    righe->addWidget(Testo("Label11",
        "Il Formulario deve essere autocertificato ai sensi dell'art. 2 comma 10 della L. n°. 191/98 ed inviato, anche "
        "tramite Raccomandata R/R , insieme all'istanza in bollo a:",
        BluScuro));
    righe->addWidget(Testo("Label12",
        "Regione Levanta - Dipartimento Formazione Professionale\nUfficio Progetti, Via dei Formulari 1, 00000 Levanta",
        RossoScuro, QFont::Bold));
    righe->addWidget(Testo("Label14",
        "Il presente formulario, DEVE ESSERE compilato in tutte le sue parti, al fine di agevolare il processo di "
        "valutazione e di gestione dei progetti pervenuti, utilizzando il supporto informatico appositamente "
        "predisposto;",
        Blu));
    righe->addWidget(Testo("Label15",
        "La presentazione su supporto informatico integra e NON sostituisce la presentazione su supporto cartaceo",
        Rosso, QFont::Bold));
    righe->addWidget(Testo("Label13", "Utilizzare il tasto F1 per richiamare la guida in linea.", Blu));
    // Takes up the height left over in a tall window, so that the texts stay together at the top.
    righe->addStretch();
    return righe;
}

} // namespace

IntroduzioneForm::IntroduzioneForm()
{
    setWindowTitle("Introduzione al Formulario ZAL");

    auto *pagina = new QWidget;
    auto *parti = new QVBoxLayout(pagina);
    parti->addLayout(Testata());
    parti->addWidget(new Frame("Frame1", {}, Indicazioni()), 1);

    auto *scorrimento = new QScrollArea;
    scorrimento->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the window, so that the labels wrap again instead of being
    // cut off or scrolled sideways.
    scorrimento->setWidgetResizable(true);
    // The scroll area takes ownership of the page.
    scorrimento->setWidget(pagina);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scorrimento);
}

} // namespace velmora
