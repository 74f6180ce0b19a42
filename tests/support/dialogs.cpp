/*
 * Answers the dialogs that the tested code opens, so that a blocking exec() comes back without a
 * user. An event filter on the whole application notices each dialog shown and queues answer(),
 * which holds it against the first expectation only; they must therefore be set up beforehand and
 * in the order of the dialogs. Unexpected dialogs go to m_other if that is set and otherwise fail
 * the test, as do expectations left over at the end.
 */
#include "support/dialogs.h"

#include "support/tidiness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

std::string describe(const QDialog &dialog)
{
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    return QString("%1 [%2] %3")
        .arg(dialog.metaObject()->className(), dialog.windowTitle(), box ? box->text() : QString())
        .toStdString();
}

} // namespace

Dialogs::Dialogs()
{
    qApp->installEventFilter(this);
}

Dialogs::~Dialogs()
{
    for (const Expected &expected : m_expected)
        ADD_FAILURE() << "This dialog never came: " << expected.description.toStdString();
}

void Dialogs::expectMessage(const QString &text, QMessageBox::StandardButton answer, const QString &title)
{
    // Captured by value, since the lambda outlives this call. A box without the wanted button does
    // not match, so the click below always finds one.
    const auto matches = [=](QDialog &dialog) {
        const auto *box = qobject_cast<QMessageBox *>(&dialog);
        return box && box->text().contains(text) && box->button(answer)
            && (title.isEmpty() || box->windowTitle() == title);
    };
    m_expected.push_back({text, matches, [=](QDialog &dialog) {
                              for (const QString &flaw : flawsOf(&dialog))
                                  ADD_FAILURE() << (text + ": " + flaw).toStdString();
                              QTest::mouseClick(static_cast<QMessageBox &>(dialog).button(answer), Qt::LeftButton);
                          }});
}

void Dialogs::expectInput(const QString &prompt, const std::optional<QString> &reply)
{
    const auto matches = [=](QDialog &dialog) {
        const auto *box = qobject_cast<QInputDialog *>(&dialog);
        return box && box->labelText() == prompt;
    };
    m_expected.push_back({prompt, matches, [=](QDialog &dialog) {
                              for (const QString &flaw : flawsOf(&dialog))
                                  ADD_FAILURE() << (prompt + ": " + flaw).toStdString();
                              // Without a reply Escape cancels; an empty reply types nothing and
                              // accepts with Return.
                              auto *line = dialog.findChild<QLineEdit *>();
                              QTest::keyClicks(line, reply.value_or(QString()));
                              QTest::keyClick(line, reply ? Qt::Key_Return : Qt::Key_Escape);
                          }});
}

void Dialogs::expectDialog(const QString &name, std::function<void(QDialog &)> operate)
{
    const auto matches = [=](QDialog &dialog) {
        // The name may be the object's own, its class or a base class.
        return dialog.objectName() == name || dialog.inherits(qPrintable(name));
    };
    m_expected.push_back({name, matches, std::move(operate)});
}

bool Dialogs::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous events come from the window system, as when a window is restored, and must not
    // bring a second answer.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Queued, so that the answer comes from inside the dialog's own event loop.
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            QMetaObject::invokeMethod(
                dialog, [this, dialog] { answer(*dialog); }, Qt::QueuedConnection);
    }
    return false;
}

void Dialogs::answer(QDialog &dialog)
{
    // Turns null if the dialog is deleted while it is being operated.
    const QPointer<QDialog> alive(&dialog);
    dialog.activateWindow();
    QApplication::processEvents();

    if (!m_expected.empty() && m_expected.front().matches(dialog)) {
        // Taken off the list before it runs, because operating may open another dialog, which is
        // then held against the next expectation.
        const Expected expected = std::move(m_expected.front());
        m_expected.pop_front();
        // An exception must not travel through Qt's event loop, so it becomes a test failure here.
        try {
            expected.operate(dialog);
        } catch (const std::exception &failure) {
            ADD_FAILURE() << failure.what();
        }
    } else if (m_other) {
        m_other(dialog);
    } else {
        ADD_FAILURE() << "Unexpected dialog: " << describe(dialog);
    }
    // A dialog left open would keep its exec() waiting and the test with it.
    if (alive && alive->isVisible())
        alive->reject();
}

} // namespace velmora::test
