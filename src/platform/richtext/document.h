#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>

/// Formatted text as plain values, cheap to copy. All lengths are in twips; an invalid colour is the automatic one.
namespace velmora::richtext {

inline constexpr int twipsPerInch = 1440;

struct CharFormat
{
    QString font;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour;

    bool operator==(const CharFormat &) const = default;
};

enum class Alignment { Left, Right, Centre, Justified };

struct TabStop
{
    int position = 0; ///< From the left margin of the page.
    Alignment alignment = Alignment::Left;
    bool dotted = false;

    bool operator==(const TabStop &) const = default;
};

struct Border
{
    int width = 0; ///< 0 where there is no border.
    int padding = 0;
    QColor colour;

    bool operator==(const Border &) const = default;
};

enum Side { Top, Left, Bottom, Right, SideCount };

struct ParagraphFormat
{
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0; ///< Added to the left indent.
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool startsPage = false;
    bool keepTogether = false;
    bool keepWithNext = false;
    QList<TabStop> tabStops; ///< From left to right.
    std::array<Border, SideCount> borders;
    QColor shading;

    bool operator==(const ParagraphFormat &) const = default;
};

/// Text in one format. It may hold tabs, and QChar::LineSeparator for a new line within the paragraph.
struct Run
{
    QString text;
    CharFormat format;

    bool operator==(const Run &) const = default;
};

struct Paragraph
{
    ParagraphFormat format;
    QList<Run> runs;
    CharFormat mark; ///< Of the paragraph's end; it gives an empty paragraph its height.

    /// Control characters other than the tab become blanks.
    void append(QStringView text, const CharFormat &charFormat);
    QString text() const;

    bool operator==(const Paragraph &) const = default;
};

/// The paper and its margins; A4 with 20 mm unless told otherwise.
struct PageSetup
{
    QSize paper{11906, 16838};
    QMargins margins{1134, 1134, 1134, 1134};

    bool operator==(const PageSetup &) const = default;
};

/// Plain text to put in the place of a non-empty range of Document::text().
struct Replacement
{
    qsizetype position = 0;
    qsizetype length = 0;
    QString text;
    /// The paragraph in which the text ends keeps with the next one, as a table's last row with the total under it.
    bool keepsWithNext = false;
};

struct Document
{
    PageSetup page;
    QList<Paragraph> paragraphs;

    /// The text as displayed, each paragraph ended by a CR.
    QString text() const;

    /// A copy with the replacements made; they come in the order of the text and do not overlap. The new text takes
    /// the format of the first character that it replaces. CR, LF and CR LF each end a paragraph, and the paragraphs
    /// so made have the format of the one they came from, except that only the first starts a page.
    Document replaced(const QList<Replacement> &replacements) const;

    bool operator==(const Document &) const = default;
};

} // namespace velmora::richtext
