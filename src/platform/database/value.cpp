/*
 * Holds one value of a few kinds and converts it on request. Numbers and dates are parsed from
 * text by the regional functions, which also format them, so the same text can read differently
 * under other settings. A failed conversion gives an empty result, which number() and integer()
 * turn into 0.
 */
#include "platform/database/value.h"

#include "platform/regional/dates.h"
#include "platform/regional/numbers.h"

#include <cmath>

namespace velmora {

Value::Value(YesNo truth)
    : m_data(truth)
{}

Value::Value(bool truth)
    : m_data(YesNo{truth ? -1 : 0})
{}

Value::Value(int number)
    : m_data(qint64(number))
{}

Value::Value(qint64 number)
    : m_data(number)
{}

Value::Value(double number)
    : m_data(number)
{}

Value::Value(QString text)
    : m_data(std::move(text))
{}

Value::Value(const char *text)
    : m_data(QString(text))
{}

Value::Value(QDateTime date)
    : m_data(std::move(date))
{}

// Null, dates, infinities and NaN give nothing. Whole numbers beyond 2^53 may lose their last
// digits in the double.
std::optional<double> Value::asNumber() const
{
    if (const auto *real = std::get_if<double>(&m_data))
        return std::isfinite(*real) ? std::optional(*real) : std::nullopt;
    if (const auto *text = std::get_if<QString>(&m_data))
        return regional::parseNumber(*text);
    if (isYesNo() || std::holds_alternative<qint64>(m_data))
        return double(isYesNo() ? std::get<YesNo>(m_data).stored : std::get<qint64>(m_data));
    return std::nullopt;
}

std::optional<QDateTime> Value::asDate() const
{
    if (const auto *date = std::get_if<QDateTime>(&m_data))
        return *date;
    if (const auto *text = std::get_if<QString>(&m_data))
        return regional::parseDate(*text);
    return std::nullopt;
}

QString Value::text() const
{
    if (const auto *text = std::get_if<QString>(&m_data))
        return *text;
    if (const auto *whole = std::get_if<qint64>(&m_data))
        return QString::number(*whole);
    if (const auto *date = std::get_if<QDateTime>(&m_data))
        return regional::shortDate(*date);
    // Reals and yes/no values end here, so a true one reads "-1". Null has no number and gives the
    // empty text.
    const std::optional<double> real = asNumber();
    return real ? regional::plainNumber(*real) : QString();
}

qint64 Value::integer() const
{
    // Returned directly, since the way through double would turn 9007199254740993 into
    // 9007199254740992.
    if (const auto *whole = std::get_if<qint64>(&m_data))
        return *whole;
    const double rounded = regional::roundToEven(number());
    // Converting a double outside the range of qint64 is undefined, hence the test before the
    // cast.
    return std::abs(rounded) < 0x1p63 ? qint64(rounded) : 0;
}

} // namespace velmora
