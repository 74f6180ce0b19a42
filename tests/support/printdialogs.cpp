/*
 * Prepares answers to Qt's print dialogs. Each function hands the session a dialog's class name
 * and a callback that fills in the controls and presses OK, so it has to be called before the step
 * that opens the dialog. The callbacks keep their own copies of the values but only a reference to
 * the session, which must outlive them.
 */
#include "support/printdialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

// Goes through the session's click, so a hidden or disabled OK button throws instead of being
// pressed.
void accept(Session &session, QDialog &dialog)
{
    session.click(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
}

} // namespace

void expectPageSetUp(Session &session, std::optional<QMarginsF> margins)
{
    session.expectDialog("QPageSetupDialog", [&session, margins](QDialog &dialog) {
        if (margins) {
            // The session looks controls up in the active modal dialog, which is this one while
            // the callback runs.
            session.find<QDoubleSpinBox>("leftMargin")->setValue(margins->left());
            session.find<QDoubleSpinBox>("topMargin")->setValue(margins->top());
            session.find<QDoubleSpinBox>("rightMargin")->setValue(margins->right());
            session.find<QDoubleSpinBox>("bottomMargin")->setValue(margins->bottom());
        }
        accept(session, dialog);
    });
}

void expectPrinterChoice(Session &session, const QString &pdfPath, int copies)
{
    session.expectDialog("QPrintDialog", [&session, pdfPath, copies](QDialog &dialog) {
        // Only records a failure; the dialog is still answered, so the test does not hang on it.
        EXPECT_FALSE(session.isEnabled("printRange"));
        // The PDF file comes after whatever printers this computer has.
        session.choose("printers", int(session.items("printers").size()) - 1);
        session.find<QLineEdit>("filename")->setText(pdfPath);
        session.find<QSpinBox>("copies")->setValue(copies);
        accept(session, dialog);
    });
}

void expectPaperChoice(Session &session, QPageSize::PageSizeId paper)
{
    session.expectDialog("QPageSetupDialog", [&session, paper](QDialog &dialog) {
        auto *papers = session.find<QComboBox>("pageSizeCombo");
        // Looked up by the exact name that Qt gives the paper size.
        papers->setCurrentIndex(papers->findText(QPageSize::name(paper)));
        accept(session, dialog);
    });
}

} // namespace velmora::test
