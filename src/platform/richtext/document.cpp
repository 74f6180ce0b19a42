/*
 * Joins paragraphs into one flat text and rebuilds them with parts of that text exchanged.
 * Positions count the characters of the runs plus one CR for each paragraph, and the editor walks
 * through paragraphs and replacements in that same order, so both sides must agree on the count. A
 * paragraph stays open until its CR is reached, which lets new text split it and lets a replaced
 * CR join it to the next one.
 */
#include "platform/richtext/document.h"

#include <algorithm>
#include <optional>

namespace velmora::richtext {

namespace {

bool endsParagraph(QChar c)
{
    return c == '\r' || c == '\n' || c == QChar::ParagraphSeparator;
}

/// Takes a document's text from start to end and makes the paragraphs of its edited copy.
class Editor
{
public:
    explicit Editor(const QList<Replacement> &replacements)
        : m_next(replacements.begin())
        , m_end(replacements.end())
    {}

    void take(const Paragraph &paragraph)
    {
        // A paragraph is still open here if its CR was replaced: "abc" and "de", with position 3
        // replaced by nothing, become "abcde" in the paragraph format of "abc".
        if (!m_open)
            m_open = Paragraph{paragraph.format};
        for (const Run &run : paragraph.runs)
            take(run.text, run.format);
        take(u"\r", paragraph.mark);
    }

    QList<Paragraph> finish()
    {
        // A paragraph with text is left open only if the last CR was replaced; its mark went with
        // it, so the last run's format serves.
        if (m_open && !m_open->runs.isEmpty())
            m_paragraphs.append(close(m_open->runs.last().format));
        return m_paragraphs;
    }

private:
    void take(QStringView text, const CharFormat &format)
    {
        while (!text.isEmpty()) {
            qsizetype length = text.size();
            if (m_next != m_end && m_next->position <= m_position) {
                insert(m_next->text, format);
                if (m_next->keepsWithNext)
                    m_open->format.keepWithNext = true;
                // The range may reach into later runs and paragraphs, so its end is kept from one
                // call to the next.
                m_replacedUpTo = m_next->position + m_next->length;
                ++m_next;
            }
            if (m_position < m_replacedUpTo) {
                length = std::min(length, m_replacedUpTo - m_position);
            } else if (text == u"\r") {
                m_paragraphs.append(close(format));
                m_open.reset();
            } else {
                // Stops short of the next replacement, so that the loop comes round exactly at its
                // start.
                if (m_next != m_end)
                    length = std::min(length, m_next->position - m_position);
                m_open->append(text.first(length), format);
            }
            m_position += length;
            text = text.sliced(length);
        }
    }

    void insert(QStringView text, const CharFormat &format)
    {
        for (;;) {
            const qsizetype length = std::ranges::find_if(text, endsParagraph) - text.begin();
            m_open->append(text.first(length), format);
            if (length == text.size())
                return;
            m_paragraphs.append(close(format));
            m_open->format.startsPage = false;
            text = text.sliced(length);
            text = text.sliced(text.startsWith(u"\r\n") ? 2 : 1);
        }
    }

    // Takes the runs but leaves the format, so that insert() can go on filling the same open
    // paragraph.
    Paragraph close(const CharFormat &mark) { return {m_open->format, std::exchange(m_open->runs, {}), mark}; }

    QList<Replacement>::const_iterator m_next;
    QList<Replacement>::const_iterator m_end;
    qsizetype m_position = 0;
    qsizetype m_replacedUpTo = 0;
    std::optional<Paragraph> m_open;
    QList<Paragraph> m_paragraphs;
};

} // namespace

void Paragraph::append(QStringView text, const CharFormat &charFormat)
{
    if (text.isEmpty())
        return;
    if (runs.isEmpty() || runs.last().format != charFormat)
        runs.append({{}, charFormat});

    QString &target = runs.last().text;
    target += text;
    const auto isControl = [](QChar c) { return (c < QChar::Space && c != '\t') || endsParagraph(c); };
    // One character gives way to one blank, so lengths and positions stay as they were.
    std::replace_if(target.end() - text.size(), target.end(), isControl, QChar::Space);
}

QString Paragraph::text() const
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    return text;
}

QString Document::text() const
{
    QString text;
    for (const Paragraph &paragraph : paragraphs)
        text += paragraph.text() + '\r';
    return text;
}

Document Document::replaced(const QList<Replacement> &replacements) const
{
    Editor editor(replacements);
    for (const Paragraph &paragraph : paragraphs)
        editor.take(paragraph);
    return {page, editor.finish()};
}

} // namespace velmora::richtext
