#pragma once

#include <QString>

#include <optional>
#include <string_view>

/// Numbers as the user reads and types them, under the default QLocale.
namespace velmora::regional {

/// The number that a text stands for. Thousands separators count only where they belong, so that "12.50" under Italian
/// settings is no number rather than 1250; they are where the desktop puts them (Indian settings: 1,25,000) or in
/// threes. Where the settings group with a sign that keyboards lack, the apostrophe or blank typed for it counts the
/// same. A sign, an exponent and a euro sign are understood. Always finite,
/// and of no more digits than plainNumber() shows, so that a number counts the same once it has been stored.
std::optional<double> parseNumber(QStringView text);

/// A number that this program wrote as text, grouped and with two decimals, read whatever regional settings wrote it:
/// "1.234,50", "1,234.50" and "1 234,50" are all the same amount. Any other text is read as parseNumber() reads it.
std::optional<double> parseStoredNumber(QStringView text);

/// Up to 15 significant digits, with the regional decimal sign and no grouping.
QString plainNumber(double value);

/// Formats by a picture: "0" is a digit always shown, "#" a digit shown when needed, "," asks for grouping, as the
/// desktop groups, and "." is the decimal sign. Rounds like roundTo().
QString formatNumber(double value, std::string_view picture);

/// Rounds half away from zero, on the decimal value that the user sees: 1.005 gives 1.01.
double roundTo(double value, int decimals);

/// Rounds to a whole number, halves to the even neighbour.
double roundToEven(double value);

QString decimalSign();

} // namespace velmora::regional
