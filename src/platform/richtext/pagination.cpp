/*
 * Turns a document into pages, and splits table rows that overrun their columns into paragraphs of
 * their own. For pages, the paragraphs become one flat list of rows, each a line with its spacing
 * and its rules for staying with the next; then page after page takes as many rows from the front
 * as fit and composes them at their final places. Rows point to the formats in the document, which
 * must therefore stay unchanged while they are in use.
 */
#include "platform/richtext/pagination.h"

#include "platform/richtext/linebreaker.h"
#include "platform/system/error.h"

#include <span>

namespace velmora::richtext {

namespace {

[[noreturn]] void failForLackOfRoom()
{
    throw Error("I margini non lasciano spazio per il testo.");
}

// The room that a border takes between the paragraph's outer edge and its text.
qreal inset(const ParagraphFormat &format, Side side)
{
    return format.borders[side].width + format.borders[side].padding;
}

/// A line with what the page needs to know of its paragraph.
struct Row
{
    Line line;
    const ParagraphFormat *format;
    qreal left; ///< The outer edges of the paragraph's borders and shading.
    qreal right;
    qreal spaceAbove = 0;
    bool startsPage = false;
    bool keptWithNext = false;

    qreal height() const { return line.ascent + line.descent; }
};

/// Successive paragraphs with the same borders and edges stand in one frame.
bool shareFrame(const Row &a, const Row &b)
{
    return a.format->borders == b.format->borders && a.left == b.left && a.right == b.right;
}

/// From the bottom of one line to the top of the next.
qreal distance(const Row &above, const Row &below)
{
    // Lines of one paragraph share their frame and have no space above, except the first, so they
    // follow each other directly.
    return below.spaceAbove + (shareFrame(above, below) ? 0 : inset(*above.format, Bottom) + inset(*below.format, Top));
}

Measure measureOf(const ParagraphFormat &format, qreal width, qreal scale)
{
    const qreal left = std::max(0, format.leftIndent) * scale;
    // A first line hanging out past the margin is held at it: indents of 720 and -1000 give 0, not
    // -280.
    const qreal firstLeft = std::max(0, format.leftIndent + format.firstLineIndent) * scale;
    const qreal right = width - std::max(0, format.rightIndent) * scale;
    return {firstLeft + inset(format, Left), left + inset(format, Left), right - inset(format, Right), scale};
}

std::vector<Row> rowsOf(const Document &document, qreal width)
{
    const qreal ownWidth = document.page.paper.shrunkBy(document.page.margins).width();
    // Indents and tabs shrink on a narrower page but never grow: if a text width of 9638 has to
    // fit into 4819, an indent of 720 becomes 360.
    const qreal scale = ownWidth > width ? width / ownWidth : 1;
    Typefaces typefaces;
    std::vector<Row> rows;
    for (const Paragraph &paragraph : document.paragraphs) {
        const ParagraphFormat &format = paragraph.format;
        const Measure measure = measureOf(format, width, scale);
        // The frame has to enclose the line that starts furthest left, be it the first or a later
        // one.
        const qreal left = std::min(measure.left, measure.firstLeft) - inset(format, Left);
        const qreal right = measure.right + inset(format, Right);
        std::vector<Line> lines = breakIntoLines(paragraph, measure, typefaces);
        if (lines.empty())
            failForLackOfRoom();

        for (std::size_t i = 0; i < lines.size(); ++i) {
            Row row{std::move(lines[i]), &format, left, right};
            if (i == 0) {
                row.startsPage = format.startsPage;
                const bool followsText = !rows.empty() && !format.startsPage;
                // The space after a paragraph is charged to the next one's first row, and both
                // spaces add up. After a forced page start the earlier one is dropped.
                row.spaceAbove = format.spaceBefore + (followsText ? rows.back().format->spaceAfter : 0);
            }
            // Neither the first nor the last line of a paragraph is left alone on a page.
            const std::size_t linesBelow = lines.size() - 1 - i;
            // Of four lines, the first and third are kept with the next, so the only break inside
            // is two and two; three lines stay whole.
            row.keptWithNext = linesBelow == 0 ? format.keepWithNext : format.keepTogether || i == 0 || linesBelow == 1;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

/// How many of the rows go on a page that has `room` from the top of its first line.
std::size_t rowsFitting(std::span<const Row> rows, qreal room)
{
    std::size_t upToLastBreak = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A forced page start wins over any wish to stay with the next row.
        if (i > 0 && rows[i].startsPage)
            return i;
        room -= rows[i].height() + (i > 0 ? distance(rows[i - 1], rows[i]) : 0);
        // The frame is closed at the foot of the page, so each row must leave room for its lower
        // border. Without an allowed break the page ends right before this row, and the result is
        // 0 if that is the first one.
        if (room < inset(*rows[i].format, Bottom))
            return upToLastBreak > 0 ? upToLastBreak : i;
        if (!rows[i].keptWithNext)
            upToLastBreak = i + 1;
    }
    return rows.size();
}

void addShading(Page &page, const QRectF &area, const QColor &colour)
{
    // One rectangle for adjoining lines: separate ones show seams when they are smoothed.
    if (!page.fills.empty()) {
        Fill &last = page.fills.back();
        if (last.colour == colour && last.area.left() == area.left() && last.area.right() == area.right()
            && last.area.bottom() + 1 > area.top()) {
            last.area.setBottom(area.bottom());
            return;
        }
    }
    page.fills.push_back({area, colour});
}

void addBorders(std::vector<Fill> &fills, const QRectF &frame, const std::array<Border, SideCount> &borders)
{
    // In the order of Side, which indexes both arrays. The strips lie inside the frame, whose area
    // already includes the insets.
    const std::array<QRectF, SideCount> areas{
        QRectF(frame.left(), frame.top(), frame.width(), borders[Top].width),
        QRectF(frame.left(), frame.top(), borders[Left].width, frame.height()),
        QRectF(frame.left(), frame.bottom() - borders[Bottom].width, frame.width(), borders[Bottom].width),
        QRectF(frame.right() - borders[Right].width, frame.top(), borders[Right].width, frame.height()),
    };
    for (const Side side : {Top, Left, Bottom, Right}) {
        if (borders[side].width > 0)
            fills.push_back({areas[side], borders[side].colour});
    }
}

/// Takes the texts out of the rows. `origin` is on the left margin, at the top of the first line.
Page compose(std::span<Row> rows, QPointF origin)
{
    Page page;
    // Collected apart and added last: shading would otherwise paint over them, and one in between
    // would keep addShading() from joining its rectangles.
    std::vector<Fill> borders;
    qreal y = origin.y();
    qreal frameTop = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        const ParagraphFormat &format = *row.format;
        // The ends of the page count as frame ends too, so a frame that runs over two pages is
        // closed on the first and opened again on the second.
        const bool opensFrame = i == 0 || !shareFrame(rows[i - 1], row);
        const bool closesFrame = i + 1 == rows.size() || !shareFrame(row, rows[i + 1]);
        // Moving the texts out of the previous row leaves its ascent and descent, so its height
        // still holds.
        if (i > 0)
            y += rows[i - 1].height() + distance(rows[i - 1], row);

        QRectF area(origin.x() + row.left, y, row.right - row.left, row.height());
        area.adjust(0, opensFrame ? -inset(format, Top) : 0, 0, closesFrame ? inset(format, Bottom) : 0);
        if (opensFrame)
            frameTop = area.top();
        if (closesFrame)
            addBorders(borders, {QPointF(area.left(), frameTop), area.bottomRight()}, format.borders);
        if (format.shading.isValid()) {
            // Between paragraphs of equal shading the space is filled as well, so no white stripe
            // is left.
            const bool continues = i > 0 && rows[i - 1].format->shading == format.shading;
            addShading(page, area.adjusted(0, continues ? -row.spaceAbove : 0, 0, 0), format.shading);
        }

        for (PlacedText &placed : std::exchange(row.line.texts, {})) {
            // Turns the baseline at 0 into a place on the sheet: the top of the line plus its
            // ascent.
            placed.baseline += QPointF(origin.x(), y + row.line.ascent);
            page.texts.push_back(std::move(placed));
        }
    }
    page.fills.insert(page.fills.end(), borders.begin(), borders.end());
    return page;
}

} // namespace

std::vector<Page> paginate(const Document &document, const PageSetup &setup)
{
    const QRectF area = QRectF({}, setup.paper).marginsRemoved(setup.margins);
    if (area.isEmpty())
        failForLackOfRoom();

    std::vector<Row> rows = rowsOf(document, area.width());
    std::vector<Page> pages;
    for (std::span<Row> rest = rows; !rest.empty();) {
        // The space above a paragraph is lost where the page ended by itself.
        const Row &first = rest.front();
        const qreal top =
            inset(*first.format, Top) + (first.startsPage || &first == rows.data() ? first.spaceAbove : 0);
        const std::size_t count = rowsFitting(rest, area.height() - top);
        // Also what keeps the loop from going round for ever, as no row would be used up.
        if (count == 0)
            failForLackOfRoom();
        // A page without any text is dropped, even if it has shading or borders.
        if (Page page = compose(rest.first(count), area.topLeft() + QPointF(0, top)); !page.texts.empty())
            pages.push_back(std::move(page));
        rest = rest.subspan(count);
    }
    // There is at least one page, also for an empty document.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

Document withRowsInColumns(Document document, Typefaces &typefaces)
{
    const qreal width = document.page.paper.shrunkBy(document.page.margins).width();
    for (const Paragraph &whole : std::exchange(document.paragraphs, {})) {
        Paragraph rest = whole;
        // Measured at the document's own width, hence the scale of 1. Each round splits off the
        // cells before the first overrun and looks at the remainder again.
        while (const auto tab = firstOverrun(rest, measureOf(rest.format, width, 1), typefaces)) {
            // The cells that stay behind leave their tabs, so that the others find their own stops.
            const QString text = rest.text();
            const QString skipped(text.first(*tab).count('\t') + 1, '\t');
            // With the overrun at the second tab, "a", "b" and "c" become a row with "a" and "b"
            // and one with two tabs before "c". That one has as many tabs as before and so still
            // counts as a row.
            const QList<Paragraph> parts = Document{{}, {rest}}.replaced({{*tab, 1, '\r' + skipped}}).paragraphs;
            document.paragraphs << parts.first();
            // The parts are to look like one row: they stay on one page, and the paragraph's
            // spacing remains only above the first and below the last.
            document.paragraphs.last().format.keepWithNext = true;
            document.paragraphs.last().format.spaceAfter = 0;
            rest = parts.last();
            rest.format.spaceBefore = 0;
        }
        document.paragraphs << rest;
    }
    return document;
}

} // namespace velmora::richtext
