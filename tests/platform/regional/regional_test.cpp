/*
 * Checks how numbers, amounts and dates are read and written under different regional settings.
 * Most tests walk a table whose rows name a locale, an input and the expected result, where an
 * empty optional or an empty text means that the input is refused. The functions under test take
 * no locale: they follow the RegionalSettings object alive at the time, so each row creates its
 * own before the call. Reading what a user types, reading stored amounts and writing with a
 * picture follow different rules and have a table each.
 */
#include "platform/regional/dates.h"
#include "platform/regional/numbers.h"
#include "support/velmoratest.h"

namespace velmora::test {
namespace {

using namespace regional;

// A group separator counts only where groups are well formed. Under it_IT "1.500" is 1500, but
// "12.50" is refused rather than taken for 12.5 or 1250, and so is "0.500", whose first group is a
// lone zero. Text that is too large for a double, such as "1e999", is refused too, as are "inf"
// and "nan".
TEST(Regional, NumbersAreReadWithTheRegionalSeparators)
{
    constexpr std::nullopt_t none = std::nullopt;
    const std::vector<std::tuple<const char *, const char *, std::optional<double>>> cases = {
        {"it_IT", "1234,5", 1234.5}, {"it_IT", " -1.234.567,25 ", -1234567.25}, {"it_IT", "1.500", 1500},
        {"it_IT", ",5", 0.5}, {"it_IT", "7.000,", 7000}, {"it_IT", "00184", 184}, {"it_IT", "€ 12,5", 12.5},
        {"it_IT", "1,5E+20", 1.5e20}, {"it_IT", "12.50", none}, {"it_IT", "0.500", none}, {"it_IT", "1,2,3", none},
        {"it_IT", "", none}, {"it_IT", ",", none}, {"it_IT", "--1", none}, {"it_IT", "12 a", none},
        {"it_IT", "inf", none}, {"it_IT", "nan", none}, {"it_IT", "1e999", none}, {"it_IT", "1-2", none},
        {"en_US", "1,234.5", 1234.5}, {"en_US", "2,5", none}, {"C", "1,234.5", 1234.5},
        // The signs that keyboards type for those that the settings write, and groups that are not in threes.
        {"de_CH", "125'000.50", 125000.5}, {"de_CH", "125\u2019000.50", 125000.5}, {"de_CH", "1'2'3", none},
        {"de_CH", "125.000,50", none}, {"it_CH", "-1'234'567.25", -1234567.25}, {"fr_CH", "125 000,50", 125000.5},
        {"fr_CH", "125\u00a0000,50", 125000.5}, {"fr_CH", "125\u202f000,50", 125000.5}, {"fr_CH", "12 50", none},
        {"en_IN", "1,25,000.50", 125000.5}, {"en_IN", "125,000.50", 125000.5}, {"en_IN", "12,50,00,000", 125000000},
        {"en_IN", "1,2,5000", none}, {"en_US", "1,25,000.50", none}, {"it_IT", "1'234,5", none}};
    // The settings last for one row, so no locale leaks into the next.
    for (const auto &[locale, text, number] : cases) {
        const RegionalSettings settings(locale);
        EXPECT_EQ(parseNumber(QString(text)), number) << locale << ' ' << text;
    }
}

// Two digits after the last separator settle how the text is read: "1.234,56" is 1234.56 under
// en_US as well. With one digit, as in "12,5", the settings decide, giving 12.5 under it_IT and
// nothing under en_US. Badly grouped text such as "1.23.456,00" is refused, not repaired.
TEST(Regional, AStoredAmountIsReadWhateverSettingsWroteIt)
{
    constexpr std::nullopt_t none = std::nullopt;
    const std::vector<std::tuple<const char *, const char *, std::optional<double>>> cases = {
        {"en_US", "1.234,56", 1234.56}, {"C", "-6.120.000,00", -6120000}, {"it_IT", "1,234.56", 1234.56},
        {"it_IT", "0,00", 0}, {"en_US", "0,00", 0}, {"it_IT", "1\u202f234,50", 1234.5},
        {"en_US", "1\u2019234.50", 1234.5}, {"de_CH", "1.234,56", 1234.56},
        {"en_US", "999.999.999.999,99", 999999999999.99}, {"en_US", "1234,56", 1234.56},
        // Not as the program writes amounts: read under today's settings.
        {"it_IT", "1.234", 1234}, {"en_US", "1,234", 1234}, {"en_US", "1.23.456,00", none},
        {"it_IT", "1.2345,00", none}, {"it_IT", ".234,56", none}, {"it_IT", "1,234,56", none}, {"it_IT", "12,5", 12.5},
        {"en_US", "12,5", none}, {"it_IT", "abc", none}, {"it_IT", "", none}, {"it_IT", "1,25,000.50", 125000.5},
        {"en_US", "-12,34,56,789.00", -123456789}};
    for (const auto &[locale, text, number] : cases) {
        const RegionalSettings settings(locale);
        EXPECT_EQ(parseStoredNumber(QString(text)), number) << locale << ' ' << text;
    }
}

// The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
// 1,00; the expected 1,01 needs the shortest decimal form to be rounded. A value that rounds to
// zero loses its minus sign, as -0.004 does. In a picture 0 forces a digit and # does not: "#,###"
// shows zero as an empty text, and 0.5 under "#,###.##" is ",5".
TEST(Regional, PicturesRoundHalfAwayFromZeroOnTheDecimalValue)
{
    const std::vector<std::tuple<const char *, double, const char *, const char *>> cases = {
        {"it_IT", 1234.5, "#,##0.#0", "1.234,50"}, {"it_IT", 1.005, "#,##0.#0", "1,01"},
        {"it_IT", -2.675, "#,##0.#0", "-2,68"}, {"it_IT", 999999.995, "#,##0.#0", "1.000.000,00"},
        {"it_IT", 0.005, "#,##0.#0", "0,01"}, {"it_IT", -0.004, "#,##0.#0", "0,00"},
        {"it_IT", 1e-9, "#,##0.#0", "0,00"}, {"it_IT", 1e18, "#,##0.#0", "1.000.000.000.000.000.000,00"},
        {"it_IT", 0.5, "#,###.##", ",5"}, {"it_IT", 0, "#,###", ""}, {"it_IT", 1200.5, "#,###", "1.201"},
        {"it_IT", 0, "#,##0", "0"}, {"it_IT", 1234.5, "#0.#0", "1234,50"}, {"en_US", 1234.5, "#,##0.#0", "1,234.50"},
        {"C", 1234.5, "#,##0.#0", "1,234.50"}, {"en_IN", 123456789.5, "#,##0.#0", "12,34,56,789.50"},
        {"en_IN", 1234.5, "#,##0.#0", "1,234.50"}, {"de_CH", 1234567.5, "#,##0.#0", "1\u2019234\u2019567.50"},
        {"fr_CH", 1234.5, "#,##0.#0", "1\u202f234,50"}, {"es_ES", 1234.5, "#,##0.#0", "1234,50"},
        {"es_ES", 12345.5, "#,##0.#0", "12.345,50"}};
    // Grouping comes from the locale, not from the place of the comma in the picture: en_IN gives
    // 12,34,56,789.50, and es_ES begins to group only at five digits.
    for (const auto &[locale, number, picture, text] : cases) {
        const RegionalSettings settings(locale);
        EXPECT_EQ(formatNumber(number, picture), text) << locale << ' ' << picture;
    }
    // The comparison is exact, so the result must be the very double that the literal 1.01
    // denotes.
    EXPECT_EQ(roundTo(1.005, 2), 1.01);
    // The sum 0.1 + 0.2 is a little more than 0.3 as a double; neither that remainder nor the sign
    // of a negative zero may show.
    EXPECT_EQ(plainNumber(0.1 + 0.2) + ' ' + plainNumber(-1234567.5) + ' ' + plainNumber(-0.0), "0,3 -1234567,5 0");
}

// The same "3/2/1965" is 3 February under it_IT and 2 March under en_US. "13/2/1965" is refused
// under en_US instead of having day and month swapped. Two-digit years fall in either century: 24
// is 2024 and 65 is 1965.
TEST(Regional, DatesFollowTheRegionalOrderAndShowFourDigitYears)
{
    const std::vector<std::array<const char *, 4>> cases = {{"it_IT", "3/2/24", "2024-02-03", "03/02/2024"},
        {"it_IT", "3-2-65", "1965-02-03", "03/02/1965"}, {"it_IT", "3 febbraio 1965", "1965-02-03", "03/02/1965"},
        {"it_IT", "1965-02-03", "1965-02-03", "03/02/1965"},
        {"it_IT", "03.02.1965 8:05", "1965-02-03", "03/02/1965 08:05:00"}, {"it_IT", "29/02/1965", "", ""},
        {"it_IT", "1965", "", ""}, {"en_US", "3/2/1965", "1965-03-02", "03/02/1965"}, {"en_US", "13/2/1965", "", ""},
        {"C", "01/01/1900", "1900-01-01", "01/01/1900"}, {"sv_SE", "01/01/1900", "1900-01-01", "1900-01-01"}};
    for (const auto &[locale, typed, day, shown] : cases) {
        const RegionalSettings settings(locale);
        const std::optional<QDateTime> date = parseDate(QString(typed));
        // A refused date becomes an empty text, so that one comparison serves both outcomes.
        EXPECT_EQ(date ? date->date().toString(Qt::ISODate) : "", day) << locale << ' ' << typed;
        // The time is shown only where one was typed, as in the row with 8:05, which also gains
        // its seconds.
        EXPECT_EQ(date ? shortDate(*date) : "", shown) << locale << ' ' << typed;
    }
    EXPECT_EQ(timeStamp({{2024, 2, 3}, {16, 5, 9}}), "03/02/24 16:05:09");
    // Dots, hyphens and slashes are equally good as separators. The expected value is in UTC, and
    // QDateTime compares moments, so a result in a local time zone could differ by its offset.
    for (const char *stamp : {"03/02/24 16:05:09", "03.02.24 16.05.09", "03-02-24 16:05:09"})
        EXPECT_EQ(parseTimeStamp(QString(stamp)), QDateTime({2024, 2, 3}, {16, 5, 9}, Qt::UTC)) << stamp;
    // Refused in turn are a day that does not exist, a year of four digits, a missing time and a
    // word.
    for (const char *stamp : {"30/02/24 16:05:09", "03/02/2024 16:05:09", "03/02/24", "mai"})
        EXPECT_EQ(parseTimeStamp(QString(stamp)), std::nullopt) << stamp;
}

} // namespace
} // namespace velmora::test
