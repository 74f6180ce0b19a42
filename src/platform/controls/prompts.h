#pragma once

#include <QString>

class QDialog;
class QWidget;

/// Modal questions. Texts are plain, never markup; a box without a title of its own shows the application's, and every
/// box is wide enough for its title.
namespace velmora::prompts {

void inform(QWidget *parent, const QString &text, const QString &title = {});
void warn(QWidget *parent, const QString &text, const QString &title = {});
/// What OK leads to. A question before a deletion offers Cancel, so that Enter pressed by habit keeps the data.
enum class Outcome { Harmless, Deletion };
/// OK or Cancel.
bool confirm(QWidget *parent, const QString &text, const QString &title = {}, Outcome outcome = Outcome::Harmless);
/// Yes or No, with No as the default.
bool ask(QWidget *parent, const QString &text, const QString &title = {});
/// The text typed, without blanks at either end; empty when cancelled or blank.
QString input(QWidget *parent, const QString &prompt, const QString &title = {});

/// Runs any dialog under the arrow pointer and wholly on the screen, and hands the keyboard back to its owner
/// afterwards.
int run(QDialog &dialog);

} // namespace velmora::prompts
