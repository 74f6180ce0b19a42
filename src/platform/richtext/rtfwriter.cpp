/*
 * Writes documents as RTF. The constructor gathers the fonts and colours of a list of documents,
 * and write() puts out one document headed by tables of them all, so a number means the same in
 * every output of one writer. The numbers follow the positions in m_fonts and m_colours. Each
 * paragraph resets the formatting, lists its own, writes its runs in groups, and ends with the
 * format of its mark and a \par or \page.
 */
#include "platform/richtext/rtfwriter.h"

namespace velmora::richtext {

namespace {

// Writes no delimiter: the caller must see to it that no digit or space of the text follows
// directly, as the one would extend the number and the other be swallowed.
void writeWord(QByteArray &rtf, const char *word, qsizetype number)
{
    rtf += word;
    rtf += QByteArray::number(number);
}

void writeUnlessZero(QByteArray &rtf, const char *word, int number)
{
    if (number != 0)
        writeWord(rtf, word, number);
}

void writeIf(QByteArray &rtf, const char *word, bool condition)
{
    if (condition)
        rtf += word;
}

void writeText(QByteArray &rtf, const QString &text)
{
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (c == '\t') {
            // Without the space, a letter after it would be read as part of the word.
            rtf += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            rtf += "\\line ";
        } else if (c < 0x7F) {
            writeIf(rtf, "\\", c == '\\' || c == '{' || c == '}');
            rtf += char(c);
        } else if (c >= 0xA0 && c <= 0xFF) {
            rtf += "\\'" + QByteArray::number(c, 16);
        } else {
            writeWord(rtf, "\\u", qint16(c));
            rtf += "\\'3f";
        }
    }
}

} // namespace

RtfWriter::RtfWriter(const QList<Document> &documents)
{
    for (const Document &document : documents) {
        for (const Paragraph &paragraph : document.paragraphs) {
            learn(paragraph.format.shading);
            for (const Border &border : paragraph.format.borders)
                learn(border.colour);
            for (const Run &run : paragraph.runs)
                learn(run.format);
            learn(paragraph.mark);
        }
    }
    // An empty font table would not end in two braces.
    if (m_fonts.isEmpty())
        m_fonts.append("Arial");
}

QByteArray RtfWriter::write(const Document &document) const
{
    // Not \pagebb, which some word processors ignore. \page stands in the place of the \par before the new page: one
    // after that \par lends the new paragraph the format of the one before, and a \par after it makes an empty line.
    const QList<Paragraph> &paragraphs = document.paragraphs;
    // An empty paragraph must keep its \par, for readRtf() ends a paragraph at \page only when it
    // has text.
    const auto endsWithBreak = [&](qsizetype i) {
        return i + 1 < paragraphs.size() && paragraphs[i + 1].format.startsPage && !paragraphs[i].text().isEmpty();
    };
    QByteArray rtf;
    writeHeader(rtf, document.page);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph &paragraph = paragraphs[i];
        writeFormat(rtf, paragraph.format);
        // With no text before it to end, the break follows this paragraph's own format.
        writeIf(rtf, "\\page", paragraph.format.startsPage && !(i > 0 && endsWithBreak(i - 1)));
        for (const Run &run : paragraph.runs) {
            // Bold and the like are only ever switched on, so the closing brace of the run is what
            // switches them off.
            rtf += '{';
            writeFormat(rtf, run.format);
            writeText(rtf, run.text);
            rtf += '}';
        }
        // Outside any run's braces, so that it holds at the \par itself, where readRtf() takes the
        // format of the mark. The \plain of the next paragraph ends it.
        writeFormat(rtf, paragraph.mark);
        // If A has text and B starts a page, A ends in \page and B writes none. If A is empty, it
        // ends in \par and B begins with \page.
        rtf += endsWithBreak(i) ? "\\page\r\n" : "\\par\r\n";
    }
    return rtf + "}\r\n";
}

void RtfWriter::learn(const CharFormat &format)
{
    learn(format.colour);
    if (!m_fonts.contains(format.font))
        m_fonts.append(format.font);
}

void RtfWriter::learn(const QColor &colour)
{
    // An invalid colour is the automatic one and needs no entry.
    if (colour.isValid() && !m_colours.contains(colour))
        m_colours.append(colour);
}

void RtfWriter::writeHeader(QByteArray &rtf, const PageSetup &page) const
{
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1040\\widowctrl";
    writeWord(rtf, "\\paperw", page.paper.width());
    writeWord(rtf, "\\paperh", page.paper.height());
    writeWord(rtf, "\\margl", page.margins.left());
    writeWord(rtf, "\\margt", page.margins.top());
    writeWord(rtf, "\\margr", page.margins.right());
    writeWord(rtf, "\\margb", page.margins.bottom());

    // The lone semicolon makes entry 0, so the first of m_colours gets number 1.
    rtf += "\r\n{\\colortbl;";
    for (const QColor &colour : m_colours) {
        writeWord(rtf, "\\red", colour.red());
        writeWord(rtf, "\\green", colour.green());
        writeWord(rtf, "\\blue", colour.blue());
        rtf += ';';
    }
    rtf += "}\r\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        writeWord(rtf, "{\\f", i);
        rtf += "\\fnil\\fcharset0 ";
        writeText(rtf, m_fonts[i]);
        rtf += ";}";
    }
    rtf += "}\r\n";
}

void RtfWriter::writeFormat(QByteArray &rtf, const ParagraphFormat &format) const
{
    // Indexed by the values of Alignment and Side, so the order here must follow those enums.
    static constexpr std::array alignmentWords{"\\ql", "\\qr", "\\qc", "\\qj"};
    static constexpr std::array sideWords{"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"};

    rtf += "\\pard\\plain";
    rtf += alignmentWords[std::size_t(format.alignment)];
    // \pard has already set these to 0, so a zero needs no word.
    writeUnlessZero(rtf, "\\li", format.leftIndent);
    writeUnlessZero(rtf, "\\ri", format.rightIndent);
    writeUnlessZero(rtf, "\\fi", format.firstLineIndent);
    writeUnlessZero(rtf, "\\sb", format.spaceBefore);
    writeUnlessZero(rtf, "\\sa", format.spaceAfter);
    writeIf(rtf, "\\keep", format.keepTogether);
    writeIf(rtf, "\\keepn", format.keepWithNext);
    // Some word processors give every stop after a \tldot its dots, and so join two dotted lines into one.
    for (const bool dotted : {false, true}) {
        // A dotted stop at 2000 and a plain one at 5000 come out as \tx5000\tldot\tx2000.
        // RtfFormat puts them back in order of position.
        for (const TabStop &stop : format.tabStops) {
            if (stop.dotted != dotted)
                continue;
            writeIf(rtf, "\\tqr", stop.alignment == Alignment::Right);
            writeIf(rtf, "\\tqc", stop.alignment == Alignment::Centre);
            writeIf(rtf, "\\tldot", stop.dotted);
            writeWord(rtf, "\\tx", stop.position);
        }
    }
    for (const Side side : {Top, Left, Bottom, Right}) {
        if (const Border &border = format.borders[side]; border.width > 0) {
            rtf += sideWords[side];
            writeWord(rtf, "\\brdrs\\brdrw", border.width);
            writeUnlessZero(rtf, "\\brsp", border.padding);
            writeColour(rtf, "\\brdrcf", border.colour);
        }
    }
    writeColour(rtf, "\\cbpat", format.shading);
}

void RtfWriter::writeFormat(QByteArray &rtf, const CharFormat &format) const
{
    // A font that the constructor did not meet falls back to number 0, the first in the table.
    writeWord(rtf, "\\f", std::max<qsizetype>(0, m_fonts.indexOf(format.font)));
    writeWord(rtf, "\\fs", format.halfPoints);
    writeIf(rtf, "\\b", format.bold);
    writeIf(rtf, "\\i", format.italic);
    writeIf(rtf, "\\ul", format.underline);
    writeColour(rtf, "\\cf", format.colour);
    // Ends the last word, so that a run keeps a leading space of its own.
    rtf += ' ';
}

// For a colour that is invalid or was not learnt, indexOf() gives -1, the sum is 0 and no word is
// written.
void RtfWriter::writeColour(QByteArray &rtf, const char *word, const QColor &colour) const
{
    // Number 0 is the automatic colour.
    writeUnlessZero(rtf, word, int(m_colours.indexOf(colour)) + 1);
}

} // namespace velmora::richtext
