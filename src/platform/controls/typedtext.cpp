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
    while (boundaries.toNextBoundary() > 0)
        ++count;
    return count;
}

qsizetype charactersBefore(QStringView text, qsizetype position, qsizetype count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(position);
    for (; count > 0 && position > 0; --count)
        position = boundaries.toPreviousBoundary();
    return std::max<qsizetype>(position, 0);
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
