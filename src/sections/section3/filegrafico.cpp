/*
 * Builds item 3.7, a path box with one button to choose a picture and one to open it. Choosing
 * writes the path into the box, and opening reads the box at the moment of the click, so a path
 * typed by hand is used as well. Unsuitable files are reported by throwing Error.
 */
#include "sections/section3/filegrafico.h"

#include "platform/controls/prompts.h"
#include "platform/controls/textbox.h"
#include "platform/system/error.h"
#include "platform/system/launcher.h"
#include "platform/system/paths.h"
#include "sections/form/layout.h"

#include <QFileDialog>

namespace velmora {

using namespace form;

namespace {

constexpr auto Paint = "Pbrush";
constexpr auto FileNonValido = "Selezionare un File Immagine Valido !";

// Expects the extension without its dot and ignores case: "jpg" passes, while "jpeg" and "tiff" do
// not.
bool FormatoAmmesso(const QString &estensione)
{
    return QStringList{"BMP", "JPG", "PCX", "GIF", "TIF"}.contains(estensione.toUpper());
}

void Scegli(TextBox *casella, const QString &cartellaProgramma)
{
    const QString attuale = paths::resolve(casella->text());
    // For "/dati/img/fase.bmp" the last slash is at 9, so the folder is the first 10 characters
    // and "fase.bmp" is left to preselect. Without a slash, lastIndexOf gives -1, the folder is
    // empty and the dialog opens in the program folder.
    const QString cartella = attuale.left(attuale.lastIndexOf('/') + 1);
    QFileDialog dialogo(casella->window(), "Selezione 'File Grafico'",
        cartella.isEmpty() ? cartellaProgramma : cartella,
        "File Grafici (*.bmp;*.jpg;*.pcx;*.gif;*.tif) (*.bmp *.jpg *.pcx *.gif *.tif)");
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.selectFile(attuale.mid(cartella.size()));

    const bool accettato = prompts::run(dialogo) == QDialog::Accepted;
    const QString scelto = accettato ? paths::shown(dialogo.selectedFiles().value(0)) : casella->text();
    // Checked before the box is written, so a refused choice leaves the earlier path in place.
    if (!FormatoAmmesso(scelto.right(3)))
        throw Error(FileNonValido);
    casella->setText(scelto);
}

void Vedi(const QString &percorso)
{
    if (percorso.isEmpty())
        return;
    const bool conPaint = launcher::isInstalled(Paint);
    // The path may come with somebody else's archive, and the desktop would run a program as readily as show a picture.
    if (!conPaint && !FormatoAmmesso(QFileInfo(percorso).suffix()))
        throw Error(FileNonValido);
    // Only failures to launch get the "Errore " prefix; the refusal above is thrown outside this
    // block and keeps its own text.
    try {
        if (conPaint)
            launcher::openWith(Paint, percorso);
        else
            launcher::openWithDesktop(percorso);
    } catch (const Error &errore) {
        throw Error("Errore " + errore.description());
    }
}

} // namespace

Item FileGrafico(Item percorso, const QString &cartellaProgramma)
{
    TextBox *casella = nullptr;
    // Must come before the buttons: their lambdas copy the pointer when they are created and would
    // otherwise keep a null one. Copying is needed because they run after this function has
    // returned.
    percorso.as(casella).labelNamed("Label3(3)");
    return frame("Frame9", "3.7 Rappresentazione grafica della struttura dell'intervento progettato.",
        {
            note("Descrivere l'articolazione in FASI dell'intervento nel suo complesso utilizzando una "
                 "esemplificazione grafica (indicare: mese/trimestre, quali azioni si presume saranno svolte, "
                 "quali costi si presume saranno sostenuti). Il prodotto da utilizzare per la realizzazione del "
                 "grafico è una libera scelta dell'ente,è importante che il formato scelto per il 'file grafico' "
                 "sia tra quelli elencati:")
                .named("Label3(2)"),
            row({percorso, browse("Command3", "File Grafico", [=] { Scegli(casella, cartellaProgramma); }).width(3),
                button("Command4", "VEDI", [=] { Vedi(casella->text()); })}),
        });
}

} // namespace velmora
