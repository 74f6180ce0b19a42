#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace velmora {

/// What a column or a control holds. Texts are read and written under the regional settings.
class Value
{
public:
    /// A yes/no column holds -1 or 0, unless another program wrote it.
    struct YesNo
    {
        qint64 stored;
    };
    using Data = std::variant<std::monostate, YesNo, qint64, double, QString, QDateTime>;

    Value() = default;
    Value(YesNo truth);
    Value(bool truth);
    Value(int number);
    Value(qint64 number);
    Value(double number);
    Value(QString text);
    Value(const char *text);
    Value(QDateTime date);
    Value(const void *) = delete; // would pass for a truth value

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isYesNo() const { return std::holds_alternative<YesNo>(m_data); }
    bool isText() const { return std::holds_alternative<QString>(m_data); }

    std::optional<double> asNumber() const;
    std::optional<QDateTime> asDate() const;

    /// The plain text: empty for null, numbers without grouping, dates in their short form.
    QString text() const;
    /// 0 for what is not a number.
    double number() const { return asNumber().value_or(0); }
    /// The nearest whole number; 0 for what is not a number or out of range.
    qint64 integer() const;
    bool isTrue() const { return number() != 0; }

    const Data &data() const { return m_data; }

private:
    Data m_data;
};

} // namespace velmora
