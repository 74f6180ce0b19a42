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

/// Controls of Qt's own dialog; a system's native one has none of them.
void disable(const QDialog &dialog, const QStringList &names)
{
    for (const QString &name : names) {
        if (auto *control = dialog.findChild<QWidget *>(name))
            control->setEnabled(false);
    }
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
    // The paper gets every page, and the margins of the preview, so the dialogs should not seem to offer a choice.
    printer.setPageMargins(margins, QPageLayout::Millimeter);
    QPrintDialog choice(&printer, parent->window());
    choice.setOption(QAbstractPrintDialog::PrintPageRange, false);
    disable(choice, {"gbPrintRange"});
    if (!accepted(choice))
        return false;

    printer.setPageMargins(margins, QPageLayout::Millimeter);
    QPageSetupDialog setUp(&printer, parent->window());
    disable(setUp, {"leftMargin", "topMargin", "rightMargin", "bottomMargin"});
    return accepted(setUp);
}

} // namespace velmora::previewdialogs
