#pragma once

#include <QString>
#include <QValidator>

/// What the user brings into a box by typing, pasting or dropping, made fit to be stored and read by any program.
namespace velmora::typed {

/// Whether the character at this position is one that no reader keeps: a control character, which other readers cut
/// the text at or show as nothing, but for a tab or a line break; or half of a surrogate pair that has lost the other.
bool isUnreadable(QStringView text, qsizetype position);
/// Turns tabs and line breaks into blanks and drops what no reader keeps. The cursor moves with the text before it.
void keepOnOneLine(QString &text, int &cursor);

/// Characters as the user sees them: an emoji, or a letter with its accents, counts one. But a character with more
/// than three combining marks counts one more for each further mark, and one of more than eight code units one for
/// each eight, so that a limit bounds what a box stores.
qsizetype characterCount(QStringView text);
/// The position that lies so many characters before the given one, or the start. It may fall inside a character that
/// counts for several, after its letter and the marks that fit.
qsizetype charactersBefore(QStringView text, qsizetype position, qsizetype count);

/// For a line edit that is not a TextBox: what the user brings in stays on one line and readable.
class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &cursor) const override;
};

} // namespace velmora::typed
