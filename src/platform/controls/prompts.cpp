#include "platform/controls/prompts.h"

#include "platform/controls/onscreen.h"
#include "platform/controls/typedtext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace velmora::prompts {

namespace {

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

QWidget *ownerFor(QWidget *parent)
{
    return parent ? parent->window() : nullptr;
}

/// What a title bar needs: the title in bold, beside an icon and up to three buttons, each two lines wide at most.
int titleBarWidth(const QDialog &dialog)
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(dialog.windowTitle()) + 4 * 2 * metrics.height();
}

int show(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &title,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset = QMessageBox::Ok)
{
    QMessageBox box(icon, titleOr(title), text, buttons, ownerFor(parent));
    box.setTextFormat(Qt::PlainText);
    // The question is read as the box's description when its default button takes the keys, not as a stop of its own.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setAccessibleDescription(text);
    box.setDefaultButton(preset);
    // A row of buttons that passes the keys on to its only button says that it has them too, as a second focus.
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setFocusProxy(nullptr);
    // The box sets its own size from its layout, and leaves its title too little room.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box), 0), grid->rowCount(), 0, 1, grid->columnCount());
    return run(box);
}

} // namespace

void inform(QWidget *parent, const QString &text, const QString &title)
{
    show(parent, QMessageBox::Information, text, title, QMessageBox::Ok);
}

void warn(QWidget *parent, const QString &text, const QString &title)
{
    show(parent, QMessageBox::Warning, text, title, QMessageBox::Ok);
}

bool confirm(QWidget *parent, const QString &text, const QString &title, Outcome outcome)
{
    const auto preset = outcome == Outcome::Deletion ? QMessageBox::Cancel : QMessageBox::Ok;
    return show(parent, QMessageBox::Question, text, title, QMessageBox::Ok | QMessageBox::Cancel, preset)
        == QMessageBox::Ok;
}

bool ask(QWidget *parent, const QString &text, const QString &title)
{
    return show(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString input(QWidget *parent, const QString &prompt, const QString &title)
{
    QInputDialog dialog(ownerFor(parent));
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    if (auto *box = dialog.findChild<QLineEdit *>())
        box->setValidator(new typed::OneLine(box));
    // Its layout owns the minimum size, but not the size it opens at.
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::max(hint.width(), titleBarWidth(dialog)), hint.height());
    // Blanks at either end are invisible in any list, and blanks alone are no name.
    return run(dialog) == QDialog::Accepted ? dialog.textValue().trimmed() : QString();
}

int run(QDialog &dialog)
{
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    keepOnScreen(&dialog);
    const int result = dialog.exec();
    if (busy)
        QApplication::restoreOverrideCursor();

    // Without a window manager nobody else does this.
    if (QWidget *owner = ownerFor(dialog.parentWidget()))
        owner->activateWindow();
    return result;
}

} // namespace velmora::prompts
