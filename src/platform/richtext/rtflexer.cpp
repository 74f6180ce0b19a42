/*
 * Splits raw RTF bytes into braces, control words and text. next() looks at the first byte that is
 * left and hands over to the code for that kind of token; all input is consumed through take(),
 * the one place that checks for running past the end. The lexer and the names in its tokens are
 * views, so the caller's bytes must outlive both.
 */
#include "platform/richtext/rtflexer.h"

#include "platform/system/error.h"

#include <algorithm>
#include <charconv>

namespace velmora::richtext {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isText(char c)
{
    return c != '\\' && c != '{' && c != '}' && !isLineEnd(c);
}

RtfToken textToken(std::string_view bytes)
{
    // Code page 1252 is Latin-1 but for these 32 characters.
    static constexpr QStringView from0x80 = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    for (QChar &c : text) {
        // Byte 0x80 picks the first entry, the euro sign.
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = from0x80[c.unicode() - 0x80];
    }
    return {.kind = RtfToken::Text, .text = text};
}

} // namespace

RtfLexer::RtfLexer(QByteArrayView rtf)
    : m_rest(rtf.data(), std::size_t(rtf.size()))
    , m_size(m_rest.size())
{}

RtfToken RtfLexer::next()
{
    // Bare line ends are no part of the text.
    takeWhile(isLineEnd);
    if (takeIf('{'))
        return {RtfToken::GroupStart};
    if (takeIf('}'))
        return {RtfToken::GroupEnd};
    if (takeIf('\\')) {
        const std::string_view name = takeWhile(isLetter);
        return name.empty() ? controlSymbol() : controlWord(name);
    }
    if (m_rest.empty())
        fail("il testo è incompleto");
    // Never empty, since the cases above have dealt with every byte that isText() refuses.
    return textToken(takeWhile(isText));
}

void RtfLexer::skipGroup()
{
    // Counting tokens rather than bytes keeps \{ and the raw data after \bin from upsetting the
    // depth.
    for (qsizetype depth = 1; depth > 0;) {
        const RtfToken::Kind kind = next().kind;
        depth += (kind == RtfToken::GroupStart) - (kind == RtfToken::GroupEnd);
    }
}

bool RtfLexer::atEnd() const
{
    // As a signed char, a byte from 0x80 up would be negative and pass for white space.
    return std::ranges::all_of(m_rest, [](unsigned char c) { return c <= ' '; });
}

void RtfLexer::fail(const QString &reason) const
{
    throw Error(QString("RTF non valido alla posizione %1: %2").arg(m_size - m_rest.size()).arg(reason));
}

std::string_view RtfLexer::take(std::size_t count)
{
    if (count > m_rest.size())
        fail("il testo è incompleto");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

std::string_view RtfLexer::takeWhile(bool (*matches)(char))
{
    return take(std::size_t(std::ranges::find_if_not(m_rest, matches) - m_rest.begin()));
}

bool RtfLexer::takeIf(char expected)
{
    return m_rest.starts_with(expected) && !take(1).empty();
}

RtfToken RtfLexer::controlWord(std::string_view name)
{
    RtfToken token{RtfToken::Control, name};
    const std::size_t firstDigit = m_rest.starts_with('-') ? 1 : 0;
    if (firstDigit < m_rest.size() && isDigit(m_rest[firstDigit])) {
        // Word processors write some identifiers as unsigned 32-bit numbers.
        qint64 number = 0;
        // from_chars reads the minus sign itself. 4294967295 is let through and becomes INT_MAX; a
        // larger number is an error.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc() || number < INT_MIN || number > UINT_MAX)
            fail("numero troppo grande");
        token.number = int(std::min<qint64>(number, INT_MAX));
        take(std::size_t(end - m_rest.data()));
    }
    // One space merely ends the word, and a second one is text. It must go before the \bin data,
    // whose length does not count it.
    takeIf(' ');
    // A negative length turns into a huge std::size_t, on which take() fails.
    if (name == "bin")
        take(std::size_t(token.number.value_or(0)));
    return token;
}

RtfToken RtfLexer::controlSymbol()
{
    const std::string_view symbol = take(1);
    // Tested ahead of isText(), which refuses line ends too. After a CR, next() skips the LF.
    if (isLineEnd(symbol[0]))
        return {RtfToken::Control, "par"};
    if (!isText(symbol[0]))
        return textToken(symbol);
    if (symbol != "'")
        return {RtfToken::Control, symbol};

    const std::string_view digits = take(2);
    unsigned char byte = 0;
    // Both digits must be used up: \'e8 gives è, while \'4g stops after the 4 and fails.
    if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
        fail("codice di carattere errato");
    return textToken(std::string(1, char(byte)));
}

} // namespace velmora::richtext
