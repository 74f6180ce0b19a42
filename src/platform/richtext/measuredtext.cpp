/*
 * Measures a paragraph once and then answers width and fitting questions from running totals. The
 * constructor adds up the advances of the characters, so a width is one subtraction and a fit is a
 * binary search. Word fitting starts from the character fit and steps back to a place where a line
 * may break.
 */
#include "platform/richtext/measuredtext.h"

#include <algorithm>

namespace velmora::richtext {

MeasuredText::MeasuredText(const Paragraph &paragraph, Typefaces &typefaces)
    : m_text(paragraph.text())
{
    m_offsets.reserve(std::size_t(m_text.size()) + 1);
    qsizetype from = 0;
    for (const Run &run : paragraph.runs) {
        Typeface &typeface = typefaces.of(run.format);
        for (auto c = run.text.begin(); c != run.text.end(); ++c) {
            // The first half of a surrogate pair has all its width, so that no line ends between the halves.
            const bool startsPair = c->isHighSurrogate() && c + 1 != run.text.end();
            const char32_t character = startsPair ? QChar::surrogateToUcs4(c[0], c[1]) : c->unicode();
            // Entry i is the width before character i: advances of 100 and 120 give 0, 100, 220.
            m_offsets.push_back(m_offsets.back() + (c->isLowSurrogate() ? 0 : typeface.advance(character)));
        }
        m_spans.push_back({from, from + run.text.size(), &typeface, run.format.colour});
        from += run.text.size();
    }
    // Without runs the paragraph's mark supplies the typeface, and spans() can rely on a last
    // element.
    if (m_spans.empty())
        m_spans.push_back({0, 0, &typefaces.of(paragraph.mark), {}});
}

std::span<const MeasuredText::Span> MeasuredText::spans(qsizetype from, qsizetype to) const
{
    const auto last = m_spans.end() - 1;
    // The last span is left out of the search and is the answer when no other matches, so a range
    // at the very end of the text is covered.
    const auto first = std::ranges::upper_bound(m_spans.begin(), last, from, {}, &Span::to);
    return {first, std::ranges::lower_bound(first, last, to, {}, &Span::to) + 1};
}

qsizetype MeasuredText::trimmed(qsizetype from, qsizetype to) const
{
    while (to > from && m_text[to - 1] == ' ')
        --to;
    return to;
}

qsizetype MeasuredText::wordsFitting(qsizetype from, qsizetype to, qreal room)
{
    qsizetype end = charactersFitting(from, to, room);
    while (end < to && m_text[end] == ' ')
        ++end;
    if (end == to)
        return to;

    if (!m_breaks.isValid())
        m_breaks = QTextBoundaryFinder(QTextBoundaryFinder::Line, m_text);
    // If "ab cde" has room for "ab c", this steps back from 4 to 3. Reaching `from` means that not
    // even the first word fits.
    for (; end > from; --end) {
        m_breaks.setPosition(end);
        if (m_breaks.isAtBoundary())
            break;
    }
    return end;
}

qsizetype MeasuredText::charactersFitting(qsizetype from, qsizetype to, qreal room) const
{
    // Half a twip of grace, or rounding would wrap a text that was aligned to the very end of its room.
    const auto first = m_offsets.begin();
    return std::upper_bound(first + from + 1, first + to + 1, m_offsets[from] + room + 0.5) - first - 1;
}

} // namespace velmora::richtext
