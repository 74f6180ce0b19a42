/*
 * Checks where text, fills and page breaks end up when a document is laid out. The tests build a
 * short RTF body, which layOut() reads and paginates on a tiny page, so that a few lines are
 * enough to reach a page's end. Positions are in twips; left() and right() count them from the
 * left margin, and outline() reduces pages to their text. Line and word widths come from real
 * fonts, hence the tolerance of one twip in most comparisons.
 */
#include "platform/richtext/pagination.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/error.h"

#include <QFontMetricsF>

#include <gmock/gmock.h>

namespace velmora::richtext {
namespace {

using testing::ElementsAre;

/// Room for 4000 twips of text in each of five lines.
const PageSetup smallPage{{4200, 1400}, {100, 100, 100, 100}};

// A setup other than smallPage makes the pages differ from the document's own page, which is how
// the tests reach the fitting of rows to other margins.
std::vector<Page> layOut(const QByteArray &body, const PageSetup &setup = smallPage)
{
    // The blank after \fs20 ends that control word; without it, a body beginning with a digit
    // would change the font size.
    Document document = readRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red9\green9\blue9;}\fs20 )" + body + "}");
    document.page = smallPage;
    return paginate(document, setup);
}

/// Each page's text, with a slash between its lines.
std::vector<std::string> outline(const std::vector<Page> &pages)
{
    std::vector<std::string> texts;
    for (const Page &page : pages) {
        QString text;
        qreal y = 0;
        for (const PlacedText &placed : page.texts) {
            // exchange() stores the new height and returns the old one, so a text starts a line
            // when its baseline differs from that of the text before it.
            const bool startsLine = std::exchange(y, placed.baseline.y()) != placed.baseline.y();
            text += (text.isEmpty() ? "" : startsLine ? "/" : " ") + placed.text.trimmed();
        }
        texts.push_back(text.toStdString());
    }
    return texts;
}

qreal left(const PlacedText &placed)
{
    return placed.baseline.x() - smallPage.margins.left();
}

// The width is measured anew with the font of the text, so trailing blanks count as well.
qreal right(const PlacedText &placed)
{
    return left(placed) + QFontMetricsF(placed.font).horizontalAdvance(placed.text);
}

TEST(Pagination, BreaksPagesWhereTheFormatAllows)
{
    const QByteArray three = R"(1\par 2\par 3\par )";
    // Empty paragraphs at the end open no page. Paragraphs under \keepn move with the next one,
    // and \keep moves whole, but what exceeds a page is split all the same. No single line is left
    // alone on either side: six lines split 4 and 2, not 5 and 1, and three lines after "4" all
    // move. Space above, or a bottom border with its distance, can push a line over as well.
    const std::pair<QByteArray, std::vector<std::string>> cases[] = {
        {"", {""}},
        {three + R"(4\par 5\par)", {"1/2/3/4/5"}},
        {three + R"(4\par 5\par\par\par\pagebb\par)", {"1/2/3/4/5"}},
        {three + R"(4\par 5\par\par\pagebb 6)", {"1/2/3/4/5", "6"}},
        {R"(\pagebb 1\par 2)", {"1", "2"}},
        {three + R"(\keepn 4\par 5\par\pard 6)", {"1/2/3", "4/5/6"}},
        {R"(\keepn )" + three + three, {"1/2/3/1/2", "3"}},
        {three + R"(\keep a\line b\line c\line d)", {"1/2/3", "a/b/c/d"}},
        {three + R"(4\par a\line b\line c)", {"1/2/3/4", "a/b/c"}},
        {R"(\keep a\line b\line c\line d\line e\line f\line g)", {"a/b/c/d/e", "f/g"}},
        {R"(a\line b\line c\line d\line e\line f)", {"a/b/c/d", "e/f"}},
        {three + R"(\sb300 4)", {"1/2/3", "4"}},
        {three + R"(\brdrb\brdrs\brdrw20\brsp300 4)", {"1/2/3", "4"}},
    };
    for (const auto &[body, pages] : cases)
        EXPECT_EQ(outline(layOut(body)), pages) << body.data();
}

TEST(Pagination, AlignsTextToIndentsAndTabStops)
{
    // The hanging indent starts the first line at 0 and serves as a tab stop at 500, where "b"
    // stands. The last paragraph has no stops, so its tab goes to the default one at 720.
    const auto texts = layOut(R"(\li500\fi-500\tqc\tx2000\tqr\tx3500 a\tab b\tab centre\tab right\par)"
                              R"(\pard\qr\ri200 end\par\pard\qc middle\par\pard x\tab default)")[0]
                           .texts;
    // The checks below go by position in the list, so a wrong count has to end the test here.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_NEAR(left(texts[0]), 0, 1);
    EXPECT_NEAR(left(texts[1]), 500, 1);
    // Left plus right edge is twice the centre, so a text centred on 2000 gives 4000 whatever its
    // width.
    EXPECT_NEAR(left(texts[2]) + right(texts[2]), 2 * 2000, 1);
    EXPECT_NEAR(right(texts[3]), 3500, 1);
    EXPECT_NEAR(right(texts[4]), 3800, 1);
    EXPECT_NEAR(left(texts[5]) + right(texts[5]), 4000, 1);
    EXPECT_NEAR(left(texts[7]), 720, 1);

    // The long word does not fit after "one two" and wraps, which makes the first line a full one
    // to be justified: "two" must end at the right margin.
    const auto justified = layOut(R"(\qj one two )" + QByteArray(19, 'W'))[0].texts;
    EXPECT_NEAR(right(justified.at(1)), 4000, 1);
}

TEST(Pagination, ARowWithALongCellKeepsItsColumnsAlsoBetweenNarrowerMargins)
{
    const QByteArray row = R"(\tqr\tx3000\tqr\tx4000 a description that runs past its column\tab 12\tab 3,50)";
    for (const qreal scale : {1.0, 0.9}) {
        // The side margins take 200, so at scale 0.9 the text is 3600 wide, and the stops at 3000
        // and 4000 must shrink to 2700 and 3600.
        const std::vector<Page> pages = layOut(row, {{200 + int(4000 * scale), 1400}, smallPage.margins});
        ASSERT_THAT(outline(pages), ElementsAre("a description that runs past its column/12 3,50"));
        EXPECT_NEAR(right(pages[0].texts[1]), 3000 * scale, 1);
        EXPECT_NEAR(right(pages[0].texts[2]), 4000 * scale, 1);
    }
}

TEST(Pagination, TheBreakInARowCanBeWrittenIntoTheDocument)
{
    const Document document = readRtf(R"({\rtf1\fs20\tx100\tx2000\tqr\tx4000\tab short\tab 1\tab 2\par)"
                                      R"(\tab a description that runs past its column\tab 3\tab 4\par})");
    Typefaces typefaces;
    // The row that fits is unchanged. In the other, the break becomes a paragraph end followed by
    // one more tab, which skips the first column so that 3 and 4 stay under 1 and 2.
    EXPECT_EQ(withRowsInColumns(document, typefaces).text(),
        "\tshort\t1\t2\r\ta description that runs past its column\r\t\t3\t4\r");
}

TEST(Pagination, NoTextIsLostOverlapsOrPassesTheMargins)
{
    const QByteArray word(90, 'W');
    // These bodies are hard to break: words wider than the line, indents and tab stops beyond the
    // margins, long runs of blanks, mixed fonts, and characters made of two UTF-16 units, which a
    // break must not cut in half.
    const QByteArray cases[] = {word, R"(\li-900\ri-900 )" + word, R"(\tx9000 a\tab b)", R"(\tqr\tx9000 a\tab )" + word,
        R"(\tqc\tx3990 a\tab centred)", QByteArray(R"(cell\tab )").repeated(30), QByteArray(300, ' ') + "x",
        R"(\qj )" + QByteArray(R"(some {\b\fs30 bold}ly set words )").repeated(20),
        QByteArray(R"(\u-10179?\u-8704?)").repeated(60)};
    for (const QByteArray &body : cases) {
        SCOPED_TRACE(body.data());
        QString drawn;
        for (const Page &page : layOut(body)) {
            const PlacedText *before = nullptr;
            for (const PlacedText &placed : page.texts) {
                const bool sameLine = before && before->baseline.y() == placed.baseline.y();
                // Within a line, a text may start no earlier than the one before it ends; the
                // first of a line must not pass the left margin.
                EXPECT_GE(left(placed), sameLine ? right(*before) - 1 : 0);
                EXPECT_LE(right(placed), 4001);
                EXPECT_TRUE(placed.text.isValidUtf16());
                drawn += placed.text;
                before = &placed;
            }
        }
        // Blanks are left out of the comparison, since a line break may swallow them, and
        // simplified() turns tabs and paragraph ends into blanks too.
        EXPECT_EQ(drawn.remove(' '), readRtf("{\\rtf1 " + body + "}").text().simplified().remove(' '));
    }
}

TEST(Pagination, LikeParagraphsShareOneFrameAroundTheirText)
{
    // The frame begins at the indent, 100 + 200 = 300, and the text lies inside it by the border's
    // width and distance, 200 + 10 + 40 = 250 from the margin.
    const Page page = layOut(R"(\li200\cbpat1\box\brdrs\brdrw10\brsp40 a\par b\par\pard c)").at(0);
    ASSERT_EQ(page.fills.size(), 5u) << "the shading and four sides";
    const QRectF frame = page.fills[0].area;
    EXPECT_EQ(frame, QRectF(300, 100, 3800, frame.height()));
    EXPECT_EQ(left(page.texts[0]), 250);
    EXPECT_TRUE(frame.contains(page.texts[1].baseline));
    EXPECT_LT(frame.bottom(), page.texts[2].baseline.y());
    // Uniting a side with the frame leaves the frame as it was only if the side lies within it.
    for (std::size_t side = 1; side < 5; ++side)
        EXPECT_EQ(frame | page.fills[side].area, frame);
}

TEST(Pagination, RefusesMarginsThatLeaveNoRoom)
{
    // The first two pairs of margins exceed the paper. The others leave 20 twips of width and 100
    // of height, too little for one letter or one line.
    for (const QMargins margins : {QMargins(3000, 0, 3000, 0), {0, 900, 0, 900}, {2090, 0, 2090, 0}, {0, 650, 0, 650}})
        EXPECT_THROW(layOut("W", {smallPage.paper, margins}), Error);
    // Extreme numbers have to end in an Error as well, not in overflowing arithmetic.
    EXPECT_THROW(layOut(R"(\li2147483647\fi2147483647\fs2147483647 W)"), Error);
}

} // namespace
} // namespace velmora::richtext
