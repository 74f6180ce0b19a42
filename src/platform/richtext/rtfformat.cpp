/*
 * Keeps the character and paragraph formatting that RTF control words build up one at a time.
 * apply() offers a word to the character, paragraph, tab and border handlers in turn until one
 * claims it; a word that none knows falls through the last without effect. Some words only prepare
 * for later ones: tab kinds wait in m_nextTab for their position, and side words choose the
 * borders that the next border words change.
 */
#include "platform/richtext/rtfformat.h"

#include <algorithm>

namespace velmora::richtext {

namespace {

constexpr int longestLength = 22 * twipsPerInch;
// In half points, so 1000 points.
constexpr int largestHalfPoints = 2000;
constexpr int mostTabStops = 64;
constexpr int hairline = 5;

bool isOn(const RtfToken &word)
{
    // A missing number compares unequal to 0, so \b and \b1 switch on and only \b0 switches off.
    return word.number != 0;
}

QColor colour(const RtfToken &word, const RtfTables &tables)
{
    // A missing number means entry 0. One outside the table gives an invalid QColor rather than an
    // error.
    return tables.colours.value(word.number.value_or(0));
}

} // namespace

int twips(const RtfToken &word)
{
    return std::clamp(word.number.value_or(0), -longestLength, longestLength);
}

void RtfFormat::apply(const RtfToken &word, const RtfTables &tables)
{
    if (!applyToCharacter(word, tables) && !applyToParagraph(word, tables) && !applyToTabs(word))
        applyToBorders(word, tables);
}

ParagraphFormat RtfFormat::paragraph() const
{
    // A side can gather padding or a colour without getting a width. Such a border is returned as
    // a default one, while m_paragraph keeps the details in case a width still follows.
    ParagraphFormat format = m_paragraph;
    for (Border &border : format.borders) {
        if (border.width == 0)
            border = {};
    }
    return format;
}

bool RtfFormat::applyToCharacter(const RtfToken &word, const RtfTables &tables)
{
    // An unknown font number gives an empty name, which leaves the default font in force just as
    // \plain does.
    if (word.name == "plain")
        m_character = {};
    else if (word.name == "f")
        m_character.font = tables.fonts.value(word.number.value_or(0));
    else if (word.name == "fs")
        m_character.halfPoints = std::clamp(word.number.value_or(CharFormat().halfPoints), 2, largestHalfPoints);
    else if (word.name == "b")
        m_character.bold = isOn(word);
    else if (word.name == "i")
        m_character.italic = isOn(word);
    else if (word.name == "ul")
        m_character.underline = isOn(word);
    else if (word.name == "ulnone")
        m_character.underline = false;
    else if (word.name == "cf")
        m_character.colour = colour(word, tables);
    else
        return false;
    return true;
}

bool RtfFormat::applyToParagraph(const RtfToken &word, const RtfTables &tables)
{
    // Tab stops and borders live in m_paragraph too, so \pard also drops them. Indents may be
    // negative, as in a hanging first line, while negative spacing becomes 0.
    if (word.name == "pard")
        m_paragraph = {};
    else if (word.name == "ql")
        m_paragraph.alignment = Alignment::Left;
    else if (word.name == "qr")
        m_paragraph.alignment = Alignment::Right;
    else if (word.name == "qc")
        m_paragraph.alignment = Alignment::Centre;
    else if (word.name == "qj")
        m_paragraph.alignment = Alignment::Justified;
    else if (word.name == "li")
        m_paragraph.leftIndent = twips(word);
    else if (word.name == "ri")
        m_paragraph.rightIndent = twips(word);
    else if (word.name == "fi")
        m_paragraph.firstLineIndent = twips(word);
    else if (word.name == "sb")
        m_paragraph.spaceBefore = std::max(0, twips(word));
    else if (word.name == "sa")
        m_paragraph.spaceAfter = std::max(0, twips(word));
    else if (word.name == "pagebb")
        m_paragraph.startsPage = isOn(word);
    else if (word.name == "keep")
        m_paragraph.keepTogether = isOn(word);
    else if (word.name == "keepn")
        m_paragraph.keepWithNext = isOn(word);
    else if (word.name == "cbpat")
        m_paragraph.shading = colour(word, tables);
    else
        return false;
    return true;
}

bool RtfFormat::applyToTabs(const RtfToken &word)
{
    if (word.name == "tqr") {
        m_nextTab.alignment = Alignment::Right;
    } else if (word.name == "tqc") {
        m_nextTab.alignment = Alignment::Centre;
    } else if (word.name == "tldot") {
        m_nextTab.dotted = true;
    } else if (word.name == "tx") {
        // \tqr\tldot\tx5000 gives one dotted right stop at 5000; the exchange lets the next stop
        // start plain again.
        TabStop stop = std::exchange(m_nextTab, {});
        stop.position = twips(word);
        QList<TabStop> &stops = m_paragraph.tabStops;
        // The later of two stops at one position wins. Removing the old one first also lets a full
        // list take its replacement; other stops beyond the limit are dropped. The insertion keeps
        // the list in ascending order, whatever order the words come in.
        stops.removeIf([&](const TabStop &other) { return other.position == stop.position; });
        if (stops.size() < mostTabStops)
            stops.insert(std::ranges::lower_bound(stops, stop.position, {}, &TabStop::position), stop);
    } else {
        return false;
    }
    return true;
}

void RtfFormat::applyToBorders(const RtfToken &word, const RtfTables &tables)
{
    // Borders between paragraphs and around characters are not kept. Their words empty the list,
    // so that the widths and colours after them do not land on the side described before.
    if (word.name == "brdrt")
        m_describedSides = {Top};
    else if (word.name == "brdrl")
        m_describedSides = {Left};
    else if (word.name == "brdrb")
        m_describedSides = {Bottom};
    else if (word.name == "brdrr")
        m_describedSides = {Right};
    else if (word.name == "box")
        m_describedSides = {Top, Left, Bottom, Right};
    else if (word.name == "brdrbtw" || word.name == "chbrdr")
        m_describedSides = {};

    // \brdrs only raises the width to a hairline: \brdrw30\brdrs stays at 30, while \brdrs alone
    // gives 5.
    for (const Side side : std::as_const(m_describedSides)) {
        Border &border = m_paragraph.borders[side];
        if (word.name == "brdrs" || word.name == "brdrhair")
            border.width = std::max(border.width, hairline);
        else if (word.name == "brdrnone")
            border.width = 0;
        else if (word.name == "brdrw")
            border.width = std::max(0, twips(word));
        else if (word.name == "brsp")
            border.padding = std::max(0, twips(word));
        else if (word.name == "brdrcf")
            border.colour = colour(word, tables);
    }
}

} // namespace velmora::richtext
