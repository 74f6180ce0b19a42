#pragma once

#include "platform/richtext/document.h"
#include "platform/richtext/typeface.h"

#include <QTextBoundaryFinder>

#include <span>
#include <vector>

namespace velmora::richtext {

/// A paragraph's text with the width of any part of it. Ranges run from `from` up to, not including, `to`.
class MeasuredText
{
public:
    struct Span
    {
        qsizetype from;
        qsizetype to;
        Typeface *typeface;
        QColor colour;
    };

    MeasuredText(const Paragraph &paragraph, Typefaces &typefaces);

    const QString &text() const { return m_text; }
    qreal width(qsizetype from, qsizetype to) const { return m_offsets[to] - m_offsets[from]; }
    /// The runs that the range touches: at least one, also for an empty range.
    std::span<const Span> spans(qsizetype from, qsizetype to) const;

    /// The end of the range without its trailing blanks, which take no room at the end of a line.
    qsizetype trimmed(qsizetype from, qsizetype to) const;
    /// The end of the whole words of the range that fit into `room`, with the blanks after them.
    qsizetype wordsFitting(qsizetype from, qsizetype to, qreal room);
    qsizetype charactersFitting(qsizetype from, qsizetype to, qreal room) const;

private:
    QString m_text;
    std::vector<Span> m_spans;
    std::vector<qreal> m_offsets{0};
    QTextBoundaryFinder m_breaks;
};

} // namespace velmora::richtext
