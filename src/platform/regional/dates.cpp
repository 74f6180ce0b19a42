/*
 * Reads and writes dates in the order and with the separators of the default locale's short
 * formats. Both directions take the field order from the same place, so a written short date reads
 * back the same way while the settings stay. The time stamp is apart from this: its fields have a
 * fixed order and width, and only the separators vary.
 */
#include "platform/regional/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace velmora::regional {

namespace {

// The candidate that comes first in the format wins, not the first in the list: "dd.MM.yy" gives a
// point. A format without any falls back on the first candidate.
QChar firstOf(QStringView candidates, const QString &format)
{
    const auto found = std::ranges::find_if(format, [candidates](QChar c) { return candidates.contains(c); });
    return found == format.end() ? candidates.front() : *found;
}

QChar dateSeparator()
{
    return firstOf(u"/.-", QLocale().dateFormat(QLocale::ShortFormat));
}

QString timeFormat()
{
    return QString("HH%1mm%1ss").arg(firstOf(u":.", QLocale().timeFormat(QLocale::ShortFormat)));
}

/// The letters d, M and y in the regional order.
QString fieldOrder()
{
    // Only the positions count: in "M/d/yy" the M stands at 0 and the d at 2, which gives "Mdy".
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (format.indexOf('y') < format.indexOf('d'))
        return "yMd";
    return format.indexOf('M') < format.indexOf('d') ? "Mdy" : "dMy";
}

int monthOf(const QString &text)
{
    for (int month = 1; month <= 12; ++month) {
        for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (text.compare(QLocale().monthName(month, form), Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    // Neither a name nor a number gives 0, which makes the date invalid.
    return text.toInt();
}

int yearOf(const QString &text)
{
    bool isNumber = false;
    const int year = text.toInt(&isNumber);
    // Anything but two digits or fewer must have four characters. "024" gives 0, a year that QDate
    // does not accept.
    if (!isNumber || text.size() > 2)
        return text.size() == 4 ? year : 0;
    // "29" becomes 2029 and "30" becomes 1930.
    return year + (year < 30 ? 2000 : 1900);
}

} // namespace

std::optional<QDateTime> parseDate(QStringView text)
{
    static const QRegularExpression pattern(
        R"(^(\w+)[-/., ]+(\w+)[-/., ]+(\d+)(?: +(\d\d?)[:.](\d\d)(?:[:.](\d\d))?)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;

    // A number above 999 can only be the year, so it overrules the regional order. Where the year
    // comes first, "5/3/2024" is thus read as 5 March, and "2024-03-05" is understood everywhere.
    QString order = fieldOrder();
    if (match.captured(1).toInt() > 999)
        order = "yMd";
    else if (match.captured(3).toInt() > 999 && order == "yMd")
        order = "dMy";
    const auto field = [&](char letter) { return match.captured(int(order.indexOf(letter)) + 1); };
    const QDate date(yearOf(field('y')), monthOf(field('M')), field('d').toInt());
    // Groups that did not take part are empty and count as 0, so a date without a time means
    // midnight.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QString shortDate(const QDateTime &moment)
{
    QStringList fields;
    // Gives "dd", "MM" and "yyyy" in regional order, for example "dd/MM/yyyy".
    for (const QChar letter : fieldOrder())
        fields << QString(letter == 'y' ? 4 : 2, letter);
    const QString format = fields.join(dateSeparator());
    return moment.toString(moment.time() == QTime(0, 0) ? format : format + ' ' + timeFormat());
}

QString timeStamp(const QDateTime &moment)
{
    // Midnight is written out here, unlike in shortDate(), because parseTimeStamp() requires all
    // six fields.
    return moment.toString(QString("dd%1MM%1yy ").arg(dateSeparator()) + timeFormat());
}

std::optional<QDateTime> parseTimeStamp(QStringView text)
{
    static const QRegularExpression pattern(R"(^(\d\d)\D(\d\d)\D(\d\d) (\d\d)\D(\d\d)\D(\d\d)$)");
    const QRegularExpressionMatch match = pattern.match(text.toString());
    const auto field = [&](int number) { return match.captured(number).toInt(); };
    // Without a match the captures are empty and yield an invalid date; the test below covers
    // both.
    const QDate date(yearOf(match.captured(3)), field(2), field(1));
    const QTime time(field(4), field(5), field(6));
    if (!match.hasMatch() || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace velmora::regional
