/*
 * Builds a Document from RTF in one pass. read() feeds the tokens to take(), which keeps a stack
 * of groups: an opening brace copies the innermost group's state and a closing one drops the copy,
 * so formatting changed inside a group ends with it. Text gathers in the current paragraph until
 * \par, \page or the end of the document closes it. In the font and colour tables it gathers into
 * entries instead, which later control words name by number. Document-wide values, such as the
 * page and the default font, stand outside the stack.
 */
#include "platform/richtext/rtfreader.h"

#include "platform/richtext/rtfformat.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora::richtext {

namespace {

// Every open group holds its own copy of the formatting, so this bounds memory too. The document's
// outermost group counts as one.
constexpr std::size_t deepestNesting = 200;

/// Groups that hold no text of the document. The newer ones mark themselves with a star.
bool opensForeignGroup(std::string_view name)
{
    static const std::unordered_set<std::string_view> names{"*", "stylesheet", "info", "pict", "object", "shp",
        "nonshppict", "footnote", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "listtable", "listoverridetable", "revtbl", "filetbl", "fldinst", "xe", "tc"};
    return names.contains(name);
}

std::optional<QChar> namedCharacter(std::string_view name)
{
    // A line separator keeps \line inside its paragraph, where \par would end it.
    static const std::unordered_map<std::string_view, QChar> characters{{"tab", u'\t'}, {"line", QChar::LineSeparator},
        {"~", QChar::Nbsp}, {"-", QChar::SoftHyphen}, {"_", u'\u2011'}, {"emdash", u'—'}, {"endash", u'–'},
        {"bullet", u'•'}, {"lquote", u'‘'}, {"rquote", u'’'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}};
    const auto found = characters.find(name);
    return found == characters.end() ? std::nullopt : std::optional(found->second);
}

class Reader
{
public:
    explicit Reader(QByteArrayView rtf)
        : m_lexer(rtf)
    {}

    Document read()
    {
        // The first opening brace is consumed here and not by take(). That is why m_groups starts
        // out with one default group, which the document's last closing brace removes to end the
        // loop below.
        if (m_lexer.next().kind != RtfToken::GroupStart || m_lexer.next().name != "rtf")
            m_lexer.fail("manca l'intestazione");
        while (!m_groups.empty())
            take(m_lexer.next());
        if (!m_lexer.atEnd())
            m_lexer.fail("il testo continua dopo la fine del documento");
        return m_document;
    }

private:
    enum class Destination { Body, FontTable, ColourTable };

    struct Group
    {
        Destination destination = Destination::Body;
        RtfFormat format;
        int fallbackLength = 1; ///< How many characters stand in for a \u character, for readers without Unicode.
    };

    Group &group() { return m_groups.back(); }

    void take(const RtfToken &token)
    {
        switch (token.kind) {
        case RtfToken::GroupStart:
            if (m_groups.size() == deepestNesting)
                m_lexer.fail("troppi gruppi annidati");
            // The copy carries the destination too, so {\f0 Arial;} inside the font table is still
            // read as part of the table.
            m_groups.push_back(group());
            m_fallbackLeft = 0;
            break;
        case RtfToken::GroupEnd:
            closeGroup();
            break;
        case RtfToken::Control:
            // A whole control word counts as one fallback character.
            if (m_fallbackLeft > 0)
                --m_fallbackLeft;
            else
                takeControl(token);
            break;
        case RtfToken::Text:
            const qsizetype skipped = std::min(m_fallbackLeft, token.text.size());
            m_fallbackLeft -= skipped;
            takeText(QStringView(token.text).sliced(skipped));
            break;
        }
    }

    void closeGroup()
    {
        // The last paragraph may lack its \par. It must be stored before the pop, as
        // endParagraph() reads the group's format. A page break with nothing after it still yields
        // an empty paragraph that starts a page.
        if (m_groups.size() == 1 && (!m_paragraph.runs.isEmpty() || m_afterPageBreak))
            endParagraph();
        m_groups.pop_back();
        // Fallback characters do not reach across a brace.
        m_fallbackLeft = 0;
    }

    void takeControl(const RtfToken &word)
    {
        const int number = word.number.value_or(0);
        if (opensForeignGroup(word.name)) {
            // skipGroup() swallows the closing brace, so take() never sees it and the group has to
            // be closed here.
            m_lexer.skipGroup();
            closeGroup();
        } else if (const std::optional<QChar> character = namedCharacter(word.name)) {
            takeText({&*character, 1});
        } else if (word.name == "u") {
            takeText(QString(QChar(char16_t(number))));
            m_fallbackLeft = group().fallbackLength;
        } else if (word.name == "uc") {
            group().fallbackLength = std::max(0, number);
        } else if (word.name == "fonttbl") {
            group().destination = Destination::FontTable;
        } else if (word.name == "colortbl") {
            group().destination = Destination::ColourTable;
            // Colours are numbered by their place, so a second table has to start from none. Fonts
            // carry their own numbers.
            m_tables.colours.clear();
        } else if (group().destination != Destination::Body) {
            // Words inside a table must not get as far as the paragraph and formatting words
            // below.
            takeTableControl(word.name, number);
        } else if (word.name == "par") {
            endParagraph();
        } else if (word.name == "page") {
            // Straight after a \par there is no text to end, and the break just marks the
            // paragraph to come.
            if (!m_paragraph.runs.isEmpty())
                endParagraph();
            m_afterPageBreak = true;
        } else if (!takeDocumentControl(word)) {
            group().format.apply(word, m_tables);
        }
    }

    void takeTableControl(std::string_view name, int number)
    {
        const int level = std::clamp(number, 0, 255);
        // Each component replaces its own part and keeps the others: \red255\green128 goes from an
        // invalid colour to (255, 0, 0) and then (255, 128, 0). An entry without components stays
        // invalid, which is how the automatic colour is kept.
        const QRgb rgb = m_colour.isValid() ? m_colour.rgb() : 0;
        if (name == "f")
            m_fontNumber = number;
        else if (name == "red")
            m_colour = QColor(level, qGreen(rgb), qBlue(rgb));
        else if (name == "green")
            m_colour = QColor(qRed(rgb), level, qBlue(rgb));
        else if (name == "blue")
            m_colour = QColor(qRed(rgb), qGreen(rgb), level);
    }

    bool takeDocumentControl(const RtfToken &word)
    {
        PageSetup &page = m_document.page;
        // Only the number is kept, since \deff normally comes before the font table; charFormat()
        // looks the name up.
        if (word.name == "deff")
            m_defaultFont = word.number.value_or(0);
        else if (word.name == "paperw")
            page.paper.setWidth(twips(word));
        else if (word.name == "paperh")
            page.paper.setHeight(twips(word));
        else if (word.name == "margl")
            page.margins.setLeft(twips(word));
        else if (word.name == "margt")
            page.margins.setTop(twips(word));
        else if (word.name == "margr")
            page.margins.setRight(twips(word));
        else if (word.name == "margb")
            page.margins.setBottom(twips(word));
        else
            return false;
        return true;
    }

    void takeText(QStringView text)
    {
        if (group().destination == Destination::Body) {
            m_paragraph.append(text, charFormat());
            return;
        }
        // An entry may arrive in several tokens, so it gathers until its semicolon.
        for (const QChar c : text) {
            if (c != ';')
                m_tableEntry += c;
            else
                endTableEntry();
        }
    }

    void endTableEntry()
    {
        if (group().destination == Destination::FontTable)
            m_tables.fonts.insert(m_fontNumber, m_tableEntry.trimmed());
        else
            m_tables.colours.append(std::exchange(m_colour, {}));
        m_tableEntry.clear();
    }

    void endParagraph()
    {
        m_paragraph.mark = charFormat();
        // The format in force at the end holds for the whole paragraph, whatever held when its
        // text began. It stays in the group, so the next paragraph inherits it until \pard.
        m_paragraph.format = group().format.paragraph();
        m_paragraph.format.startsPage |= std::exchange(m_afterPageBreak, false);
        m_document.paragraphs.append(std::exchange(m_paragraph, {}));
    }

    CharFormat charFormat()
    {
        CharFormat format = group().format.character();
        if (format.font.isEmpty())
            format.font = m_tables.fonts.value(m_defaultFont, QStringLiteral("Arial"));
        return format;
    }

    RtfLexer m_lexer;
    std::vector<Group> m_groups{1};
    qsizetype m_fallbackLeft = 0;

    RtfTables m_tables;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    QString m_tableEntry;
    QColor m_colour;

    Document m_document;
    Paragraph m_paragraph;
    bool m_afterPageBreak = false;
};

} // namespace

Document readRtf(QByteArrayView rtf)
{
    return Reader(rtf).read();
}

Document readRtfFile(const QString &path)
{
    // Outside the try, so an Error from reading the file passes through unchanged, while one from
    // the parser gets the path put before it.
    const QByteArray rtf = files::read(path);
    try {
        return readRtf(rtf);
    } catch (const Error &error) {
        throw Error(QString("Impossibile leggere %1: %2").arg(paths::shown(path), error.description()));
    }
}

} // namespace velmora::richtext
