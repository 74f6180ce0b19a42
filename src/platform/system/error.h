#pragma once

#include <QString>

#include <cerrno>
#include <stdexcept>

namespace velmora {

/// A failure that the user is told about. The description is the text of the message box.
class Error : public std::runtime_error
{
public:
    /// With the system's error where it gave one.
    explicit Error(const QString &description, int systemError = 0)
        : std::runtime_error(description.toStdString())
        , m_systemError(systemError)
    {}

    QString description() const { return QString::fromUtf8(what()); }
    /// Whether the system said that the disk, or the user's share of it, is full.
    bool isDiskFull() const { return m_systemError == ENOSPC || m_systemError == EDQUOT; }

private:
    int m_systemError;
};

} // namespace velmora
