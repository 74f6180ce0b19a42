#pragma once

#include <QString>
#include <QValidator>

/// What the user brings into a box by typing, pasting or dropping, made fit to be stored and read by any program.
namespace velmora::typed {

/// A tab, or any character that ends a line or a paragraph.
bool breaksTheLine(QChar c);

/// Drops the control characters, which other readers cut the text at or show as nothing, but for tabs and line
/// breaks, and any half of a surrogate pair that has lost the other. The cursor moves with the text before it.
void dropUnreadable(QString &text, int &cursor);
/// Whether dropUnreadable() would drop the character at this position.
bool isUnreadable(QStringView text, qsizetype position);

/// Characters as the user sees them: an emoji, or a letter with its accents, counts one.
qsizetype characterCount(QStringView text);
/// The position that lies so many characters before the given one, or the start.
qsizetype charactersBefore(QStringView text, qsizetype position, qsizetype count);

/// For a line edit that is not a TextBox: what the user brings in stays on one line and readable.
class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &cursor) const override;
};

} // namespace velmora::typed
