#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string_view>

namespace velmora::richtext {

struct RtfToken
{
    enum Kind { GroupStart, GroupEnd, Control, Text };

    Kind kind;
    std::string_view name; ///< Of a control word or symbol, without its backslash.
    std::optional<int> number;
    QString text; ///< Decoded from code page 1252.
};

/// Cuts RTF into its tokens, and throws an Error where that cannot be done.
class RtfLexer
{
public:
    explicit RtfLexer(QByteArrayView rtf);

    /// Throws at the end of the data, which a reader of sound RTF never reaches.
    RtfToken next();
    /// Passes over the rest of the current group, up to and including its closing brace.
    void skipGroup();
    /// True when nothing but white space is left.
    bool atEnd() const;
    [[noreturn]] void fail(const QString &reason) const;

private:
    std::string_view take(std::size_t count);
    std::string_view takeWhile(bool (*matches)(char));
    bool takeIf(char expected);
    RtfToken controlWord(std::string_view name);
    RtfToken controlSymbol();

    std::string_view m_rest;
    std::size_t m_size;
};

} // namespace velmora::richtext
