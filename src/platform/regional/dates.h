#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Dates as the user reads and types them, under the default QLocale.
namespace velmora::regional {

/// Day, month and year in the regional order (or with a four-digit year first), and optionally a time. The month may
/// be a name. Two-digit years stand for 1930 to 2029. The result is a wall-clock reading, held as UTC.
std::optional<QDateTime> parseDate(QStringView text);

/// The regional short date with a four-digit year, followed by the time unless it is midnight.
QString shortDate(const QDateTime &moment);

/// "DD/MM/YY HH:MM:SS" with the regional separators.
QString timeStamp(const QDateTime &moment);
/// A timeStamp() text, whatever separators the settings that wrote it had.
std::optional<QDateTime> parseTimeStamp(QStringView text);

} // namespace velmora::regional
