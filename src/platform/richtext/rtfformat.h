#pragma once

#include "platform/richtext/document.h"
#include "platform/richtext/rtflexer.h"

#include <QHash>

namespace velmora::richtext {

/// The fonts and colours that RTF control words name by number.
struct RtfTables
{
    QHash<int, QString> fonts;
    QList<QColor> colours;
};

/// The formatting in force at some point of an RTF text.
class RtfFormat
{
public:
    /// A control word that is not about formatting changes nothing.
    void apply(const RtfToken &word, const RtfTables &tables);

    /// Its font is empty while the document's default font holds.
    const CharFormat &character() const { return m_character; }
    ParagraphFormat paragraph() const;

private:
    bool applyToCharacter(const RtfToken &word, const RtfTables &tables);
    bool applyToParagraph(const RtfToken &word, const RtfTables &tables);
    bool applyToTabs(const RtfToken &word);
    void applyToBorders(const RtfToken &word, const RtfTables &tables);

    CharFormat m_character;
    ParagraphFormat m_paragraph;
    TabStop m_nextTab;
    QList<Side> m_describedSides;
};

/// A control word's number as a length that no arithmetic on a page can overflow with.
int twips(const RtfToken &word);

} // namespace velmora::richtext
