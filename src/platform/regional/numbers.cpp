#include "platform/regional/numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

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

bool isWellGrouped(QStringView whole, QChar separator)
{
    if (!whole.contains(separator))
        return true;
    if (whole.front() == separator || whole.front() == u'0')
        return false;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if ((whole[i] == separator) != ((whole.size() - i) % 4 == 0))
            return false;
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
/// grouping sign, if any, and a decimal sign that differs from it.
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
        || !isDigit(whole.front()) || !isWellGrouped(whole, separator))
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

    const QLocale locale;
    const QChar decimal = locale.decimalPoint().at(0);
    const QChar group = locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0);
    const auto wholeEnd = std::ranges::find_if(text, [group](QChar c) { return !isDigit(c) && c != group; });
    const QStringView whole(text.begin(), wholeEnd);
    if (!isWellGrouped(whole, group))
        return std::nullopt;

    std::string digits;
    for (const QChar c : whole) {
        if (c != group)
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
    if (wholePicture.find(',') != picture.npos) {
        for (qsizetype i = text.size() - 3; i > 0; i -= 3)
            text.insert(i, QLocale().groupSeparator());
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
