/*
 * Lays out one paragraph as lines of placed text, moving a pen position from left to right. For
 * each cell, the tab before it first moves the pen to a stop, then the cell flows over as many
 * lines as it needs, and a finished line is shifted for the paragraph's alignment. The pen, the
 * line in progress and the count of tabs done carry over from cell to cell, so a breaker serves
 * for a single run. Baselines stay at 0 here, since heights are added up only when pages are
 * composed.
 */
#include "platform/richtext/linebreaker.h"

#include "platform/richtext/measuredtext.h"

#include <algorithm>
#include <cmath>

namespace velmora::richtext {

namespace {

// Half an inch, in twips.
constexpr qreal defaultTabDistance = 720;

/// How much of a text lies left of the point that it is aligned to.
qreal shareOnTheLeft(Alignment alignment)
{
    // A text 300 wide at a stop at 1000 starts at 700, 850 or 1000 when aligned right, centred or
    // left.
    return alignment == Alignment::Right ? 1 : alignment == Alignment::Centre ? 0.5 : 0;
}

/// Sets a paragraph cell by cell; a cell is the text up to the next tab or line separator.
class LineBreaker
{
public:
    LineBreaker(const Paragraph &paragraph, const Measure &measure, Typefaces &typefaces)
        : m_format(paragraph.format)
        , m_measure(measure)
        , m_text(paragraph, typefaces)
        , m_isRow(m_text.text().count('\t') == m_format.tabStops.size())
        , m_lineLeft(measure.firstLeft)
        , m_x(measure.firstLeft)
    {}

    std::vector<Line> run()
    {
        const QString &text = m_text.text();
        const auto endsCell = [](QChar c) { return c == '\t' || c == QChar::LineSeparator; };
        // The end of the text counts as a cell's end too, so an empty paragraph, or one that ends
        // in a tab or separator, still gets its last, empty cell and its line.
        for (qsizetype from = 0, to = 0; from <= text.size(); from = to + 1) {
            to = std::find_if(text.begin() + from, text.end(), endsCell) - text.begin();
            if (from > 0 && text[from - 1] == '\t')
                tab(from, to);
            if (!flow(from, to))
                return {};
            if (to == text.size() || text[to] == QChar::LineSeparator)
                endLine();
        }
        return std::move(m_lines);
    }

    std::optional<qsizetype> firstOverrun() const { return m_firstOverrun; }

private:
    // A stop beyond the right end is pulled back to it, or its cell would start outside the
    // measure.
    qreal position(const TabStop &stop) const { return std::min(stop.position * m_measure.tabScale, m_measure.right); }

    /// Where a cell of this width starts, if it is to keep within the measure.
    qreal start(const TabStop &stop, qreal width) const
    {
        // A left-aligned cell may reach past the right end from here, as flow() wraps it; the
        // others are moved left until they fit.
        const qreal aligned = position(stop) - width * shareOnTheLeft(stop.alignment);
        return stop.alignment == Alignment::Left ? aligned : std::min(aligned, m_measure.right - width);
    }

    TabStop nextStop() const
    {
        // Strictly ahead: a tab typed exactly at a stop goes on to the following one. The search
        // relies on the stops being sorted.
        const auto isAhead = [this](const TabStop &stop) { return position(stop) > m_x; };
        const auto own = std::ranges::find_if(m_format.tabStops, isAhead);
        const bool hasOwn = own != m_format.tabStops.end();
        // A hanging indent is a tab stop too.
        if (m_x < m_measure.left && (!hasOwn || position(*own) > m_measure.left))
            return {int(std::ceil(m_measure.left / m_measure.tabScale))};
        if (hasOwn)
            return *own;
        // With a scale of 1, a pen at 1000 moves to 1440. The result is unscaled, because
        // position() applies the scale again.
        return {int((std::floor(m_x / m_measure.tabScale / defaultTabDistance) + 1) * defaultTabDistance)};
    }

    /// Moves on to where the cell after a tab starts.
    void tab(qsizetype from, qsizetype to)
    {
        const qreal width = m_text.width(from, m_text.trimmed(from, to));
        // In a row the n-th tab belongs to the n-th stop, wherever the pen is; the equal counts
        // keep the index in range.
        TabStop stop = m_isRow ? m_format.tabStops[m_tabsDone++] : nextStop();
        const bool runsIntoText = start(stop, width) < m_x;
        const bool findsNoRoom = m_text.wordsFitting(from, to, m_measure.right - start(stop, width)) == from;
        // An empty cell never asks for a new line, and neither does a line with nothing on it yet.
        // A row's cell that merely lacks room is wrapped by flow() instead.
        if (width > 0 && !m_line.texts.empty() && (runsIntoText || (findsNoRoom && !m_isRow))) {
            if (m_isRow && !m_firstOverrun)
                m_firstOverrun = from - 1;
            endLine();
            // A row's cell keeps its stop on the new line and so its column; elsewhere the stop is
            // sought afresh from the line's start.
            stop = m_isRow ? stop : nextStop();
        }

        const qreal x = std::max(m_x, start(stop, width));
        if (stop.dotted)
            placeDots(m_text.spans(from - 1, from).front(), x);
        m_x = x;
    }

    /// Sets a cell, over as many lines as it takes. False when not even one character fits into a line.
    bool flow(qsizetype from, qsizetype to)
    {
        for (;;) {
            const qreal room = m_measure.right - m_x;
            qsizetype end = m_text.wordsFitting(from, to, room);
            if (end == to) {
                // Trailing blanks are kept while there is room, so that a following tab starts
                // after them.
                place(from, m_text.width(from, to) > room ? m_text.trimmed(from, to) : to);
                return true;
            }
            // At the start of a line a word that does not fit will fit nowhere, so it is cut
            // between characters. Further along, the line ends and the word gets another try on a
            // fresh one.
            if (end == from && m_x == m_lineLeft) {
                end = m_text.charactersFitting(from, to, room);
                if (end == from)
                    return false;
            }
            // Only lines that were wrapped are stretched; the last line of a cell keeps its
            // natural width.
            if (m_format.alignment == Alignment::Justified)
                placeJustified(from, m_text.trimmed(from, end));
            else
                place(from, m_text.trimmed(from, end));
            endLine();
            from = end;
        }
    }

    void place(qsizetype from, qsizetype to)
    {
        // Even an empty range has one span, which gives a blank line its height.
        for (const MeasuredText::Span &span : m_text.spans(from, to)) {
            m_line.ascent = std::max(m_line.ascent, span.typeface->ascent());
            m_line.descent = std::max(m_line.descent, span.typeface->descent());
            const qsizetype first = std::max(from, span.from);
            const qsizetype end = std::min(to, span.to);
            // Blanks only move the pen, unless an underline makes them visible.
            if (m_text.trimmed(first, end) > first || (end > first && span.typeface->font().underline()))
                add(m_x, m_text.text().sliced(first, end - first), span);
            m_x += m_text.width(first, end);
        }
    }

    void placeJustified(qsizetype from, qsizetype to)
    {
        const QStringView upToEnd = QStringView(m_text.text()).first(to);
        const qsizetype gaps = upToEnd.sliced(from).count(u' ');
        // With 300 left over and three blanks, each gap grows by 100. A line without blanks skips
        // the loop, and with it the division by zero.
        const qreal slack = m_measure.right - m_x - m_text.width(from, to);
        for (qsizetype gap = 0; gap < gaps; ++gap) {
            const qsizetype end = upToEnd.indexOf(u' ', from) + 1;
            place(std::exchange(from, end), end);
            m_x += slack / qreal(gaps);
        }
        place(from, to);
    }

    void placeDots(const MeasuredText::Span &span, qreal end)
    {
        // On a common grid, so that the dots of successive lines stand in columns.
        const qreal step = std::max<qreal>(1, span.typeface->advance('.'));
        // With dots 60 wide, a pen at 1010 and an end at 1500, the first dot stands at 1020 and
        // eight fit.
        const qreal first = std::ceil(m_x / step) * step;
        if (const auto count = qsizetype((end - first) / step); count > 0)
            add(first, QString(count, '.'), span);
    }

    void add(qreal x, const QString &text, const MeasuredText::Span &span)
    {
        m_line.texts.push_back({{x, 0}, text, span.typeface->font(), span.colour});
    }

    void endLine()
    {
        const qreal shift = std::max<qreal>(0, m_measure.right - m_x) * shareOnTheLeft(m_format.alignment);
        for (PlacedText &placed : m_line.texts)
            placed.baseline.rx() += shift;
        m_lines.push_back(std::exchange(m_line, {}));
        // Only the first line starts at the first-line indent.
        m_x = m_lineLeft = m_measure.left;
    }

    // A reference, so the paragraph must outlive the breaker.
    const ParagraphFormat &m_format;
    const Measure m_measure;
    MeasuredText m_text;
    // Initialised from the measured text, so it has to be declared after it.
    const bool m_isRow;
    qsizetype m_tabsDone = 0;
    std::optional<qsizetype> m_firstOverrun;
    qreal m_lineLeft;
    qreal m_x;
    Line m_line;
    std::vector<Line> m_lines;
};

} // namespace

std::vector<Line> breakIntoLines(const Paragraph &paragraph, const Measure &measure, Typefaces &typefaces)
{
    return LineBreaker(paragraph, measure, typefaces).run();
}

std::optional<qsizetype> firstOverrun(const Paragraph &paragraph, const Measure &measure, Typefaces &typefaces)
{
    if (paragraph.format.tabStops.isEmpty())
        return std::nullopt;
    LineBreaker breaker(paragraph, measure, typefaces);
    breaker.run();
    return breaker.firstOverrun();
}

} // namespace velmora::richtext
