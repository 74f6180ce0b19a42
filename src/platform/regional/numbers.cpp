#include "platform/regional/numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace velmora::regional {

namespace {

constexpr int significantDigits = 15;

/// The digits of a magnitude on either side of the decimal sign; `whole` has no leading zero.
struct Digits
{
    std::string whole;
    std::string fraction;
};

void increment(std::string &digits)
{
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == digits.rend())
        digits.insert(digits.begin(), '1');
    else
        ++*digit;
}

// Works on the 15 digits that a double holds for certain, which leaves the binary noise of 1.005 behind.
Digits roundedDigits(double value, int decimals)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
        std::chars_format::scientific, significantDigits - 1);
    const std::string_view scientific(buffer.data(), written.ptr);
    const size_t e = scientific.find('e');
    const int exponent = std::stoi(std::string(scientific.substr(e + 1)));

    std::string digits = scientific[0] + std::string(scientific.substr(2, e - 2));
    const int kept = exponent + 1 + decimals;
    const bool up = kept >= 0 && kept < significantDigits && digits[kept] >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (up)
        increment(digits);

    digits.insert(0, decimals, '0');
    Digits result{digits.substr(0, digits.size() - decimals), digits.substr(digits.size() - decimals)};
    result.whole.erase(0, result.whole.find_first_not_of('0'));
    return result;
}

std::optional<double> fromDigits(const std::string &text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// How a desktop groups the digits of a whole number: the group next to the decimal sign, and each one before it.
struct Grouping
{
    int first = 3;
    int higher = 3;
};

constexpr Grouping thousands;
/// Three digits, then twos: 1,25,000.50, as Indian settings write it.
constexpr Grouping indian{3, 2};

/// Today's grouping sign and sizes, as the desktop writes a long number.
struct Groups
{
    QChar separator;
    Grouping sizes;
    bool groupsFourDigits = true; // some desktops write 1234 but 12 345
};

Groups groupsOf(QLocale locale)
{
    // The C locale omits grouping from its own numbers, but is asked for it by a picture.
    locale.setNumberOptions({});
    Groups groups{locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0)};
    if (groups.separator.isNull())
        return groups;
    const QString written = locale.toString(qlonglong(1234567890123));
    const qsizetype last = written.lastIndexOf(groups.separator);
    const qsizetype before = last > 0 ? written.lastIndexOf(groups.separator, last - 1) : -1;
    if (last > 0 && before >= 0)
        groups.sizes = {int(written.size() - last - 1), int(last - before - 1)};
    groups.groupsFourDigits = locale.toString(qlonglong(1000)).contains(groups.separator);
    return groups;
}

// Asked for every number read or written, and the same until the settings change.
Groups todaysGroups()
{
    static thread_local std::pair<QLocale, Groups> known = {QLocale::c(), groupsOf(QLocale::c())};
    if (const QLocale today; known.first != today)
        known = {today, groupsOf(today)};
    return known.second;
}

/// A sign that no keyboard types stands for those that people type in its place: the apostrophe for the Swiss
/// U+2019, a plain or a no-break space for the narrow one of French settings.
bool isGroupSign(QChar c, QChar separator)
{
    static constexpr std::u16string_view apostrophes = u"'\u2019";
    static constexpr std::u16string_view blanks = u" \u00a0\u2009\u202f";
    for (const std::u16string_view alike : {apostrophes, blanks}) {
        if (alike.find(separator.unicode()) != alike.npos)
            return alike.find(c.unicode()) != alike.npos;
    }
    return c == separator && !separator.isNull();
}

bool isWellGrouped(QStringView whole, QChar separator, Grouping sizes)
{
    if (!whole.contains(separator))
        return true;
    if (whole.front() == separator || whole.front() == u'0')
        return false;
    // From the decimal sign leftwards: a separator after each full group, and none elsewhere.
    qsizetype nextSeparator = whole.size() - 1 - sizes.first;
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        if ((whole[i] == separator) != (i == nextSeparator))
            return false;
        if (i == nextSeparator)
            nextSeparator -= sizes.higher + 1;
    }
    return true;
}

QStringView withoutCurrency(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'€'))
        return text.sliced(1).trimmed();
    return text.endsWith(u'€') ? text.chopped(1).trimmed() : text;
}

/// The sign, the whole part and the two decimals of an amount as formatNumber() writes it under any settings: one
/// grouping sign, if any, in threes or in the Indian way, and a decimal sign that differs from it.
std::optional<std::string> storedDigits(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.sliced(1);
    constexpr qsizetype decimals = 2;
    if (text.size() < decimals + 2 || isDigit(text[text.size() - decimals - 1]))
        return std::nullopt;
    const QStringView whole = text.first(text.size() - decimals - 1);
    const QStringView fraction = text.last(decimals);
    const auto group = std::ranges::find_if(whole, [](QChar c) { return !isDigit(c); });
    const QChar separator = group == whole.end() ? QChar() : *group;
    const QChar decimal = text[whole.size()];
    if (!std::ranges::all_of(fraction, isDigit) || separator == decimal || separator == u'-' || separator == u'+'
        || !isDigit(whole.front())
        || !(isWellGrouped(whole, separator, thousands)
            || (separator == u',' && isWellGrouped(whole, separator, indian))))
        return std::nullopt;

    std::string digits = negative ? "-" : "";
    for (const QChar c : whole) {
        if (isDigit(c))
            digits += c.toLatin1();
        else if (c != separator)
            return std::nullopt;
    }
    return digits + '.' + fraction.toLatin1().toStdString();
}

} // namespace

std::optional<double> parseStoredNumber(QStringView text)
{
    if (const std::optional<std::string> digits = storedDigits(text))
        return fromDigits(*digits);
    return parseNumber(text);
}

std::optional<double> parseNumber(QStringView text)
{
    text = withoutCurrency(text);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;

    const QChar decimal = QLocale().decimalPoint().at(0);
    const Groups today = todaysGroups();
    const auto wholeEnd =
        std::ranges::find_if(text, [&](QChar c) { return !isDigit(c) && !isGroupSign(c, today.separator); });
    QString whole = text.first(wholeEnd - text.begin()).toString();
    for (QChar &c : whole) {
        if (!isDigit(c))
            c = today.separator;
    }
    // Grouped in threes is understood everywhere: only the separators differ.
    if (!isWellGrouped(whole, today.separator, today.sizes) && !isWellGrouped(whole, today.separator, thousands))
        return std::nullopt;

    std::string digits;
    for (const QChar c : whole) {
        if (isDigit(c))
            digits += c.toLatin1();
    }
    for (const QChar c : text.sliced(whole.size())) {
        if (c == decimal)
            digits += '.';
        else if (isDigit(c) || (!digits.empty() && QStringView(u"eE+-").contains(c)))
            digits += c.toLatin1();
        else
            return std::nullopt;
    }

    std::optional<double> magnitude = fromDigits(digits);
    if (magnitude && digits.size() > significantDigits)
        magnitude = fromDigits(QByteArray::number(*magnitude, 'G', significantDigits).toStdString());
    return magnitude && negative && *magnitude != 0 ? -*magnitude : magnitude;
}

QString plainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'G', significantDigits).replace('.', decimalSign());
}

QString formatNumber(double value, std::string_view picture)
{
    if (!std::isfinite(value))
        return {};

    const size_t point = picture.find('.');
    const std::string_view wholePicture = picture.substr(0, point);
    const std::string_view fractionPicture = point == picture.npos ? "" : picture.substr(point + 1);

    auto [whole, fraction] = roundedDigits(value, int(fractionPicture.size()));
    const bool negative = value < 0 && (whole + fraction).find_first_not_of('0') != std::string::npos;
    if (whole.empty() && wholePicture.ends_with('0'))
        whole += '0';
    while (fraction.ends_with('0') && fractionPicture[fraction.size() - 1] == '#')
        fraction.pop_back();

    QString text = QString::fromStdString(whole);
    const Groups today = todaysGroups();
    const bool grouped = wholePicture.find(',') != picture.npos && !today.separator.isNull()
        && (today.groupsFourDigits || text.size() > 4);
    if (grouped) {
        for (qsizetype i = text.size() - today.sizes.first; i > 0; i -= today.sizes.higher)
            text.insert(i, today.separator);
    }
    if (point != picture.npos)
        text += decimalSign() + QString::fromStdString(fraction);
    return negative ? '-' + text : text;
}

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const auto [whole, fraction] = roundedDigits(value, decimals);
    const double magnitude = fromDigits('0' + whole + '.' + fraction).value_or(std::abs(value));
    return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

double roundToEven(double value)
{
    return std::nearbyint(value);
}

QString decimalSign()
{
    return QLocale().decimalPoint();
}

} // namespace velmora::regional
