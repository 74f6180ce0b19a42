/*
 * Turns a character format into a font measured in twips and tells how high it stands and how wide
 * its characters are. Typefaces::of() looks a format up by five of its properties and builds a
 * Typeface on the first request; that Typeface then keeps the advances it has measured.
 */
#include "platform/richtext/typeface.h"

#include <QRawFont>

namespace velmora::richtext {

namespace {

constexpr int twipsPerHalfPoint = 10;

QFont fontOf(const CharFormat &format)
{
    QFont font(format.font);
    // Text of 12 points has halfPoints 24 and so gets 240 pixels, one for each twip.
    font.setPixelSize(format.halfPoints * twipsPerHalfPoint);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and ligatures a text is as wide as its characters, and a PDF file can be searched for "fi".
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

Typeface::Typeface(const CharFormat &format)
    : m_font(fontOf(format))
    , m_metrics(m_font)
{
    const QRawFont design = QRawFont::fromFont(m_font);
    // A negative leading counts as zero, so that it cannot pull the ascent below the design's own.
    m_ascent = design.ascent() + std::max<qreal>(0, design.leading());
    m_descent = design.descent();
}

qreal Typeface::advance(char32_t character)
{
    auto known = m_advances.constFind(character);
    if (known == m_advances.constEnd())
        known = m_advances.insert(character, m_metrics.horizontalAdvance(QString::fromUcs4(&character, 1)));
    return *known;
}

Typeface &Typefaces::of(const CharFormat &format)
{
    // A Typeface is constructed only for a new key. Map nodes never move, so references handed out
    // earlier stay valid as more are added.
    return m_typefaces
        .try_emplace({format.halfPoints, format.bold, format.italic, format.underline, format.font}, format)
        .first->second;
}

} // namespace velmora::richtext
