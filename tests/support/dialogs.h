#pragma once

#include <QMessageBox>

#include <deque>
#include <functional>

namespace velmora::test {

/// Answers the program's modal dialogs. A test announces each one, in order, before the action that opens it; any
/// other dialog fails the test, and so does one that never came.
class Dialogs : public QObject
{
public:
    Dialogs();
    ~Dialogs() override;

    /// A message box whose text contains `text`; its title is checked when one is given.
    void expectMessage(
        const QString &text, QMessageBox::StandardButton answer = QMessageBox::Ok, const QString &title = {});
    /// An input box; without a reply it is cancelled.
    void expectInput(const QString &prompt, const std::optional<QString> &reply);
    /// Any dialog, by object name or class name. `operate` runs while it is open; left open, it is cancelled.
    void expectDialog(const QString &name, std::function<void(QDialog &)> operate);

    /// For a test that cannot know which dialogs will come: takes those that were not announced.
    void onOtherDialogs(std::function<void(QDialog &)> operate) { m_other = std::move(operate); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Expected
    {
        QString description;
        std::function<bool(QDialog &)> matches;
        std::function<void(QDialog &)> operate;
    };

    void answer(QDialog &dialog);

    std::deque<Expected> m_expected;
    std::function<void(QDialog &)> m_other;
};

} // namespace velmora::test
