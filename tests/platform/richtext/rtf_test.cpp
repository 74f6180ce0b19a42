/*
 * Checks that RTF is read into the right Document, that what RtfWriter writes reads back as an
 * equal one, and that replaced text takes on the right format. The tests mostly compare whole
 * documents: parse() puts a shared header with fonts and colours before a body, and the expected
 * side is often another body put through the same function. The writer tests therefore rest on the
 * reader, whose own results are compared with values built by hand.
 */
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/system/error.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace velmora::richtext {
namespace {

// The outer group is left open here for a body to follow, and parse() closes it. Fonts 0 and 7 and
// colours 1 and 2 are the numbers that bodies can use.
const QByteArray header = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f7 Courier New;}})"
                          R"({\colortbl;\red1\green2\blue3;\red200\green210\blue220;})";

Document parse(const QByteArray &body)
{
    return readRtf(header + body + "}");
}

// The tab stops are out of order on purpose, and \brdrl\brdrnone takes back one side of the \box
// before it.
const QByteArray everyFormat = R"(\paperw10000\paperh15000\margl1\margt2\margr3\margb4)"
                               R"(\pard\qj\li10\ri20\fi-5\sb30\sa40\keep\keepn\pagebb\cbpat2\tqr\tldot\tx900\tx100)"
                               R"(\tqc\tx500\box\brdrs\brdrw15\brsp60\brdrcf1\brdrl\brdrnone)"
                               R"(\fs18 a{\f7\b\i\ul\cf1 b\b0\ulnone c}\tab d\line e\par)"
                               R"(\pard\plain\fs8\par\plain last)";

TEST(RtfReader, ReadsFormatsAndRestoresThemAfterAGroup)
{
    const QColor dark(1, 2, 3);
    const Border rule{15, 60, dark};
    // The stops come out sorted, and the alignment and leader set for 900 do not pass on to 100,
    // declared after it. The empty border is the left one.
    const ParagraphFormat format{Alignment::Justified, 10, 20, -5, 30, 40, true, true, true,
        {{100}, {500, Alignment::Centre}, {900, Alignment::Right, true}}, {rule, {}, rule, rule}, {200, 210, 220}};
    const Document expected{{{10000, 15000}, {1, 2, 3, 4}},
        {
            {format,
                {{"a", {"Arial", 18}}, {"b", {"Courier New", 18, true, true, true, dark}},
                    {"c", {"Courier New", 18, false, true, false, dark}}, {"\td\u2028e", {"Arial", 18}}},
                {"Arial", 18}},
            {{}, {}, {"Arial", 8}},
            {{}, {{"last", {"Arial", 24}}}, {"Arial", 24}},
        }};
    EXPECT_EQ(parse(everyFormat), expected);
}

TEST(RtfReader, GivesTheTextAsDisplayed)
{
    const std::pair<QByteArray, std::string> cases[] = {
        {R"(\'e8\'80\'92\\\{\}\~\emdash\bullet x)", "è€’\\{}\u00a0—•x\r"},
        {"\xe8\x80 a\r\nb\\\nc", "è€ ab\rc\r"},
        {R"(\u937?\u-10179\'3f\u-8704\'3f!)", "Ω😀!\r"},
        {R"({\uc2\u937 xyz}{\uc0\u937 z}{\u937}z)", "ΩzΩzΩz\r"},
        {R"({\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\new{x}\}}a\unknown12 b{\pict\bin2 }}}c)", "abc\r"},
        {R"({\rtlch\af7\ltrch\loch\hich\af7\dbch [Prin}{\b cipale!CF]}\par)", "[Principale!CF]\r"},
        {R"(a\par\par)", "a\r\r"},
    };
    for (const auto &[body, text] : cases)
        EXPECT_EQ(parse(body).text().toStdString(), text) << body.data();
}

TEST(RtfReader, APageBreakGoesWithTheParagraphAfterIt)
{
    // The break survives a \pard that follows \page, but it belongs to one paragraph: "c", after
    // "b", does not inherit it.
    EXPECT_EQ(parse(R"(a\page b\par c\par\page\pard d)"), parse(R"(a\par\pagebb b\par\pard c\par\pagebb d)"));
}

TEST(RtfReader, RefusesMalformedText)
{
    // Among these are a number too large to hold, binary data longer than the rest of the text or
    // of negative length, and groups that are balanced but nested 100,000 deep.
    const QByteArray cases[] = {"", "plain text", "{\\pdf}", header + "}}", header + "} more", header + "\\'g0}",
        header + "\\fs99999999999999999999999 }", header + "\\bin999 }", header + "\\bin-1 }",
        header + QByteArray(100'000, '{') + QByteArray(100'001, '}')};
    for (const QByteArray &rtf : cases)
        EXPECT_THROW(readRtf(rtf), Error) << rtf.left(200).data();

    // The outer group closes with the very last byte, so each shorter piece is incomplete and must
    // be refused, wherever it is cut: in a control word, an ignored group or a hex escape.
    const QByteArray whole = header + everyFormat + R"({\*\x y}\'e8})";
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THROW(readRtf(whole.first(length)), Error) << length;
}

TEST(RtfWriter, WhatItWritesReadsBackTheSame)
{
    // The new text is full of braces, backslashes and what looks like control words; written
    // without escaping, it would be read as RTF.
    const Document document = parse(everyFormat).replaced({{0, 1, "}} {\\b è€Ω😀 \\par\u00a0 1"}});
    EXPECT_EQ(readRtf(RtfWriter({document}).write(document)), document);
}

TEST(RtfWriter, BreaksAPageInTheFormThatEveryWordProcessorHonours)
{
    using testing::AllOf, testing::EndsWith, testing::StartsWith;
    // Each break is wanted before a different kind of paragraph: the first of the document, one
    // after text, and one after an empty paragraph.
    const Document document = parse(R"(\pagebb\qr a\par\pard\pagebb\qc b\par\pard\par\pagebb\qj c)");
    const QByteArray rtf = RtfWriter({document}).write(document);
    std::vector<std::string> paragraphs;
    // The header tables and the closing characters are cut off, which leaves one line for each
    // paragraph.
    for (const QByteArray &line : rtf.sliced(rtf.indexOf("}}") + 4).chopped(4).split('\n'))
        paragraphs.push_back(line.toStdString());
    // Some word processors ignore \pagebb, and give a paragraph opened by \page the format of the one before it.
    EXPECT_THAT(paragraphs,
        testing::ElementsAre(AllOf(StartsWith("\\pard\\plain\\qr\\page{"), EndsWith("a}\\f0\\fs24 \\page\r")),
            AllOf(StartsWith("\\pard\\plain\\qc{"), EndsWith("\\par\r")), EndsWith(" \\par\r"),
            AllOf(StartsWith("\\pard\\plain\\qj\\page{"), EndsWith("\\par\r"))))
        << rtf.data();
    EXPECT_EQ(readRtf(rtf), document);
}

TEST(RtfWriter, WritesNoLeaderThatAWordProcessorCouldCarryOn)
{
    // Read as some word processors do, a \tldot gives its dots to every stop declared after it.
    const auto dottedAsCarriedOn = [](const QByteArray &rtf) {
        QList<int> dotted;
        bool leader = false;
        for (const auto &word : QRegularExpression(R"(\\(pard|tldot|tx)(\d*))").globalMatch(QString::fromLatin1(rtf))) {
            // \pard clears the leader, \tldot sets it, and \tx leaves it as it was.
            leader = word.captured(1) == u"tldot" || (leader && word.captured(1) == u"tx");
            if (word.captured(1) == u"tx" && leader)
                dotted << word.captured(2).toInt();
        }
        return dotted;
    };
    // Read in that way, this source would also give dots to the stop at 5238. The writer has to
    // prevent it and still keep the stops, as the comparison with the document shows.
    const Document document =
        parse(R"(\tqc\tx1800\tldot\tx3600\tx5238\tqr\tldot\tx9558\tab a\tab\tab b\tab\par\pard\tx100\tab c)");
    const QByteArray rtf = RtfWriter({document}).write(document);
    EXPECT_EQ(dottedAsCarriedOn(rtf), QList<int>({3600, 9558})) << rtf.data();
    EXPECT_EQ(readRtf(rtf), document);
}

TEST(RtfWriter, JoinedPiecesKeepTheirOwnFormats)
{
    const Document first = parse(R"(\qc\keepn\cbpat2\b\cf1\par)");
    const Document second = readRtf(R"({\rtf1{\fonttbl{\f0 Georgia;}}{\colortbl;\red9\green9\blue9;}a\cf1 b})");
    // The writer is given both documents, so its font and colour numbers hold for either. Font 0
    // and colour 1 mean different things in the two sources and must not be mixed up once the
    // pieces are joined.
    const RtfWriter writer({first, second});

    const QByteArray later = writer.write(second);
    // The first piece loses its closing brace and the second its header, so that they form one
    // group, closed by the brace added at the end.
    const QByteArray joined = writer.write(first).chopped(3) + later.sliced(later.indexOf("}}") + 2).chopped(3) + "}";
    EXPECT_EQ(readRtf(joined).paragraphs, first.paragraphs + second.paragraphs);
}

TEST(Replacement, FollowsTheFormatOfWhatItReplaces)
{
    struct Case
    {
        // Positions count in the text before any replacement, where a paragraph mark is one
        // character: in "[x][y]", a mark and "[z]", the last part begins at 7.
        QByteArray before;
        QList<Replacement> replacements;
        QByteArray after;
    };
    // New text takes the format of the first character replaced, as the bold "new" does. \r\n, \n
    // and \r each end a paragraph once, and the added paragraphs keep the alignment but not the
    // page break. Where a mark is replaced too, the joined paragraph keeps the format of the first
    // one. A form feed becomes a blank.
    const Case cases[] = {
        {R"(a{\b [}x{\i ]b})", {{1, 3, "new"}}, R"(a{\b new}{\i b})"},
        {R"([x][y]\par [z])", {{0, 3, "1"}, {3, 3, ""}, {7, 3, "\t3"}}, R"(1\par\tab 3)"},
        {R"(\qr\fs10 a[x]b)", {{1, 3, "1\r\n2\n\r3\r"}}, R"(\qr\fs10 a1\par 2\par\par 3\par b)"},
        {R"(\pagebb\qc [x])", {{0, 3, "1\r2"}}, R"(\pagebb\qc 1\par\pard\qc 2)"},
        {R"(\fs2{\fs10 [x]}\par)", {{0, 3, "1\r\r"}}, R"(\fs10 1\par\par\fs2\par)"},
        {R"(\qr a[\par\ql x]b)", {{1, 4, "1"}}, R"(\qr a1b)"},
        {R"([x])", {{0, 3, "a\fb"}}, R"(a b)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parse(c.before).replaced(c.replacements), parse(c.after)) << c.before.data();
}

} // namespace
} // namespace velmora::richtext
