/*
 * Builds the help window anew at each call, reads the page from the program's folder as UTF-8 and
 * runs the dialog.
 */
#include "frame/guida.h"

#include "platform/controls/prompts.h"
#include "platform/controls/twips.h"
#include "platform/system/files.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora {

void MostraGuida(QWidget *parent, const QString &cartellaProgramma)
{
    // It lives on the stack and owns the widgets below, so they are all destroyed when the
    // function returns.
    QDialog guida(parent);
    guida.setObjectName("Guida");
    guida.setWindowTitle("Guida di Velmora");
    guida.resize(fromTwips(8000, 7400));

    auto *pagina = new QTextBrowser(&guida);
    pagina->document()->setDocumentMargin(12);
    pagina->setHtml(QString::fromUtf8(files::read(cartellaProgramma + "/Guida.html")));
    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, &guida);
    // A Close button has the reject role, so it raises rejected and not accepted.
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &guida, &QDialog::reject);

    auto *layout = new QVBoxLayout(&guida);
    layout->addWidget(pagina);
    layout->addWidget(pulsanti);
    prompts::run(guida);
}

} // namespace velmora
