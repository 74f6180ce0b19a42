#pragma once

#include "platform/richtext/document.h"

#include <QByteArray>
#include <QStringList>

namespace velmora::richtext {

/// Writes documents as RTF that can be joined into one.
///
/// All that concerns the whole document stands before the first "}}", which closes the font table, and the text ends
/// with "}", CR and LF. What lies between are whole paragraphs that state all their formatting, so it can follow the
/// paragraphs of any other document from the same writer.
class RtfWriter
{
public:
    /// The writer knows the fonts and colours of `documents`, and so of every copy of them with replacements.
    explicit RtfWriter(const QList<Document> &documents);

    QByteArray write(const Document &document) const;

private:
    void learn(const CharFormat &format);
    void learn(const QColor &colour);
    void writeHeader(QByteArray &rtf, const PageSetup &page) const;
    void writeFormat(QByteArray &rtf, const ParagraphFormat &format) const;
    void writeFormat(QByteArray &rtf, const CharFormat &format) const;
    void writeColour(QByteArray &rtf, const char *word, const QColor &colour) const;

    QStringList m_fonts;
    QList<QColor> m_colours;
};

} // namespace velmora::richtext
