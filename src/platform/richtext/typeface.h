#pragma once

#include "platform/richtext/document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <map>
#include <tuple>

namespace velmora::richtext {

/// A font whose pixel is one twip, so that it measures the same whatever it is later drawn on.
class Typeface
{
public:
    explicit Typeface(const CharFormat &format);

    const QFont &font() const { return m_font; }
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    qreal advance(char32_t character);

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    QHash<char32_t, qreal> m_advances;
};

/// Makes each typeface once.
class Typefaces
{
public:
    Typeface &of(const CharFormat &format);

private:
    std::map<std::tuple<int, bool, bool, bool, QString>, Typeface> m_typefaces;
};

} // namespace velmora::richtext
