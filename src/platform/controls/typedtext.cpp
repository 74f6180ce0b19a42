#include "platform/controls/typedtext.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>

namespace velmora::typed {

namespace {

/// A tab, or any character that ends a line or a paragraph.
bool breaksTheLine(QChar c)
{
    static constexpr std::u16string_view breaks = u"\t\n\v\f\r\u0085\u2028\u2029";
    return breaks.find(c.unicode()) != std::u16string_view::npos;
}

/// What a character counts towards a limit, from the code points that make it up.
class Weight
{
public:
    void add(char32_t codePoint)
    {
        units += QChar::requiresSurrogates(codePoint) ? 2 : 1;
        const QChar::Category category = QChar::category(codePoint);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            ++marks;
    }

    // One, and one more for each mark beyond the few that a letter carries and for each further eight code units:
    // without that, a single character could hold any length of text.
    qsizetype value() const
    {
        constexpr qsizetype fewMarks = 3;
        constexpr qsizetype unitsEach = 8;
        return units == 0 ? 0 : std::max({qsizetype(1), 1 + marks - fewMarks, (units + unitsEach - 1) / unitsEach});
    }

private:
    qsizetype units = 0;
    qsizetype marks = 0;
};

qsizetype weightOf(QStringView character)
{
    Weight weight;
    for (const char32_t codePoint : character.toUcs4())
        weight.add(codePoint);
    return weight.value();
}

/// The end of the longest start of a character that counts no more than `most`.
qsizetype prefixWithin(QStringView text, qsizetype start, qsizetype end, qsizetype most)
{
    Weight weight;
    qsizetype position = start;
    while (position < end) {
        const bool pair = text[position].isHighSurrogate() && position + 1 < end;
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text[position], text[position + 1]) : text[position].unicode();
        weight.add(codePoint);
        if (weight.value() > most)
            break;
        position += pair ? 2 : 1;
    }
    return position;
}

} // namespace

bool isUnreadable(QStringView text, qsizetype position)
{
    const QChar c = text[position];
    if (c.isHighSurrogate())
        return position + 1 == text.size() || !text[position + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return position == 0 || !text[position - 1].isHighSurrogate();
    return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n';
}

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end > 0; end = boundaries.toNextBoundary()) {
        count += weightOf(text.sliced(start, end - start));
        start = end;
    }
    return count;
}

qsizetype charactersBefore(QStringView text, qsizetype position, qsizetype count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(position);
    while (count > 0 && position > 0) {
        const qsizetype start = std::max<qsizetype>(boundaries.toPreviousBoundary(), 0);
        const qsizetype weight = weightOf(text.sliced(start, position - start));
        // A character that counts for more than is to go keeps its letter and what marks fit.
        if (weight > count)
            return prefixWithin(text, start, position, weight - count);
        count -= weight;
        position = start;
    }
    return position;
}

void keepOnOneLine(QString &text, int &cursor)
{
    for (QChar &c : text) {
        if (breaksTheLine(c))
            c = u' ';
    }
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (!isUnreadable(text, i))
            continue;
        text.remove(i, 1);
        if (i < cursor)
            --cursor;
    }
}

QValidator::State OneLine::validate(QString &text, int &cursor) const
{
    keepOnOneLine(text, cursor);
    return Acceptable;
}

} // namespace velmora::typed
