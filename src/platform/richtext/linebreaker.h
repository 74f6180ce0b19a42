#pragma once

#include "platform/richtext/document.h"
#include "platform/richtext/page.h"
#include "platform/richtext/typeface.h"

#include <optional>

namespace velmora::richtext {

struct Line
{
    qreal ascent = 0;
    qreal descent = 0;
    std::vector<PlacedText> texts; ///< From the left margin, on a baseline at 0.
};

/// Where a paragraph's lines start and end, from the left margin.
struct Measure
{
    qreal firstLeft = 0;
    qreal left = 0;
    qreal right = 0;
    qreal tabScale = 1;
};

/// Breaks a paragraph into at least one line. None passes the right end of the measure; where not even one
/// character fits, the result is empty.
///
/// A paragraph with one tab for each tab stop is a row of a table: after a cell that overruns the next stop the row
/// goes on in a new line, so that every cell stays under its heading.
std::vector<Line> breakIntoLines(const Paragraph &paragraph, const Measure &measure, Typefaces &typefaces);

/// The position of the first tab at which such a row has to go on in a new line, if any.
std::optional<qsizetype> firstOverrun(const Paragraph &paragraph, const Measure &measure, Typefaces &typefaces);

} // namespace velmora::richtext
