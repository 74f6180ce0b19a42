#include "printout/previewdialogs.h"

#include "platform/controls/prompts.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace velmora::previewdialogs {

namespace {

constexpr QMarginsF proposedMargins(20, 20, 20, 20);

bool accepted(QDialog &dialog)
{
    dialog.setObjectName("cd");
    return prompts::run(dialog) == QDialog::Accepted;
}

} // namespace

QMarginsF askMargins(QWidget *parent)
{
    QPrinter printer;
    printer.setPageMargins(proposedMargins, QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, parent->window());
    return accepted(dialog) ? printer.pageLayout().margins(QPageLayout::Millimeter) : QMarginsF();
}

bool setUpPrinter(QWidget *parent, QPrinter &printer, const QMarginsF &margins)
{
    QPrintDialog choice(&printer, parent->window());
    choice.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (!accepted(choice))
        return false;

    printer.setPageMargins(margins, QPageLayout::Millimeter);
    QPageSetupDialog setUp(&printer, parent->window());
    // The paper gets the margins of the preview, so the dialog should not seem to offer others.
    for (const char *name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
        if (auto *box = setUp.findChild<QWidget *>(name))
            box->setEnabled(false);
    }
    return accepted(setUp);
}

} // namespace velmora::previewdialogs
